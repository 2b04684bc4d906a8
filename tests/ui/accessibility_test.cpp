// What assistive technology learns of the main window, walked as a screen
// reader walks it: every control that takes the focus named from the layout
// table, no name twice, each with its role; the spinners as spin boxes whose
// value, set through the interface, steps the sheet as a click on the arrows.
#include "program_test.h"
#include "checks/sheet_difference.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <set>

namespace zelmor::test {
namespace {

using namespace Qt::StringLiterals;

constexpr auto Up = Direction::Up;
constexpr auto Down = Direction::Down;

// Every interface under this one, depth first.
void Walk(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& all)
{
    all.push_back(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i))
            Walk(child, all);
}

class Accessibility : public ProgramTest {
protected:
    // The interfaces of the main window's controls that take the focus, by
    // their widgets' names, as the tree from the window gives them.
    std::map<QString, QAccessibleInterface*> Focusable() const
    {
        std::vector<QAccessibleInterface*> all;
        Walk(QAccessible::queryAccessibleInterface(w.mainWindow.get()), all);
        std::map<QString, QAccessibleInterface*> focusable;
        for (QAccessibleInterface* iface : all) {
            if (!iface->state().focusable || iface->object() == w.mainWindow.get())
                continue;
            EXPECT_TRUE(focusable.emplace(iface->object()->objectName(), iface).second)
                << iface->object()->objectName().toStdString();
        }
        return focusable;
    }

    QAccessibleInterface* Of(const char* name) const { return QAccessible::queryAccessibleInterface(Find(name)); }
};

TEST_F(Accessibility, EveryFocusableControlIsNamedOnceWithItsRole)
{
    // The controls of the sheet that take the focus, by their policy.
    std::set<QString> controls;
    for (QWidget* child : w.mainWindow->view().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->focusPolicy() != Qt::NoFocus)
            controls.insert(child->objectName());
    EXPECT_EQ(controls.size(), 148u); // 94 levels, 23 text boxes, 22 value boxes, the tick, 8 buttons

    const std::map<QString, QAccessibleInterface*> focusable = Focusable();
    std::set<QString> walked, names;
    for (const auto& [object, iface] : focusable) {
        walked.insert(object);
        const QString name = iface->text(QAccessible::Name);
        EXPECT_FALSE(name.trimmed().isEmpty()) << object.toStdString();
        EXPECT_TRUE(names.insert(name).second) << object.toStdString() << ": " << name.toStdString();
        QWidget* widget = Find(object.toLatin1().constData());
        QAccessible::Role role = QAccessible::EditableText;
        if (qobject_cast<UpDown*>(widget) || w.mainWindow->view().SpinnerOf(widget))
            role = QAccessible::SpinBox;
        else if (qobject_cast<QCheckBox*>(widget))
            role = QAccessible::CheckBox;
        else if (qobject_cast<QPushButton*>(widget))
            role = QAccessible::Button;
        EXPECT_EQ(iface->role(), role) << object.toStdString();
        if (qobject_cast<ValueBox*>(widget) && role == QAccessible::EditableText) {
            EXPECT_TRUE(iface->state().readOnly) << object.toStdString();
        }
    }
    EXPECT_EQ(walked, controls);
}

TEST_F(Accessibility, NamesComeFromTheCaptionsOfTheLayout)
{
    const std::pair<const char*, const char16_t*> names[] = {
        {"TKondycja", u"Kondycja"},
        {"TCzytzruchuwarg", u"Czytanie z ruchu warg"},
        {"MaskEdit2", u"Manewry"},
        {"TCwsp", u"Czytanie i pisanie, wsp."},
        {"TCkras", u"Czytanie i pisanie, ojcz."},
        {"TJwsp", u"Języki, wsp."},
        {"TJelf", u"Języki, star."},
        {"EWiedza1", u"Wiedza o ... 1"},
        {"TRzemioslo2", u"Rzemiosło 2, poziom"},
        {"EWystepy3", u"Występy 3"},
        {"EWlasna4", u"Własne umiejętności 4"},
        {"Eimie", u"Imię"},
        {"ERasa", u"Rasa"},
        {"EProfesja", u"Profesja"},
        {"CProfesja", u"Postać ma profesję"},
        {"EPM", u"PM"},
        {"Eudzwm", u"Udźwig max"},
        {"Eszm", u"Szyb. marszu [km]"},
        {"Eszybw", u"Szyb. w walce [m]"},
        {"MMod", u"Obrona Magiczna, Mod"},
        {"MC", u"Obrona Magiczna, C"},
        {"MZ", u"Obrona Magiczna, Z"},
        {"FMod", u"Obrona Fizyczna, Mod"},
        {"FB", u"Obrona Fizyczna, B"},
        {"EZdrowy", u"Stadia żyw., Zdr"},
        {"EUmierajacy", u"Stadia żyw., Umier"},
        {"EPunkty", u"Punkty"},
        {"EPozostalo", u"Pozostało"},
        // Spelt right, though the sheet draws some captions with a slip.
        {"EIloscU", u"Umiejętności, Ilość"},
        {"EUmiejetnosci", u"Umiejętności, Punkty"},
        {"TZbieranieinf", u"Zbieranie informacji"},
        {"TPrzemiawianie", u"Przemawianie"},
        {"TRyboustwo", u"Rybołówstwo"},
        {"TSzposzczeg", u"Spostrzegawczość"},
        {"BSave", u"Zapisz"},
        {"BitBtn1", u"Ustaw rasę / Resetuj Postać"},
        {"GPdf", u"Zapisz kartę postaci jako PDF"},
        {"GDrukuj", u"Drukuj raport postaci"},
        {"Gzapisz", u"Dopisz raport postaci do pliku tekstowego"},
        // The arrows go by their value box's name.
        {"SKondycja", u"Kondycja"},
        {"SWiedza1", u"Wiedza o ... 1, poziom"},
    };
    for (const auto& [control, name] : names)
        EXPECT_EQ(Of(control)->text(QAccessible::Name), QString::fromUtf16(name)) << control;
}

TEST_F(Accessibility, ValuesAreTheTextsShown)
{
    Click("SKondycja", Up);
    for (const char* box : {"TKondycja", "EPW", "EZyw", "EPozostalo", "MaskEdit2"}) {
        QAccessibleInterface* iface = Of(box);
        EXPECT_EQ(iface->text(QAccessible::Value), Text(box)) << box;
        ASSERT_NE(iface->textInterface(), nullptr) << box;
        EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()), Text(box)) << box;
    }
    QAccessibleValueInterface* level = Of("TKondycja")->valueInterface();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->currentValue().toInt(), 2);
    EXPECT_EQ(level->minimumValue().toInt(), 1);
    EXPECT_EQ(level->maximumValue().toInt(), 4);
    EXPECT_EQ(level->minimumStepSize().toInt(), 1);
    EXPECT_EQ(Of("EPW")->valueInterface(), nullptr);
}

// A spinner's description holds the counters it spends from, as they stand.
TEST_F(Accessibility, ASpinnerIsDescribedByItsBudget)
{
    Click("SSila", Up);
    EXPECT_EQ(Of("TSila")->text(QAccessible::Description), u"Pozostało: "_s + Text("EPozostalo"));
    Click("SPlywanie", Up);
    EXPECT_EQ(Of("TPlywanie")->text(QAccessible::Description),
              u"Umiejętności, Ilość: "_s + Text("EIloscU") + u"; Umiejętności, Punkty: "_s + Text("EUmiejetnosci"));
    EXPECT_EQ(Of("SPlywanie")->text(QAccessible::Description), Of("TPlywanie")->text(QAccessible::Description));
}

// While a modal window keeps the main window waiting, no mouse can click its
// arrows, and assistive technology cannot step them either.
TEST_F(Accessibility, NoStepWhileAModalWindowWaits)
{
    Answer = [this](QDialog& dialog) {
        dialog.setModal(true);
        dialog.show();
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        QAccessibleInterface* level = Of("TKondycja");
        level->valueInterface()->setCurrentValue(3);
        level->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        EXPECT_EQ(w.mainWindow->sheet(), Sheet());
        dialog.hide();
        return static_cast<int>(QDialog::Rejected);
    };
    ClickButton("Boprog");
    EXPECT_EQ(Shown, std::vector<QString>{u"Foprog"_s});
    Of("TKondycja")->valueInterface()->setCurrentValue(3);
    EXPECT_EQ(Text("TKondycja"), u"3");
}

struct SpinCase {
    const char* name;
    const char* spinner;
    std::vector<std::pair<const char*, int>> before; // clicks up (or down, below 0) first
    int by;                                          // the value set: the level now and this
    CounterBox Sheet::*overdrawn = nullptr;          // a counter below 0 afterwards
};

void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

// Mouse clicks on a spinner's arrows in a window of its own.
void ClickIn(MainWindow& window, const char* spinner, Direction direction, int times = 1)
{
    auto* arrows = window.findChild<UpDown*>(QString::fromLatin1(spinner));
    ASSERT_NE(arrows, nullptr) << spinner;
    for (int i = 0; i < times; ++i) {
        QTest::mousePress(arrows, Qt::LeftButton, {}, arrows->ArrowRect(direction).center());
        QTest::mouseRelease(arrows, Qt::LeftButton, {}, arrows->ArrowRect(direction).center());
    }
}

class SpinnerValue : public Accessibility, public ::testing::WithParamInterface<SpinCase> {
protected:
    static void Prepare(MainWindow& window, const SpinCase& c)
    {
        for (const auto& [spinner, clicks] : c.before)
            ClickIn(window, spinner, clicks > 0 ? Up : Down, std::abs(clicks));
    }

    ValueBox* Box(const char* spinner) const { return Find<UpDown>(spinner)->buddy(); }
};

// Setting the value is one press on the arrow towards it, held until the
// level gets there or stops moving, then released: the rule of each step,
// one release rule and one undo step, as the model runs them.
TEST_P(SpinnerValue, StepsTheSheetAsAClickOnTheArrows)
{
    const SpinCase& c = GetParam();
    Prepare(*w.mainWindow, c);
    const Sheet start = w.mainWindow->sheet();
    const size_t steps = w.mainWindow->history().UndoSteps();
    Spinner Sheet::*member = Sheet::Find(c.spinner)->Member;
    const int target = (start.*member).Position + c.by;

    Sheet model = start;
    if (c.by != 0) {
        const Direction direction = c.by > 0 ? Up : Down;
        for (int level = (model.*member).Position;;) {
            model.UserStep(member, direction);
            const int now = (model.*member).Position;
            if (now == level || now == target)
                break;
            level = now;
        }
        model.Release(member);
    }
    if (c.overdrawn) {
        EXPECT_TRUE((model.*c.overdrawn).Red);
    }

    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(Box(c.spinner))->valueInterface();
    ASSERT_NE(value, nullptr);
    value->setCurrentValue(target);

    EXPECT_EQ(FirstDifference(w.mainWindow->sheet(), model), "");
    EXPECT_EQ(value->currentValue().toInt(), (model.*member).Position);
    EXPECT_EQ(value->maximumValue().toInt(), (model.*member).Max);
    EXPECT_EQ(value->minimumValue().toInt(), (model.*member).Min);
    EXPECT_EQ(Box(c.spinner)->text(), QString::number((model.*member).Position));
    EXPECT_EQ(w.mainWindow->history().UndoSteps(), steps + (model == start ? 0 : 1));
    if (model != start)
        w.mainWindow->Undo();
    EXPECT_EQ(FirstDifference(w.mainWindow->sheet(), start), "");
}

class SpinnerClick : public SpinnerValue {};

// One level up or down is a click: a window clicked with the mouse ends the
// same, and so do the increase and decrease actions and the arrows' own
// interface.
TEST_P(SpinnerClick, IsTheSameAsAMouseClick)
{
    const SpinCase& c = GetParam();
    ASSERT_EQ(std::abs(c.by), 1);
    Windows mouse;
    Prepare(*mouse.mainWindow, c);
    ClickIn(*mouse.mainWindow, c.spinner, c.by > 0 ? Up : Down);

    Prepare(*w.mainWindow, c);
    const Sheet start = w.mainWindow->sheet();
    const auto expectClicked = [&](const char* how) {
        EXPECT_EQ(FirstDifference(w.mainWindow->sheet(), mouse.mainWindow->sheet()), "") << how;
        EXPECT_EQ(w.mainWindow->history().UndoSteps(), mouse.mainWindow->history().UndoSteps()) << how;
        if (w.mainWindow->sheet() != start)
            w.mainWindow->Undo();
        EXPECT_EQ(FirstDifference(w.mainWindow->sheet(), start), "") << how;
    };
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Box(c.spinner));
    box->valueInterface()->setCurrentValue(box->valueInterface()->currentValue().toInt() + c.by);
    expectClicked("value");
    box->actionInterface()->doAction(
        c.by > 0 ? QAccessibleActionInterface::increaseAction() : QAccessibleActionInterface::decreaseAction());
    expectClicked("action");
    QAccessibleInterface* arrows = Of(c.spinner);
    EXPECT_EQ(arrows->role(), QAccessible::SpinBox);
    EXPECT_FALSE(arrows->state().focusable);
    arrows->valueInterface()->setCurrentValue(arrows->valueInterface()->currentValue().toInt() + c.by);
    expectClicked("arrows");
}

const SpinCase kOneLevel[] = {
    {"TraitUp", "SKondycja", {}, 1},
    {"TraitAtItsMinimum", "SKondycja", {}, -1},
    {"TraitCappedAtFour", "SSila", {{"SSila", 3}}, 1},
    {"TraitBackFromItsCap", "SSila", {{"SSila", 3}}, -1},
    // Three picks spent: the fourth skill overdraws them.
    {"SkillPastItsBudget", "SEmpatia", {{"SPlywanie", 1}, {"SWigor", 1}, {"SGornictwo", 1}}, 1, &Sheet::EIloscU},
    {"SlotUp", "SWiedza1", {}, 1},
    {"PoolDown", "SPunkty", {}, -1},
};

const SpinCase kMoreLevels[] = {
    {"TraitPastItsBudget", "SZmysly", {{"SKondycja", 3}, {"SSila", 3}, {"SZwinnosc", 3}}, 3, &Sheet::EPozostalo},
    {"CombatSkillThreeLevelsInOnePress", "SWalkabronia", {}, 3},
    {"FarBeyondTheMaximum", "SKondycja", {}, 100},
    {"ManewryTwoUp", "SManewry", {}, 2},
    {"TheLevelItHas", "SKondycja", {}, 0},
};

const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(OneLevel, SpinnerValue, ::testing::ValuesIn(kOneLevel), kCaseName);
INSTANTIATE_TEST_SUITE_P(MoreLevels, SpinnerValue, ::testing::ValuesIn(kMoreLevels), kCaseName);
INSTANTIATE_TEST_SUITE_P(OneLevel, SpinnerClick, ::testing::ValuesIn(kOneLevel), kCaseName);

} // namespace
} // namespace zelmor::test

namespace zelmor::test {
namespace {

// What the window says of its own accord, as a screen reader hears it: the
// names of the notifications it shows. (The offscreen platform has no
// accessibility bridge, so the shows are watched, not the events.)
class Listener : public QObject {
public:
    std::vector<QString> Heard;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(watched);
            if (iface && iface->role() == QAccessible::Notification)
                Heard.push_back(iface->text(QAccessible::Name));
        }
        return false;
    }
};

struct SpeechCase {
    const char* name;
    const char* spinner;
    std::vector<std::pair<const char*, int>> before; // clicks up (or down, below 0) first
    Qt::Key key;
    const char16_t* said;
};

void PrintTo(const SpeechCase& c, std::ostream* os) { *os << c.name; }

class StepSpeech : public Accessibility, public ::testing::WithParamInterface<SpeechCase> {
protected:
    StepSpeech()
    {
        QCoreApplication::instance()->installEventFilter(&listener);
        // What a hidden window shows is not shown.
        w.mainWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.mainWindow.get()));
    }
    ~StepSpeech() override { QCoreApplication::instance()->removeEventFilter(&listener); }

    Listener listener;
};

// An arrow key on a level's box says the new level and each counter the step
// changed, or why the level stayed, and what an overspent counter lacks.
TEST_P(StepSpeech, SaysTheLevelAndTheCountersTheStepChanged)
{
    const SpeechCase& c = GetParam();
    for (const auto& [spinner, clicks] : c.before)
        Click(spinner, clicks > 0 ? Up : Down, std::abs(clicks));
    listener.Heard.clear();
    QTest::keyClick(Find<UpDown>(c.spinner)->buddy(), c.key);
    EXPECT_EQ(listener.Heard, std::vector<QString>{QString::fromUtf16(c.said)});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StepSpeech,
    ::testing::Values(
        SpeechCase{"TraitUp", "SSila", {}, Qt::Key_Up, u"2. Pozostało: 24"},
        SpeechCase{"TraitAtItsMaximum", "SSila", {{"SSila", 3}}, Qt::Key_Up, u"Nie więcej: 4 to maksimum"},
        SpeechCase{"TraitAtItsMinimum", "SKondycja", {}, Qt::Key_Down, u"Nie mniej: 1 to minimum"},
        SpeechCase{"TraitOverspent",
                   "SZwinnosc",
                   {{"SKondycja", 3}, {"SSila", 3}, {"SZwinnosc", 2}},
                   Qt::Key_Up,
                   u"4. Pozostało: -1, brak punktów"},
        SpeechCase{"IntelektMovesThreeCounters",
                   "SIntelekt",
                   {},
                   Qt::Key_Up,
                   u"2. Pozostało: 24. Umiejętności, Ilość: 6. Umiejętności, Punkty: 24"},
        SpeechCase{"SkillPick", "SPlywanie", {}, Qt::Key_Up, u"1. Umiejętności, Ilość: 2"},
        SpeechCase{"SkillPoints", "SPlywanie", {{"SPlywanie", 1}}, Qt::Key_Up, u"2. Umiejętności, Punkty: 19"},
        SpeechCase{"SkillPickBack", "SPlywanie", {{"SPlywanie", 1}}, Qt::Key_Down, u"0. Umiejętności, Ilość: 3"},
        SpeechCase{"NoPicksLeft",
                   "SEmpatia",
                   {{"SPlywanie", 1}, {"SWigor", 1}, {"SGornictwo", 1}},
                   Qt::Key_Up,
                   u"1. Umiejętności, Ilość: -1, brak wyborów"},
        SpeechCase{"SkillAtItsMinimum", "SPlywanie", {}, Qt::Key_Down, u"Nie mniej: 0 to minimum"},
        SpeechCase{"Manewry", "SManewry", {}, Qt::Key_Up, u"1. Umiejętności, Punkty: 20"},
        SpeechCase{"PoolDown", "SPunkty", {}, Qt::Key_Down, u"34. Pozostało: 25"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelmor::test
