#include "ui/program_windows.h"

#include "ui/program_icon.h"
#include "ui/sheet/sheet_view.h"

#include <QApplication>
#include <QEvent>

namespace zelmor {

namespace {

// Runs its action once, in the event loop's next turn, after the watched
// widget's first paint: the paint pass and its flush to the screen come first.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& watched, std::function<void()> action) : action_(std::move(action))
    {
        watched.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, action_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

Windows::Windows(Icon icon) : mainWindow(std::make_unique<MainWindow>())
{
    // Every window without an icon of its own shows the application's.
    const auto setIcon = [] { QApplication::setWindowIcon(ProgramIcon()); };
    if (icon == Icon::Now)
        setIcon();
    else
        // The sheet view paints the dividers between the controls, so it is
        // painted in the window's first paint pass whatever the zoom.
        firstPaint_ = std::make_unique<AfterFirstPaint>(mainWindow->view(), setIcon);
}

} // namespace zelmor
