#include "jedn1/updown.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmor {
namespace {

// An up-down control with its value box, recording what it reports.
struct Recorder {
    QWidget parent;
    QLineEdit* box = new QLineEdit(&parent);
    UpDown* updown = new UpDown(&parent);
    std::vector<std::string> events;

    Recorder()
    {
        updown->setGeometry(20, 0, 15, 16);
        updown->setBuddy(box);
        QObject::connect(updown, &UpDown::step, [this](Direction d) {
            events.push_back(d == Direction::Up ? "up" : "down");
        });
        QObject::connect(updown, &UpDown::mouseReleased, [this] { events.push_back("release"); });
    }
};

struct ArrowCase {
    Direction direction;
    const char* step;
};

class Arrow : public ::testing::TestWithParam<ArrowCase> {
protected:
    ArrowButton* Button(Recorder& r) const
    {
        return GetParam().direction == Direction::Up ? r.updown->upButton() : r.updown->downButton();
    }
};

TEST_P(Arrow, StepsAtThePressAndReportsTheReleaseAfter)
{
    Recorder r;
    QTest::mousePress(Button(r), Qt::LeftButton);
    EXPECT_EQ(r.events, std::vector<std::string>{GetParam().step});
    QTest::mouseRelease(Button(r), Qt::LeftButton);
    EXPECT_EQ(r.events, (std::vector<std::string>{GetParam().step, "release"}));
}

TEST_P(Arrow, RepeatsWhileHeld)
{
    Recorder r;
    r.parent.show();
    QTest::mousePress(Button(r), Qt::LeftButton);
    // The first repeat comes after the delay, then one every interval.
    QTest::qWait(Button(r)->autoRepeatDelay() + 3 * Button(r)->autoRepeatInterval());
    QTest::mouseRelease(Button(r), Qt::LeftButton);
    ASSERT_GE(r.events.size(), 4u);
    EXPECT_EQ(r.events.back(), "release");
    for (size_t i = 0; i + 1 < r.events.size(); ++i)
        EXPECT_EQ(r.events[i], GetParam().step);
}

TEST_P(Arrow, OtherMouseButtonsReleaseWithoutAStep)
{
    Recorder r;
    QTest::mouseClick(Button(r), Qt::RightButton);
    QTest::mouseClick(Button(r), Qt::MiddleButton);
    EXPECT_EQ(r.events, (std::vector<std::string>{"release", "release"}));
}

INSTANTIATE_TEST_SUITE_P(Arrows, Arrow,
                         ::testing::Values(ArrowCase{Direction::Up, "up"}, ArrowCase{Direction::Down, "down"}),
                         [](const auto& info) { return std::string(info.param.step); });

TEST(UpDownKeys, StepWhileTheValueBoxHasTheFocusWithoutARelease)
{
    Recorder r;
    QTest::keyClick(r.box, Qt::Key_Up);
    QTest::keyClick(r.box, Qt::Key_Down);
    QTest::keyClick(r.box, Qt::Key_Up);
    QTest::keyClick(r.box, Qt::Key_Left);
    EXPECT_EQ(r.events, (std::vector<std::string>{"up", "down", "up"}));
}

TEST(UpDownKeys, ArrowsTakeNoFocus)
{
    Recorder r;
    EXPECT_EQ(r.updown->upButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(r.updown->downButton()->focusPolicy(), Qt::NoFocus);
}

} // namespace
} // namespace zelmor
