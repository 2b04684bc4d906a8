/*
 * Adapts CharacterCodec to Qt's types and the system's files: texts come back as QString, bytes as
 * QByteArray, and a codec Refusal becomes a Failure. Save writes only what the loader would
 * accept, then replaces the file whole through WriteAtomically. Load checks the path, reads a
 * regular file of at most kMaxFileSize bytes and hands the bytes to Read.
 */
#include "io/character_file.h"

#include "io/atomic_write.h"
#include "io/platform_file.h"

namespace zelmor {

namespace {

// An empty Refusal means success and gives no Failure; otherwise its UTF-8 text becomes the
// message.
Failure ToFailure(const Refusal& refused)
{
    if (refused)
        return QString::fromStdString(*refused);
    return std::nullopt;
}

} // namespace

QString CharacterFile::ProposedName(const Sheet& sheet)
{
    return QString::fromStdString(CharacterCodec::ProposedName(sheet));
}

std::span<const SkillRef> CharacterFile::NumberedSkills() { return CharacterCodec::NumberedSkills(); }

QByteArray CharacterFile::Write(const Sheet& sheet, const AdditionalInfo& info)
{
    return QByteArray::fromStdString(CharacterCodec::Write(sheet, info));
}

Failure CharacterFile::Save(const QString& path, const Sheet& sheet, const AdditionalInfo& info)
{
    // The bytes are built once, so the size checked against the cap is the size written.
    const QByteArray bytes = Write(sheet, info);
    // A file the loader would refuse is not written: the character would be
    // lost to the program.
    if (!FitsTheCap(bytes.size()))
        return TooLargeToSave(bytes.size());
    return WriteAtomically(path, bytes);
}

QString CharacterFile::TooLargeToSave(qint64 size)
{
    return QString::fromStdString(CharacterCodec::TooLargeToSave(size));
}

QString CharacterFile::TooLargeToKeep(qint64 size)
{
    return QString::fromStdString(CharacterCodec::TooLargeToKeep(size));
}

QString CharacterFile::NotesTooLong(qint64 size) { return QString::fromStdString(CharacterCodec::NotesTooLong(size)); }

Failure CharacterFile::Read(QByteArrayView bytes, Sheet& sheet, AdditionalInfo& info, Use use)
{
    // The bytes are viewed, not copied, as a string_view; a QByteArrayView's size is never
    // negative, so the cast keeps it whole.
    return ToFailure(
        CharacterCodec::Read(std::string_view(bytes.data(), static_cast<size_t>(bytes.size())), sheet, info, use));
}

Failure CharacterFile::Load(const QString& path, Sheet& sheet, AdditionalInfo& info, Use use)
{
    if (Failure refused = RefuseUnusablePath(path))
        return refused;
    // The cap is the system's read's, which refuses a larger file before
    // reading it (TooLargeToLoad).
    QByteArray bytes;
    // A failed read, such as a file past the cap or one that is not regular, becomes its text
    // about path, and Read is never reached.
    if (const platform::FileResult error = platform::ReadRegularFile(path, kMaxFileSize, bytes))
        return FileErrorText(*error, path);
    return Read(bytes, sheet, info, use);
}

} // namespace zelmor
