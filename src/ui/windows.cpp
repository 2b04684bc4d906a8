#include "windows.h"

#include "jedn1/sheet_view.h"
#include "program_icon.h"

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

Windows::Windows(Rest rest) : tarvin1(std::make_unique<Ttarvin1>())
{
    if (rest == Rest::Now)
        MakeRest();
    else
        // The sheet view paints the dividers between the controls, so it is
        // painted in the window's first paint pass whatever the zoom.
        firstPaint_ = std::make_unique<AfterFirstPaint>(tarvin1->view(), [this] { MakeRest(); });
}

void Windows::MakeRest()
{
    Foprog = std::make_unique<TFoprog>();
    Frasa = std::make_unique<TFrasa>();
    FInfo = std::make_unique<TFInfo>();
    tarvin1->Attach(*Foprog, *Frasa, *FInfo);
    // Drawn at every size for the window manager when a window is mapped, or
    // at once for a window already shown.
    const QIcon icon = ProgramIcon();
    for (QWidget* window : {static_cast<QWidget*>(tarvin1.get()), static_cast<QWidget*>(Foprog.get()),
                            static_cast<QWidget*>(Frasa.get()), static_cast<QWidget*>(FInfo.get())})
        window->setWindowIcon(icon);
}

} // namespace zelmor
