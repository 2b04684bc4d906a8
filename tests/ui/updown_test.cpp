/*
 * Tests the UpDown arrow control together with its ValueBox buddy. Recorder turns every step,
 * pressStarted, mouseReleased and keyReleased signal into a string, so each test compares the
 * sequence of events. The tests cover mouse presses, repeats while held, presses whose release can
 * never arrive, arrow keys sent to the buddy box, the split of the control into halves, and
 * drawing. Each press must report "press" then its step, and end with exactly one release report.
 */
#include "ui/sheet/updown.h"

#include "ui/sheet/value_box.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPicture>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zelmor {
namespace {

// An up-down control with its value box, recording what it reports.
struct Recorder {
    // Declared first so it is built before the two children and owns them; the box and the control
    // are deleted with it.
    QWidget parent;
    ValueBox* box = new ValueBox(&parent);
    UpDown* updown = new UpDown(&parent);
    std::vector<std::string> events;

    Recorder()
    {
        // Fifteen by sixteen pixels: the halves test depends on rows 0 to 7 stepping up and 8 to
        // 15 stepping down.
        updown->setGeometry(20, 0, 15, 16);
        // The buddy link lets arrow keys sent to the value box drive the control, as the key tests
        // do.
        updown->setBuddy(box);
        QObject::connect(updown, &UpDown::step,
                         [this](Direction d) { events.push_back(d == Direction::Up ? "up" : "down"); });
        QObject::connect(updown, &UpDown::pressStarted, [this] { events.push_back("press"); });
        QObject::connect(updown, &UpDown::mouseReleased, [this] { events.push_back("release"); });
        QObject::connect(updown, &UpDown::keyReleased, [this] { events.push_back("key release"); });
    }
};

struct ArrowCase {
    Direction direction;
    const char* step;
};

class Arrow : public ::testing::TestWithParam<ArrowCase> {
protected:
    // The middle of the arrow under test, where a user clicks.
    QPoint At(const Recorder& r) const { return r.updown->ArrowRect(GetParam().direction).center(); }
};

TEST_P(Arrow, StepsAtThePressAndReportsTheReleaseAfter)
{
    Recorder r;
    // The press alone already emits pressStarted followed by the step, before any timer or
    // release.
    QTest::mousePress(r.updown, Qt::LeftButton, {}, At(r));
    EXPECT_EQ(r.events, (std::vector<std::string>{"press", GetParam().step}));
    QTest::mouseRelease(r.updown, Qt::LeftButton, {}, At(r));
    EXPECT_EQ(r.events, (std::vector<std::string>{"press", GetParam().step, "release"}));
}

TEST_P(Arrow, RepeatsWhileHeld)
{
    Recorder r;
    // The window is shown so that the repeat timer runs against a visible control.
    r.parent.show();
    QTest::mousePress(r.updown, Qt::LeftButton, {}, At(r));
    // The first repeat comes after the delay, then one every interval.
    QTest::qWait(UpDown::kRepeatDelayMs + 3 * UpDown::kRepeatIntervalMs);
    QTest::mouseRelease(r.updown, Qt::LeftButton, {}, At(r));
    // The wait allows up to three repeats after the delay. Asking for press, step, two repeats and
    // release leaves room for timer slack, and every event in between must be a step in the same
    // direction.
    ASSERT_GE(r.events.size(), 5u);
    EXPECT_EQ(r.events.front(), "press");
    EXPECT_EQ(r.events.back(), "release");
    for (size_t i = 1; i + 1 < r.events.size(); ++i)
        EXPECT_EQ(r.events[i], GetParam().step);
}

// Moved off its arrow, a held press stops repeating; its release still ends it.
TEST_P(Arrow, HeldOffTheArrowStopsRepeating)
{
    Recorder r;
    r.parent.show();
    QTest::mousePress(r.updown, Qt::LeftButton, {}, At(r));
    // Sixty pixels down and right is outside the fifteen-by-sixteen control, so the press is off
    // its arrow before the first repeat.
    QTest::mouseMove(r.updown, QPoint(60, 60) + At(r));
    QTest::qWait(UpDown::kRepeatDelayMs + 3 * UpDown::kRepeatIntervalMs);
    QTest::mouseRelease(r.updown, Qt::LeftButton, {}, QPoint(60, 60) + At(r));
    EXPECT_EQ(r.events, (std::vector<std::string>{"press", GetParam().step, "release"}));
}

TEST_P(Arrow, OtherMouseButtonsReleaseWithoutAStep)
{
    Recorder r;
    QTest::mouseClick(r.updown, Qt::RightButton, {}, At(r));
    QTest::mouseClick(r.updown, Qt::MiddleButton, {}, At(r));
    // Right and middle clicks report a press and a release but never a step.
    EXPECT_EQ(r.events, (std::vector<std::string>{"press", "release", "press", "release"}));
}

INSTANTIATE_TEST_SUITE_P(Arrows, Arrow,
                         ::testing::Values(ArrowCase{Direction::Up, "up"}, ArrowCase{Direction::Down, "down"}),
                         [](const auto& info) { return std::string(info.param.step); });

struct LostReleaseCase {
    const char* name;
    std::function<void(Recorder&)> interrupt;
};

class LostRelease : public ::testing::TestWithParam<LostReleaseCase> {};

// When the release can no longer arrive, the press ends there: the repeat
// stops and the release is reported once; a late release adds nothing.
TEST_P(LostRelease, EndsThePressOnce)
{
    Recorder r;
    r.parent.show();
    r.parent.activateWindow();
    // The window must be active first, or the WindowDeactivated case would have no activation to
    // lose.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r.parent));
    const QPoint at = r.updown->ArrowRect(Direction::Up).center();
    QTest::mousePress(r.updown, Qt::LeftButton, {}, at);
    // Past the delay and one interval, at least one repeat has fired, so the press, its step and
    // the ended release make at least three events.
    QTest::qWait(UpDown::kRepeatDelayMs + UpDown::kRepeatIntervalMs);
    GetParam().interrupt(r);
    const std::vector<std::string> ended = r.events;
    ASSERT_GE(ended.size(), 3u);
    EXPECT_EQ(ended.back(), "release");
    EXPECT_EQ(std::count(ended.begin(), ended.end(), "release"), 1);
    QTest::qWait(UpDown::kRepeatDelayMs + 3 * UpDown::kRepeatIntervalMs);
    QTest::mouseRelease(r.updown, Qt::LeftButton, {}, at);
    // A release arriving after the press was ended must add no second release.
    EXPECT_EQ(r.events, ended);
}

INSTANTIATE_TEST_SUITE_P(
    UpDown, LostRelease,
    ::testing::Values(LostReleaseCase{"Hidden", [](Recorder& r) { r.updown->hide(); }},
                      LostReleaseCase{"Disabled", [](Recorder& r) { r.updown->setEnabled(false); }},
                      LostReleaseCase{"WindowDeactivated",
                                      [](Recorder&) {
                                          auto* other = new QWidget;
                                          // The window deletes itself on close, so activating it
                                          // and closing it leaves nothing behind.
                                          other->setAttribute(Qt::WA_DeleteOnClose);
                                          other->show();
                                          other->activateWindow();
                                          EXPECT_TRUE(QTest::qWaitForWindowActive(other));
                                          other->close();
                                      }},
                      LostReleaseCase{"MouseTakenByAnotherWidget",
                                      [](Recorder& r) {
                                          auto* grabber = new QWidget(&r.parent);
                                          grabber->show();
                                          // While another child holds the mouse grab, the control
                                          // cannot receive its release; the grab lasts two repeat
                                          // intervals.
                                          grabber->grabMouse();
                                          QTest::qWait(2 * UpDown::kRepeatIntervalMs);
                                          grabber->releaseMouse();
                                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// An arrow key on the value box is a gesture as a click is: its press steps
// (its repeats too) and its release, after the last repeat, is reported.
struct KeyCase {
    const char* name;
    // A plain function pointer; each case below passes a captureless lambda, which converts to it.
    void (*keys)(Recorder& r);
    std::vector<std::string> events;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

void Send(Recorder& r, QEvent::Type type, Qt::Key key, bool repeat = false)
{
    // The last argument is the auto-repeat flag, which decides whether a release ends the press or
    // is only part of a held key's repeats.
    QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
    // sendEvent delivers synchronously to the box, without focus or a shown window, so the event
    // order is exactly as written.
    QCoreApplication::sendEvent(r.box, &event);
}

class ArrowKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ArrowKeys, StepOnThePressAndReportTheRelease)
{
    Recorder r;
    GetParam().keys(r);
    EXPECT_EQ(r.events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ArrowKeys,
    ::testing::Values(
        KeyCase{"Clicks",
                [](Recorder& r) {
                    QTest::keyClick(r.box, Qt::Key_Up);
                    QTest::keyClick(r.box, Qt::Key_Down);
                    // Left is no stepping key: it adds no press, step or release.
                    QTest::keyClick(r.box, Qt::Key_Left);
                },
                {"press", "up", "key release", "press", "down", "key release"}},
        // X11 repeats the release with each press, Windows the press alone.
        KeyCase{"HeldOnX11",
                [](Recorder& r) {
                    Send(r, QEvent::KeyPress, Qt::Key_Up);
                    for (int i = 0; i < 2; ++i) {
                        // Releases flagged as auto-repeat do not end the press. Only the final
                        // unflagged release is reported, while each repeated press steps again.
                        Send(r, QEvent::KeyRelease, Qt::Key_Up, true);
                        Send(r, QEvent::KeyPress, Qt::Key_Up, true);
                    }
                    Send(r, QEvent::KeyRelease, Qt::Key_Up);
                },
                {"press", "up", "up", "up", "key release"}},
        KeyCase{"HeldOnWindows",
                [](Recorder& r) {
                    Send(r, QEvent::KeyPress, Qt::Key_Down);
                    Send(r, QEvent::KeyPress, Qt::Key_Down, true);
                    Send(r, QEvent::KeyRelease, Qt::Key_Down);
                },
                {"press", "down", "down", "key release"}},
        // The other key pressed while one is held begins a press of its own.
        KeyCase{"SecondKey",
                [](Recorder& r) {
                    Send(r, QEvent::KeyPress, Qt::Key_Up);
                    // Down while Up is held ends Up's press at once. Up's later release then adds
                    // nothing, and only Down's release is reported.
                    Send(r, QEvent::KeyPress, Qt::Key_Down);
                    Send(r, QEvent::KeyRelease, Qt::Key_Up);
                    Send(r, QEvent::KeyRelease, Qt::Key_Down);
                },
                {"press", "up", "key release", "press", "down", "key release"}},
        // A release that will not come to the box ends the press there, once.
        KeyCase{"FocusLeaves",
                [](Recorder& r) {
                    Send(r, QEvent::KeyPress, Qt::Key_Up);
                    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
                    // Losing focus ends the press with its release; the key release that follows
                    // is ignored.
                    QCoreApplication::sendEvent(r.box, &out);
                    Send(r, QEvent::KeyRelease, Qt::Key_Up);
                },
                {"press", "up", "key release"}},
        KeyCase{"Hidden",
                [](Recorder& r) {
                    // The window is shown so that hiding the control takes it from visible to
                    // hidden during the press.
                    r.parent.show();
                    Send(r, QEvent::KeyPress, Qt::Key_Up);
                    r.updown->hide();
                    Send(r, QEvent::KeyRelease, Qt::Key_Up);
                },
                {"press", "up", "key release"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpDownKeys, ArrowsTakeNoFocus)
{
    Recorder r;
    // With no focus, clicking the arrows leaves the keyboard focus in the value box.
    EXPECT_EQ(r.updown->focusPolicy(), Qt::NoFocus);
}

// The two arrows share the control: the upper half steps up, the lower down,
// to the edge pixels.
TEST(UpDownArrows, SplitTheControlInTwoHalves)
{
    Recorder r;
    // Column 7 is in the middle of the width. The rows are the first and last pixel of each half
    // of the sixteen-pixel height.
    for (const auto& [y, step] : {std::pair{0, "up"}, {7, "up"}, {8, "down"}, {15, "down"}}) {
        r.events.clear();
        QTest::mouseClick(r.updown, Qt::LeftButton, {}, QPoint(7, y));
        EXPECT_EQ(r.events, (std::vector<std::string>{"press", step, "release"})) << y;
    }
}

// On screen each look of the arrows is drawn once and copied; a held arrow
// looks pressed until its release, and a vector device (a PDF page, here a
// picture) gets the same look drawn afresh.
TEST(UpDownArrows, DrawTheHeldArrowPressedTheSameOnEveryDevice)
{
    Recorder r;
    const auto onScreen = [&] {
        QImage image(r.updown->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // The empty render flags leave out the parent's background, so only the control's own
        // drawing is compared.
        r.updown->render(&image, {}, {}, {});
        return image;
    };
    const auto asVectors = [&] {
        QPicture picture;
        // A QPicture records painter calls, so the control must draw afresh here instead of
        // copying a cached look. Replaying the picture into an image allows a pixel-for-pixel
        // comparison.
        r.updown->render(&picture, {}, {}, {});
        QImage image(r.updown->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.drawPicture(0, 0, picture);
        return image;
    };
    const QImage released = onScreen();
    EXPECT_EQ(asVectors(), released);
    for (const Direction held : {Direction::Up, Direction::Down}) {
        QTest::mousePress(r.updown, Qt::LeftButton, {}, r.updown->ArrowRect(held).center());
        const QImage pressed = onScreen();
        // The pressed look must differ from the released one, and must show for the held arrow
        // alone until its release.
        EXPECT_NE(pressed, released);
        EXPECT_EQ(asVectors(), pressed);
        QTest::mouseRelease(r.updown, Qt::LeftButton, {}, r.updown->ArrowRect(held).center());
        EXPECT_EQ(onScreen(), released);
    }
    r.updown->setEnabled(false);
    // The disabled look is a third state; the vector path must draw it the same way as the screen
    // path.
    EXPECT_NE(onScreen(), released);
    EXPECT_EQ(asVectors(), onScreen());
}

} // namespace
} // namespace zelmor
