#pragma once

class QWidget;

namespace zelmor::bench {

// Shows the window maximised and runs the event loop until the window's first
// paint has gone through; then writes the monotonic clock of that moment, in
// nanoseconds, to standard output and ends the program with status 0.
int ShowUntilFirstPaint(QWidget& window);

} // namespace zelmor::bench
