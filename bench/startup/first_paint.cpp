#include "first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace zelmor::bench {

namespace {

// Watches every object, since a window may leave its own area to its children
// to paint: the first paint event of the window or of anything inside it ends
// the run once that paint pass is over.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget& window) : window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            (watched == &window_ || window_.isAncestorOf(static_cast<QWidget*>(watched)))) {
            seen_ = true;
            QMetaObject::invokeMethod(qApp, &Painted, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void Painted()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QApplication::quit();
    }

    QWidget& window_;
    bool seen_ = false;
};

} // namespace

int ShowUntilFirstPaint(QWidget& window)
{
    FirstPaint watch(window);
    qApp->installEventFilter(&watch);
    window.showMaximized();
    return QApplication::exec();
}

} // namespace zelmor::bench
