#pragma once

#include "file_faults.h"
#include "report_example.h"
#include "io/character_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelmor::test {

// The character files the runs without the window are given, in a folder of
// the test's own: two characters that go out and one that is not a
// character file.
class BatchFilesTest : public testing::Test {
protected:
    BatchFilesTest()
    {
        anonim = Put(QStringLiteral("anonim.tmr"), ExampleSheet());
        Sheet elf = ExampleSheet();
        elf.Eimie = "Łucja";
        elf.ERasa = "Elf";
        lucja = Put(QStringLiteral(u"łucja.tmr"), elf);
        damaged = dir.filePath(QStringLiteral("zly.tmr"));
        PutFile(damaged, "to nie jest plik postaci\r\n");
    }

    QString Put(const QString& name, const Sheet& sheet)
    {
        const QString path = dir.filePath(name);
        PutFile(path, CharacterFile::Write(sheet, ExampleInfo()));
        return path;
    }

    QTemporaryDir dir;
    QString anonim, lucja, damaged;
};

} // namespace zelmor::test
