#include "ui/main_window/main_window.h"

#include "ui/about_dialog/about_dialog.h"
#include "ui/common/look.h"
#include "ui/notes_dialog/notes_dialog.h"
#include "ui/race_dialog/race_dialog.h"
#include "ui/sheet/accessibility.h"
#include "ui/sheet/sheet_view.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <span>

namespace zelmor {

namespace {

// The keys of undo and redo, taken by the window whatever has the focus.
const QKeyCombination kUndoKeys[] = {Qt::CTRL | Qt::Key_Z};
const QKeyCombination kRedoKeys[] = {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z};
// Plus is a shifted key on most keyboards; Ctrl with the unshifted key beside
// it zooms in too.
const QKeyCombination kZoomInKeys[] = {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal};
const QKeyCombination kZoomOutKeys[] = {Qt::CTRL | Qt::Key_Minus};
const QKeyCombination kZoomResetKeys[] = {Qt::CTRL | Qt::Key_0};
// The keys every desktop program has, each running its button's action.
const std::pair<QKeyCombination, void (MainWindow::*)()> kActionKeys[] = {
    {Qt::CTRL | Qt::Key_S, &MainWindow::SaveCharacter},
    {Qt::CTRL | Qt::Key_O, &MainWindow::LoadCharacter},
    {Qt::CTRL | Qt::Key_P, &MainWindow::PrintReport},
};

// The character file a drag carries: one local file named *.tmr, as the
// open dialog shows them.
std::optional<QString> DraggedCharacterFile(const QMimeData* mime)
{
    const QList<QUrl> urls = mime ? mime->urls() : QList<QUrl>();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (!path.endsWith(QStringLiteral(".tmr"), Qt::CaseInsensitive))
        return std::nullopt;
    return path;
}

// The sheet's scroll area. Tab scrolls the control that gets the focus in
// with its caption: the scroll area's own margin around the control is too
// narrow for a zoomed caption (Pływanie's at 300 %).
class SheetScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool next) override
    {
        if (!QScrollArea::focusNextPrevChild(next))
            return false;
        const auto* view = qobject_cast<const SheetView*>(widget());
        QWidget* focus = focusWidget();
        if (view && focus && focus->parentWidget() == view) {
            const QRect area = view->FocusArea(*focus);
            ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + 1, area.height() / 2 + 1);
            // Where the window is too small for both, the control itself.
            ensureWidgetVisible(focus, 0, 0);
        }
        return true;
    }
};

bool IsUndoOrRedo(const QKeyEvent& key)
{
    const QKeyCombination pressed = key.keyCombination();
    return std::ranges::find(kUndoKeys, pressed) != std::end(kUndoKeys) ||
           std::ranges::find(kRedoKeys, pressed) != std::end(kRedoKeys);
}

// The sheet's view, made after the accessibility factory is in, so that every
// control of the sheet gets the interface that factory makes for it.
SheetView* MakeSheetView(QWidget* parent)
{
    InstallAccessibility();
    return new SheetView(parent);
}

} // namespace

MainWindow::MainWindow()
    : Exec([](QDialog& dialog) { return dialog.exec(); }), scroll_(new SheetScrollArea(this)),
      view_(MakeSheetView(scroll_)), fileDialogs_(*this), lastLoad_(QStringLiteral("postacie.tmr"))
{
    setObjectName(QStringLiteral("tarvin1"));
    setWindowTitle(ApplicationTitle());
    setFont(SheetFont());
    // The sheet keeps its place at the top left of a larger window; a smaller
    // one scrolls it.
    scroll_->setObjectName(QStringLiteral("scroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // Not a stop of its own in the focus order: it scrolls to the control
    // that gets the focus.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setWidget(view_);
    scroll_->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    move(200, 100);
    FitToSheet();
    // The steps of a held arrow or arrow key and its release are one.
    connect(view_, &SheetView::pressed, this, [this](SpinnerMember spinner) { editor_.Press(spinner); });
    connect(view_, &SheetView::stepped, this, [this](SpinnerMember spinner, Direction direction) {
        const StepOutcome outcome = editor_.Step(spinner, direction);
        Refresh();
        AnnounceStep(*view_, outcome);
    });
    connect(view_, &SheetView::released, this, [this](SpinnerMember spinner) {
        editor_.Release(spinner);
        Refresh();
    });
    connect(view_, &SheetView::textEdited, this, [this](TextMember box, const QString& text) {
        editor_.Type(box, text.toStdString());
        Refresh();
    });
    connect(view_, &SheetView::typingEnded, this, [this] { editor_.EndGesture(); });
    connect(view_, &SheetView::professionClicked, this, &MainWindow::TickProfession);
    ConnectButtons();
    ConnectKeys();
    setAcceptDrops(true);
    // A text box would take the undo keys for its own undo first, and a
    // dropped file as text.
    for (QLineEdit* box : view_->findChildren<QLineEdit*>())
        box->installEventFilter(this);
    // The first box in the focus order is Kondycja's level, where a stray
    // arrow key would spend trait points unseen: the name comes first.
    QLineEdit* name = view_->findChild<QLineEdit*>(QStringLiteral("Eimie"));
    name->setFocus();
    // Typing a name replaces "Anonim" rather than adding to it.
    view_->SelectAtFirstFocus(name);
    Refresh();
}

// The print dialog refers to the printer, which goes before the child widgets.
// The sheet view outlives this class's part of the window: what it reports on
// its way out (a focus leaving a box) finds no one to hear it.
MainWindow::~MainWindow()
{
    delete printDialog_;
    view_->disconnect(this);
}

void MainWindow::ConnectKeys()
{
    const auto keys = [this](std::span<const QKeyCombination> combinations, const std::function<void()>& run) {
        for (const QKeyCombination combination : combinations)
            connect(new QShortcut(combination, this), &QShortcut::activated, this, run);
    };
    keys(kUndoKeys, [this] { Undo(); });
    keys(kRedoKeys, [this] { Redo(); });
    keys(kZoomInKeys, [this] { ZoomIn(); });
    keys(kZoomOutKeys, [this] { ZoomOut(); });
    keys(kZoomResetKeys, [this] { SetZoom(kZoomSteps[0]); });
    for (const auto& [combination, action] : kActionKeys)
        connect(new QShortcut(combination, this), &QShortcut::activated, this, action);
}

int MainWindow::Zoom() const { return view_->Zoom(); }

void MainWindow::SetZoom(int percent)
{
    view_->SetZoom(percent);
    if (!isVisible())
        FitToSheet();
}

void MainWindow::ZoomIn()
{
    const auto next = std::ranges::upper_bound(kZoomSteps, Zoom());
    if (next != std::end(kZoomSteps))
        SetZoom(*next);
}

void MainWindow::ZoomOut()
{
    const auto at = std::ranges::lower_bound(kZoomSteps, Zoom());
    if (at != std::begin(kZoomSteps))
        SetZoom(*(at - 1));
}

void MainWindow::FitToSheet()
{
    QSize size = view_->size();
    if (const QScreen* screen = this->screen()) {
        // The window manager's frame, once known, must fit on the screen too.
        const QRect room = screen->availableGeometry();
        size = size.boundedTo(room.size() - (frameGeometry().size() - this->size()));
        if (!room.contains(QRect(pos(), size)))
            move(room.topLeft());
    }
    resize(size);
}

void MainWindow::Undo()
{
    if (editor_.Undo())
        Refresh();
}

void MainWindow::Redo()
{
    if (editor_.Redo())
        Refresh();
}

bool MainWindow::DropCharacterFile(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!DraggedCharacterFile(drag->mimeData()))
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<QString> path = DraggedCharacterFile(drop->mimeData());
        if (!path)
            return false;
        drop->acceptProposedAction();
        // Loaded once the drop is over: an error box's own event loop must
        // not hold the program the file came from.
        QMetaObject::invokeMethod(
            this, [this, file = *path] { LoadFile(file); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

bool MainWindow::event(QEvent* event) { return DropCharacterFile(event) || QWidget::event(event); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (DropCharacterFile(event))
        return true;
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int turn = wheel->angleDelta().y();
            if (turn > 0)
                ZoomIn();
            else if (turn < 0)
                ZoomOut();
            return true;
        }
    }
    // Left unaccepted, the keys go on to the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && IsUndoOrRedo(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void MainWindow::Refresh()
{
    view_->Show(editor_.sheet());
    // Only a change reaches the notes window: setting its text again would
    // move the memo's cursor and empty its own undo.
    if (notesDialog_ && editor_.info() != infoShown_) {
        notesDialog_->SetInfo(editor_.info());
        infoShown_ = editor_.info();
    }
}

AboutDialog& MainWindow::aboutDialog()
{
    if (!aboutDialog_)
        aboutDialog_ = new AboutDialog(this);
    return *aboutDialog_;
}

RaceDialog& MainWindow::raceDialog()
{
    if (!raceDialog_)
        raceDialog_ = new RaceDialog(this);
    return *raceDialog_;
}

NotesDialog& MainWindow::notesDialog()
{
    if (!notesDialog_) {
        notesDialog_ = new NotesDialog(this);
        notesDialog_->SetInfo(editor_.info());
        infoShown_ = editor_.info();
    }
    return *notesDialog_;
}

QPrintDialog& MainWindow::printDialog()
{
    if (!printDialog_) {
        printer_ = std::make_unique<QPrinter>();
        printDialog_ = new QPrintDialog(printer_.get(), this);
        printDialog_->setObjectName(QStringLiteral("DDrukuj"));
        // No print to file: a print stopped part way would leave that file
        // half written; the PDF button writes a file whole or not at all.
        printDialog_->setOptions(QAbstractPrintDialog::PrintShowPageSize);
    }
    return *printDialog_;
}

} // namespace zelmor
