#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// Failed expectations print Qt strings and byte arrays as text. Every test
// file of a binary includes this, so that all of them print alike.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << '"' << bytes.toStdString() << '"'; }
