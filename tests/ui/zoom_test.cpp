/*
 * Tests how the main window's zoom setting rescales the sheet, using the ProgramTest fixture's
 * window `w.mainWindow` and its Find and Caption lookups. Controls are listed row by row from
 * layout::Rows and layout::RowControls, so geometry and click checks cover the whole sheet layout.
 * Zoom is changed through SetZoom, Ctrl with a key, or Ctrl with the wheel, and read back through
 * Zoom(). The tests also check scroll bars and the window size against the screen, and check the
 * focus frame and Tab scrolling at each entry of kZoomSteps.
 */
#include "program_test.h"

#include "ui/common/contrast.h"
#include "ui/sheet/emblem.h"
#include "ui/sheet/focus_frame.h"
#include "ui/sheet/glyphs.h"
#include "ui/sheet/sheet_layout.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <map>

namespace zelmor::test {
namespace {

using namespace Qt::StringLiterals;

using Zoom = ProgramTest;

TEST_F(Zoom, At200PercentEveryControlIsTwiceItsSize)
{
    // Keyed by control name, so a name listed in two rows is kept once, with the geometry it has
    // the last time it is looked up.
    std::map<std::string, QRect> at100;
    for (const layout::SheetRow& row : layout::Rows())
        for (const char* name : layout::RowControls(row))
            at100[name] = Find(name)->geometry();
    // Guards against an empty or short layout list, which would let the loops below pass without
    // checking anything.
    ASSERT_GT(at100.size(), 240u);

    w.mainWindow->SetZoom(200);
    EXPECT_EQ(w.mainWindow->Zoom(), 200);
    for (const auto& [name, r] : at100)
        EXPECT_EQ(Find(name.c_str())->geometry(), QRect(r.topLeft() * 2, r.size() * 2)) << name;
    // Twice 790 by 550, the size the restored window is expected to have at 100 percent.
    EXPECT_EQ(w.mainWindow->view().size(), QSize(1580, 1100));

    w.mainWindow->SetZoom(100);
    // Going back must restore every original rectangle exactly, so repeated zooming leaves no
    // rounding drift.
    for (const auto& [name, r] : at100)
        EXPECT_EQ(Find(name.c_str())->geometry(), r) << name;
}

// Text and glyphs are drawn afresh at the zoomed size, not magnified.
TEST_F(Zoom, TextAndGlyphsAreDrawnAtTheNewSize)
{
    w.mainWindow->SetZoom(250);
    // 20 points at 250 percent matches 8 points at 100 percent (8 × 2.5).
    EXPECT_DOUBLE_EQ(Caption("LPlywanie").Font.pointSizeF(), 20.0);
    EXPECT_DOUBLE_EQ(Caption("LKondycja").Font.pointSizeF(), 20.0);
    EXPECT_TRUE(Caption("LKondycja").Font.bold());
    EXPECT_DOUBLE_EQ(Find<QLineEdit>("Eimie")->font().pointSizeF(), 20.0);
    for (const char* glyph : {"GDrukuj", "Gzapisz", "BitBtn1"}) {
        auto* button = Find<QAbstractButton>(glyph);
        // 40 by 40 at 250 percent matches 16 by 16 at 100 percent; availableSizes then checks that
        // the icon has a pixmap of that size itself, not one stretched from a smaller size.
        EXPECT_EQ(button->iconSize(), QSize(40, 40)) << glyph;
        EXPECT_TRUE(button->icon().availableSizes().contains(QSize(40, 40))) << glyph;
    }
    // The emblem fills its zoomed place as if drawn for that size alone.
    QWidget* picture = Find("Image1");
    QImage shown(picture->size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the background transparent, so the image
    // holds only what the emblem widget paints.
    picture->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    QImage drawn(shown.size(), shown.format());
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    PaintEmblem(painter, QRectF(QPointF(0, 0), drawn.size()));
    painter.end();
    // A pixel-for-pixel comparison: any scaled-up cached bitmap would differ from a fresh
    // PaintEmblem call on the same rectangle.
    EXPECT_EQ(shown, drawn);
}

// One key-zoom case: name becomes the test name, keys are clicked in order starting from zoom
// start, and expected is the zoom afterwards.
struct ZoomKeys {
    const char* name;
    std::vector<QKeyCombination> keys;
    int start;
    int expected;
};

class ZoomByKeys : public ProgramTest, public ::testing::WithParamInterface<ZoomKeys> {};

TEST_P(ZoomByKeys, StepsThroughTheZoomSteps)
{
    w.mainWindow->SetZoom(GetParam().start);
    w.mainWindow->show();
    // Key clicks go to the focus widget, which exists only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.mainWindow.get()));
    for (const QKeyCombination keys : GetParam().keys)
        QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
    EXPECT_EQ(w.mainWindow->Zoom(), GetParam().expected);
}

// The steps are not evenly spaced: two Ctrl+Plus take 100 to 150, yet one Ctrl+Minus takes 250 to
// 200. Ctrl+= acts as Ctrl+Plus, and Ctrl+0 returns to 100 from any zoom. Each name is used as the
// test's name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Keys, ZoomByKeys,
    ::testing::Values(ZoomKeys{"PlusTwice", {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Plus}, 100, 150},
                      ZoomKeys{"EqualKey", {Qt::CTRL | Qt::Key_Equal}, 175, 200},
                      ZoomKeys{"PlusStopsAtTheTop", {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Plus}, 250, 300},
                      ZoomKeys{"Minus", {Qt::CTRL | Qt::Key_Minus}, 250, 200},
                      ZoomKeys{"MinusStopsAt100", {Qt::CTRL | Qt::Key_Minus}, 100, 100},
                      ZoomKeys{"Zero", {Qt::CTRL | Qt::Key_0}, 300, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Zoom, CtrlWheelZoomsAPlainWheelScrolls)
{
    // A window smaller than the sheet, so the plain wheel has something to scroll.
    w.mainWindow->resize(400, 300);
    w.mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.mainWindow.get()));
    // Where a wheel turned over the sheet ends up: the controls leave it to
    // their parents, up to the scroll area's viewport.
    QWidget* viewport = w.mainWindow->scrollArea().viewport();
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at = viewport->rect().center();
        // Only the angle delta is set, and 120 is one notch; the empty pixel delta and the
        // uninverted flag keep the event a plain mouse wheel turn.
        QWheelEvent event(at, viewport->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        // Sent straight to the viewport, skipping the control that would get a real wheel event
        // first.
        QApplication::sendEvent(viewport, &event);
    };
    // Each Ctrl notch is one zoom step: 100 to 125 to 150, then back to 125.
    wheel(120, Qt::ControlModifier);
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(w.mainWindow->Zoom(), 150);
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(w.mainWindow->Zoom(), 125);
    QScrollBar* vertical = w.mainWindow->scrollArea().verticalScrollBar();
    // Zooming must not have scrolled, which also gives the later greater-than-zero check its
    // baseline.
    EXPECT_EQ(vertical->value(), 0);
    wheel(-120, Qt::NoModifier);
    // A negative delta scrolls down, so the value leaves 0.
    EXPECT_GT(vertical->value(), 0);
    EXPECT_EQ(w.mainWindow->Zoom(), 125);
}

// The design size of the window hides most of the sheet: every control can
// still be scrolled into view and clicked.
TEST_F(Zoom, At582By448TheScrollAreaReachesEveryControl)
{
    w.mainWindow->resize(582, 448);
    w.mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.mainWindow.get()));
    QScrollArea& area = w.mainWindow->scrollArea();
    EXPECT_TRUE(area.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area.verticalScrollBar()->isVisible());

    // Which widget each press reaches, routed by the window as a real one is.
    struct PressWatch : QObject {
        // Records the first widget to get a press. An ignored press travels on to the parents, so
        // the first receiver is the deepest widget under the cursor.
        QWidget* pressed = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && !pressed)
                pressed = static_cast<QWidget*>(watched);
            // Returning false lets every press carry on to its widget.
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);

    int reached = 0;
    for (const layout::SheetRow& row : layout::Rows()) {
        for (const char* name : layout::RowControls(row)) {
            QWidget* control = Find(name);
            // Hidden controls cannot be clicked, so they are skipped and not counted.
            if (control->isHidden())
                continue;
            area.ensureWidgetVisible(control, 0, 0);
            // The control's visible part in viewport coordinates; clicking its centre still hits a
            // control that is only partly scrolled into view.
            const QRect seen = QRect(control->mapTo(area.viewport(), QPoint(0, 0)), control->size())
                                   .intersected(area.viewport()->rect());
            ASSERT_FALSE(seen.isEmpty()) << name;
            const QPoint click = area.viewport()->mapTo(w.mainWindow.get(), seen.center());
            watch.pressed = nullptr;
            // Clicking through the QWindow makes Qt pick the target widget from the position, as
            // it does for real input.
            QTest::mouseClick(w.mainWindow->windowHandle(), Qt::LeftButton, {}, click);
            ASSERT_NE(watch.pressed, nullptr) << name;
            // A press on a child counts, for controls built from inner widgets.
            EXPECT_TRUE(watch.pressed == control || control->isAncestorOf(watch.pressed))
                << name << " got " << watch.pressed->objectName().toStdString();
            ++reached;
        }
    }
    qApp->removeEventFilter(&watch);
    EXPECT_GT(reached, 240);
}

TEST_F(Zoom, TheRestoredWindowShowsTheWholeSheetWhereTheScreenAllows)
{
    const QSize room = w.mainWindow->screen()->availableGeometry().size();
    // Without this room the window manager could shrink the window and make the scroll bar checks
    // meaningless.
    ASSERT_TRUE(room.width() >= 790 && room.height() >= 550) << "the screen is too small for the test";
    // The restored window is the size of the sheet at 100 percent, so neither scroll bar is
    // needed.
    EXPECT_EQ(w.mainWindow->size(), QSize(790, 550));
    w.mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.mainWindow.get()));
    EXPECT_FALSE(w.mainWindow->scrollArea().horizontalScrollBar()->isVisible());
    EXPECT_FALSE(w.mainWindow->scrollArea().verticalScrollBar()->isVisible());
}

TEST_F(Zoom, AZoomLargerThanTheScreenOpensAtTheScreenSize)
{
    w.mainWindow->SetZoom(300);
    const QRect room = w.mainWindow->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(w.mainWindow->geometry()));
    // If the view scales as in the first test, it is 2370 by 1650 at 300 percent. The window is
    // held inside the screen's available area, so it is narrower than the view and must scroll.
    EXPECT_LT(w.mainWindow->width(), w.mainWindow->view().width());
}

// A window larger than the sheet (maximised on a large screen) keeps the sheet
// at its top left corner.
TEST_F(Zoom, ALargerWindowKeepsTheSheetAtTheTopLeft)
{
    w.mainWindow->resize(1200, 900);
    w.mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.mainWindow.get()));
    // The extra space goes to the right and bottom, with no centring offset.
    EXPECT_EQ(w.mainWindow->view().mapTo(w.mainWindow.get(), QPoint(0, 0)), QPoint(0, 0));
    // The control keeps its own place in the sheet, since the sheet starts at the window's corner.
    EXPECT_EQ(Find("SKondycja")->mapTo(w.mainWindow.get(), QPoint(0, 0)), QPoint(109, 12));
}

class FocusAtZoom : public ProgramTest, public ::testing::WithParamInterface<int> {
protected:
    void ShowAt(QSize size)
    {
        w.mainWindow->SetZoom(GetParam());
        w.mainWindow->show();
        // Resized after show; the wait for an active window lets the setFocus calls in the tests
        // take effect.
        w.mainWindow->resize(size);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.mainWindow.get()));
    }
};

// At every zoom the control with the focus, whatever its kind, is framed at
// least two pixels wide in a colour that stands out from the window at 3:1;
// the frame follows the focus.
TEST_P(FocusAtZoom, TheFocusFrameIsAtLeastTwoPixelsWide)
{
    ShowAt(w.mainWindow->size());
    SheetView& view = w.mainWindow->view();
    // Takes the zoom as a scale factor, for example 1.25 for 125.
    const int width = FocusFrame::Width(GetParam() / 100.0);
    EXPECT_GE(width, 2);
    QRect before;
    for (const char* name : {"TKondycja", "Eimie", "EPW", "EPozostalo", "CProfesja", "BSave", "EWiedza1"}) {
        QWidget* control = Find(name);
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
        EXPECT_TRUE(view.focusFrame().isVisible());
        EXPECT_EQ(view.focusFrame().geometry(), control->geometry()) << name;
        const QImage shot = view.grab().toImage();
        const QRect r = control->geometry();
        // The frame colour is sampled at the control's top-left pixel, which the frame covers
        // since it has the control's geometry.
        const QColor frame = shot.pixelColor(r.topLeft());
        EXPECT_GE(ContrastRatio(frame, view.palette().color(QPalette::Window)), kMarkContrast) << name;
        // Across each edge at its middle, from the outside in.
        const auto run = [&](QPoint at, QPoint step) {
            int n = 0;
            for (; r.contains(at) && shot.pixelColor(at) == frame; at += step)
                ++n;
            return n;
        };
        EXPECT_GE(run({r.left(), r.center().y()}, {1, 0}), width) << name;
        EXPECT_GE(run({r.right(), r.center().y()}, {-1, 0}), width) << name;
        EXPECT_GE(run({r.center().x(), r.top()}, {0, 1}), width) << name;
        EXPECT_GE(run({r.center().x(), r.bottom()}, {0, -1}), width) << name;
        // The control that had the focus before is framed no more.
        if (!before.isEmpty()) {
            // One pixel in from the old left edge lay inside a frame at least two pixels wide, so
            // it must now show another colour.
            EXPECT_NE(shot.pixelColor(before.left() + 1, before.center().y()), frame) << name;
        }
        before = r;
    }
}

// At every zoom Tab and Shift+Tab scroll the box that gets the focus in with
// its caption, from wherever the sheet was scrolled to.
TEST_P(FocusAtZoom, TabScrollsTheBoxInWithItsCaption)
{
    ShowAt({400, 300});
    QScrollArea& area = w.mainWindow->scrollArea();
    const SheetView& view = w.mainWindow->view();
    const auto seen = [&](const QRect& r) {
        // True only when the whole rectangle, given in view coordinates, lies inside the viewport.
        return area.viewport()->rect().contains(QRect(view.mapTo(area.viewport(), r.topLeft()), r.size()));
    };
    const std::pair<const char*, QKeyCombination> moves[] = {{"TKondycja", QKeyCombination(Qt::Key_Tab)},
                                                             {"TWigor", Qt::SHIFT | Qt::Key_Backtab}};
    for (const auto& [from, keys] : moves) {
        Find(from)->setFocus();
        // Scrolling to both maxima puts the target out of view first, as the next line asserts.
        for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()})
            bar->setValue(bar->maximum());
        ASSERT_FALSE(seen(Find("TPlywanie")->geometry()));
        QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
        ASSERT_EQ(QApplication::focusWidget(), Find("TPlywanie")) << from;
        EXPECT_TRUE(seen(Find("TPlywanie")->geometry())) << from;
        // Seeing the box is not enough: its caption must be fully in view too.
        EXPECT_TRUE(seen(Caption("LPlywanie").Rect)) << from;
    }
}

// One instance per kZoomSteps entry, named by the zoom, for example
// Steps/FocusAtZoom.TheFocusFrameIsAtLeastTwoPixelsWide/125.
INSTANTIATE_TEST_SUITE_P(Steps, FocusAtZoom, ::testing::ValuesIn(kZoomSteps), [](const auto& info) {
    return std::to_string(info.param);
});

} // namespace
} // namespace zelmor::test
