// Writes the seed corpus into the folder given: the character file of every
// race row, a played character with notes in each of the three layouts, and
// damaged variants of it. Run once by hand when the file changes:
//   build-fuzz/fuzz/fuzz_make_seeds fuzz/corpus
#include "played.h"
#include "io/character_file.h"
#include "model/race.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>

using namespace zelmor;

namespace {

QString g_folder;

void Put(const QByteArray& name, const QByteArray& bytes)
{
    QFile file(g_folder + u'/' + QString::fromUtf8(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", name.constData());
        std::exit(1);
    }
}

// The file's lines without their CR LF; Join puts them back.
QByteArrayList Split(const QByteArray& file)
{
    QByteArrayList lines = file.split('\n');
    lines.removeLast(); // after the last line end
    for (QByteArray& line : lines)
        line.chop(1);
    return lines;
}

QByteArray Join(const QByteArrayList& lines, const char* end = "\r\n")
{
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + end;
    return out;
}

// The lines with some of them replaced, by line number counted from 1.
QByteArrayList Edited(QByteArrayList lines, std::initializer_list<std::pair<int, const char*>> changes)
{
    for (const auto& [number, text] : changes)
        lines[number - 1] = text;
    return lines;
}

QByteArray With(const QByteArrayList& lines, std::initializer_list<std::pair<int, const char*>> changes)
{
    return Join(Edited(lines, changes));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_folder);

    for (int row = 0; row < kRaceRows; ++row) {
        Sheet sheet;
        AdditionalInfo info;
        RaceChoice choice{.ItemIndex = row, .Text = std::string(RaceRows()[static_cast<size_t>(row)])};
        ResetCharacter(sheet, info, choice);
        Put("race-" + QByteArray::number(row).rightJustified(2, '0') + ".tmr", CharacterFile::Write(sheet, info));
    }
    Put("fresh.tmr", CharacterFile::Write(Sheet(), AdditionalInfo()));

    const auto played = bench::Played();
    const QByteArrayList lines = Split(CharacterFile::Write(played.sheet, played.info));
    Put("played-1.4+.tmr", Join(lines));
    Put("played-1.4.tmr", Join(lines.first(395)));
    Put("played-1.3.tmr", Join(lines.first(310)));
    Put("played-lf-only.tmr", Join(lines, "\n"));

    // Damaged or unusual, each in one place.
    Put("empty.tmr", {});
    Put("no-line-end.tmr", "1");
    Put("bad-integer-line-1.tmr", With(lines, {{1, "abc"}}));
    Put("bad-boolean-line-301.tmr", With(lines, {{301, "tak"}}));
    Put("yes-no-words.tmr", With(lines, {{301, "TRUE"}, {303, "false"}, {304, "1"}, {402, "True"}}));
    Put("blanks-and-plus.tmr", With(lines, {{297, "  +2"}, {299, "\t35"}, {306, "+06"}}));
    Put("stray-cr.tmr", With(lines, {{308, "Łu\rcja"}, {305, "Elf\r\r"}}));
    Put("level-above-max.tmr", With(lines, {{185, "7"}}));
    Put("min-above-max.tmr", With(lines, {{1, "5"}}));
    Put("level-beyond-16-bit.tmr", With(lines, {{93, "40000"}}));
    Put("tag-on-innate.tmr", With(lines, {{303 + 23, "1"}, {303 + 24, "-7"}}));
    Put("skill-points-not-a-number.tmr", With(lines, {{309, "dużo"}}));
    Put("memo-count-huge.tmr", With(lines, {{398, "2147483647"}}));
    Put("memo-count-negative.tmr", With(lines, {{398, "-3"}}));
    Put("memo-count-short.tmr", Join(Edited(lines, {{398, "5"}}).first(400)));
    Put("ends-after-312.tmr", Join(lines.first(312)));
    Put("ends-after-397.tmr", Join(lines.first(397)));
    Put("trailing-lines.tmr", Join(lines + QByteArrayList{"nadmiar", "-1"}));
    return 0;
}
