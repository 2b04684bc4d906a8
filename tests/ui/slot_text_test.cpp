// A text box the user is not typing in shows the start of its text, however
// long, and the whole text in its tooltip when the box is too narrow for it.
#include "program_test.h"
#include "model/race.h"

#include <QComboBox>

namespace zelmor::test {
namespace {

using namespace Qt::StringLiterals;

int RowOf(std::string_view race)
{
    const auto rows = RaceRows();
    return static_cast<int>(std::find(rows.begin(), rows.end(), race) - rows.begin());
}

class SlotText : public ProgramTest {
protected:
    void Reset(std::string_view race)
    {
        Answer = [race](QDialog& dialog) {
            qobject_cast<RaceDialog*>(&dialog)->races()->setCurrentIndex(RowOf(race));
            return static_cast<int>(QDialog::Accepted);
        };
        ClickButton("BitBtn1");
    }

    // The position of the character at the box's left edge as it is drawn.
    static int FirstShown(QLineEdit* box)
    {
        box->grab(); // the box scrolls its text as it paints
        return box->cursorPositionAt(QPoint(box->contentsRect().left() + 4, box->height() / 2));
    }
};

struct SlotCase {
    const char* race;
    const char* box;
    const char16_t* text;
};

void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.race << " " << c.box; }

class AfterAReset : public SlotText, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(AfterAReset, ShowsTheStartAndTheWholeTextInTheTooltip)
{
    const SlotCase& c = GetParam();
    Reset(c.race);
    auto* box = Find<QLineEdit>(c.box);
    const QString text = QString::fromUtf16(c.text);
    ASSERT_EQ(box->text(), text);
    ASSERT_GT(box->fontMetrics().horizontalAdvance(text), box->contentsRect().width()); // it does not fit
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_EQ(FirstShown(box), 0);
    EXPECT_EQ(box->toolTip(), text);
    // A text that fits needs no tooltip.
    EXPECT_EQ(Find<QLineEdit>("ERasa")->text(), QString::fromUtf8(c.race));
    EXPECT_TRUE(Find<QLineEdit>("ERasa")->toolTip().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Races, AfterAReset,
    ::testing::Values(SlotCase{"Krasnolud", "ERzemioslo1",
                               u"wybierz 1: kamieniarstwo, kowalstwo, płatnerstwo, wyrób broni, złotnictwo"},
                      SlotCase{"Człowiek", "EWiedza1", u"Rodz. okolica"}),
    [](const auto& info) { return std::string(info.param.box); });

// While the user types the box follows the cursor; moved on to another
// control, it shows the start again. Another window taking the focus leaves
// it as the user left it.
TEST_F(SlotText, TypedTextShowsItsStartOnceTheFocusMovesOn)
{
    w.mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.mainWindow.get()));
    auto* box = Find<QLineEdit>("ESztuka2");
    box->setFocus(Qt::MouseFocusReason);
    const QString text = u"gra na lutni, śpiew i opowieści o dawnych czasach"_s;
    Type(box, text);
    EXPECT_EQ(box->cursorPosition(), text.size());
    EXPECT_GT(FirstShown(box), 0);
    EXPECT_EQ(box->toolTip(), text);

    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(box, &away);
    EXPECT_EQ(box->cursorPosition(), text.size());

    Find("TSztuka2")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_EQ(FirstShown(box), 0);
    EXPECT_EQ(w.mainWindow->sheet().ESztuka2, text.toStdString());

    // Cut to a few letters, it fits again and has no tooltip.
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    Type(box, u"gra"_s);
    EXPECT_TRUE(box->toolTip().isEmpty());
}

} // namespace
} // namespace zelmor::test
