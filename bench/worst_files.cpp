#include "worst_files.h"

#include "io/character_file.h"

#include <QFile>
#include <QString>

#include <cstdlib>
#include <string>

namespace zelmor::bench {

const char* WorstName(WorstKind kind)
{
    static const char* const names[] = {"form-feeds", "empty-lines", "long-line", "tabs"};
    return names[kind];
}

// LF alone ends each line, so a line costs one byte less.
QByteArray WorstBytes(WorstKind kind)
{
    QByteArray bytes = CharacterFile::Write(Sheet(), AdditionalInfo{{}, true}).replace("\r\n", "\n");
    bytes.chop(5); // the notes' count "0" and the ticked check box "-1"
    const qint64 room = CharacterFile::kMaxFileSize - bytes.size() - 3;
    if (kind == kEmptyLines) {
        const qint64 lines = room - 8; // less the count's seven digits and its line end
        if (QByteArray::number(lines).size() != 7)
            std::abort();
        return bytes + QByteArray::number(lines) + '\n' + QByteArray(lines, '\n') + "-1\n";
    }
    const qint64 length = room - 3; // less the count "1", its line end and the line's own
    const char fill = kind == kFormFeeds ? '\f' : kind == kTabs ? '\t' : 'x';
    return bytes + "1\n" + QByteArray(length, fill) + "\n-1\n";
}

std::filesystem::path WriteWorstFile(const std::filesystem::path& folder, WorstKind kind)
{
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / (std::string(WorstName(kind)) + ".tmr");
    const QByteArray bytes = WorstBytes(kind);
    QFile file(QString::fromStdString(path.string()));
    if (bytes.size() != CharacterFile::kMaxFileSize || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    Sheet sheet;
    AdditionalInfo info;
    if (CharacterFile::Load(file.fileName(), sheet, info, CharacterFile::Use::Print) || info.MInfo.empty())
        std::abort();
    return path;
}

} // namespace zelmor::bench
