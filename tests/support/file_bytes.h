#pragma once
// Whole files read and written by the tests, on every system.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace zelmor::test {

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void PutFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace zelmor::test
