/*
 * Drives the main window as a user would through the ProgramTest fixture, which finds widgets by
 * object name, clicks spinners and buttons, and hands each modal dialog to the Answer callback,
 * whose return value becomes the dialog's result. Expected values mostly come from replaying the
 * same steps on a bare Sheet with UserStep, Release or ResetCharacter, so the window is compared
 * with the model rather than with copied numbers. Shown collects the object names of the dialogs
 * that were opened. The tests cover the start state, unique names and captions, layout at each
 * zoom step, rendering, keyboard and accessibility, the budget colours in each palette, the race
 * chooser, the notes window and the Windows-1250 filtering of typed text.
 */
#include "palettes.h"
#include "program_test.h"
#include "model/race.h"
#include "ui/common/contrast.h"
#include "ui/sheet/sheet_layout.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <set>

namespace zelmor::test {
namespace {

using namespace Qt::StringLiterals;

// Short aliases so the Click and Press calls below read as plain directions.
constexpr auto Up = Direction::Up;
constexpr auto Down = Direction::Down;

// Index of the race's row in RaceRows(); a name that is not there gives the row count, because
// std::find then returns end().
int RowOf(std::string_view race)
{
    const auto rows = RaceRows();
    return static_cast<int>(std::find(rows.begin(), rows.end(), race) - rows.begin());
}

// fromStdString reads the model's std::string as UTF-8, so Polish letters compare equal to the box
// text.
QString Q(const std::string& text) { return QString::fromStdString(text); }

using MainWindow = ProgramTest;

// The window is never shown here; every check reads widget state only.
TEST_F(MainWindow, StartsWithTheFreshSheetAndTheSmallWindowsHidden)
{
    const Sheet fresh;
    // Sheet::Spinners() pairs each spinner's object name with a pointer to its member, so
    // (fresh.*info.Member).Position is that spinner's start level in a default Sheet, and each
    // buddy box is checked against the model.
    for (const Sheet::SpinnerInfo& info : Sheet::Spinners()) {
        auto* updown = Find<UpDown>(info.Name);
        ASSERT_NE(updown->buddy(), nullptr) << info.Name;
        EXPECT_EQ(updown->buddy()->text(), QString::number((fresh.*info.Member).Position)) << info.Name;
    }
    // Literal start values pin the derived boxes, so a change in the model's start rules fails
    // here as well as in the window.
    EXPECT_EQ(Text("TKondycja"), u"1");
    EXPECT_EQ(Text("EPunkty"), u"35");
    EXPECT_EQ(Text("EPozostalo"), u"26");
    EXPECT_EQ(Text("EUmiejetnosci"), u"21");
    EXPECT_EQ(Text("EIloscU"), u"3");
    EXPECT_EQ(Text("EPM"), u"4");
    EXPECT_EQ(Text("EPW"), u"4");
    EXPECT_EQ(Text("EZyw"), u"23");
    EXPECT_EQ(Text("EUmierajacy"), u"5");
    EXPECT_EQ(Text("Eimie"), u"Anonim");
    EXPECT_EQ(Text("ERasa"), u"Czysta postać");
    EXPECT_FALSE(Find<QLineEdit>("EProfesja")->isEnabled());
    // isVisibleTo checks the labels' own hidden state relative to the window; isVisible would be
    // false anyway because the window is not shown.
    EXPECT_FALSE(Find<QLabel>("Lplus")->isVisibleTo(w.mainWindow.get()));
    EXPECT_FALSE(Find<QLabel>("LPunc")->isVisibleTo(w.mainWindow.get()));
    EXPECT_EQ(w.mainWindow->windowTitle(), u"Tarvin: Mirolta - Zelmor");
    EXPECT_FALSE(w.mainWindow->aboutDialog().isVisible());
    EXPECT_FALSE(w.mainWindow->raceDialog().isVisible());
    EXPECT_FALSE(w.mainWindow->notesDialog().isVisible());
}

// A stray arrow key at start lands in the name box and spends nothing.
TEST_F(MainWindow, StartsWithTheFocusOnTheName)
{
    // The window must be shown and active, or focusWidget() is null and the keys below go nowhere.
    w.mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.mainWindow.get()));
    EXPECT_EQ(QApplication::focusWidget(), Find("Eimie"));
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Up})
        QTest::keyClick(QApplication::focusWidget(), key);
    // Equal to a default Sheet means none of the three arrow keys reached a spinner.
    EXPECT_EQ(w.mainWindow->sheet(), Sheet());
}

TEST_F(MainWindow, EveryObjectNameIsUniqueAndTheCaptionsAreAsGiven)
{
    // std::set::insert reports false in .second for a name already seen; only direct children of
    // the view count, and windows and unnamed widgets are skipped.
    std::set<QString> names;
    for (QWidget* child : w.mainWindow->view().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || child->objectName().isEmpty())
            continue;
        EXPECT_TRUE(names.insert(child->objectName()).second) << child->objectName().toStdString();
    }
    // Each caption must match its listed text character for character.
    const std::pair<const char*, const char16_t*> captions[] = {
        {"LKondycja", u"Kondycja"},
        {"LSila", u"Siła"},
        {"LCzytzruchuwarg", u"Czytanie z ruchu"},
        {"LCzytzruchuwarg2", u"warg"},
        {"LSposzczeg", u"Sposztrzegawczość"},
        {"Label21", u"Zbieranie informacjii"},
        {"Label63", u"Manewry"},
        {"Label60", u"Stadia żyw."},
        {"Label44", u"Obrona"},
        {"um", u"Umiejętnośći"},
        {"Label59", u"Własne umiejętności"},
        {"Label62", u"Zdr/Poob/Pok/Umier"},
        {"Label55", u"Imię:"},
        {"Label50", u"[km]"},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(Caption(name).Text, QString::fromUtf16(caption)) << name;
    for (const char* bold : {"LKondycja", "Lintelekt", "Label29", "Label63", "Label60", "Label44"})
        EXPECT_TRUE(Caption(bold).Font.bold()) << bold;
    EXPECT_FALSE(Caption("LPlywanie").Font.bold());
    // The drawn captions' names are the layout's, apart from every control's.
    for (const DrawnCaption& caption : w.mainWindow->view().captions().Drawn())
        EXPECT_TRUE(names.insert(QString::fromLatin1(caption.Name)).second) << caption.Name;
    EXPECT_EQ(w.mainWindow->view().captions().Drawn().size(), 110u);
    EXPECT_EQ(Find<QPushButton>("BitBtn1")->text(), u"Ustaw rasę / Resetuj Postać");
    EXPECT_EQ(Find<QPushButton>("Boprog")->text(), u"O programie...");
    // A glyph button has no text, only an icon.
    EXPECT_TRUE(Find<QPushButton>("GDrukuj")->text().isEmpty());
    EXPECT_FALSE(Find<QPushButton>("GDrukuj")->icon().isNull());
    EXPECT_FALSE(Find<QPushButton>("Gzapisz")->icon().isNull());
}

// On screen the boxes' panels are drawn once for each look and copied; on a
// vector device (a PDF page, here a picture) each box draws its own, the same.
TEST_F(MainWindow, BoxesLookTheSameOnScreenAndAsVectors)
{
    w.mainWindow->show();
    // The window is exposed first so the boxes render with their on-screen state.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.mainWindow.get()));
    for (const char* name : {"TSila", "TKondycja", "Eimie", "EPozostalo", "EProfesja"}) {
        QWidget* box = Find(name);
        QImage onScreen(box->size(), QImage::Format_ARGB32_Premultiplied);
        onScreen.fill(Qt::transparent);
        // Empty render flags draw the box alone, without its window background or children, into
        // an image cleared to transparent; the picture below is drawn the same way and replayed
        // into a second cleared image, so any difference is in the box's own painting.
        box->render(&onScreen, {}, {}, {});
        QPicture picture;
        box->render(&picture, {}, {}, {});
        QImage asVectors(box->size(), QImage::Format_ARGB32_Premultiplied);
        asVectors.fill(Qt::transparent);
        QPainter p(&asVectors);
        p.drawPicture(0, 0, picture);
        // Painting ends before the image is compared.
        p.end();
        EXPECT_EQ(onScreen, asVectors) << name;
    }
}

// The sheet is a fixed pixel grid, scaled as a whole by the zoom: at every
// step no two controls or drawn captions may share a pixel, every label must
// be wide enough for its text, and all of it fits the grid. The first row's
// reset shows the innate-pool labels too.
class ZoomStep : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZoomStep, NothingOverlapsAndNoCaptionIsClipped)
{
    // Row 0 is accepted so the reset shows the innate-pool labels, which the assertion below
    // requires to be laid out too.
    Answer = [](QDialog& dialog) {
        qobject_cast<RaceDialog*>(&dialog)->races()->setCurrentIndex(0);
        return static_cast<int>(QDialog::Accepted);
    };
    ClickButton("BitBtn1");
    // The parameter is a zoom in percent.
    w.mainWindow->SetZoom(GetParam());
    ASSERT_FALSE(Find("LPunc")->isHidden());
    std::vector<std::pair<QRect, std::string>> taken;
    for (QWidget* child : w.mainWindow->view().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden widgets take no space, so they are left out of the overlap check.
        if (child->isWindow() || child->isHidden())
            continue;
        taken.emplace_back(child->geometry(), child->objectName().toStdString());
        if (auto* label = qobject_cast<QLabel*>(child)) {
            // The label's width must cover the advance of its whole text in its own font.
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                << label->objectName().toStdString();
        }
    }
    // A lower bound keeps the overlap loop from passing with an empty or nearly empty list.
    ASSERT_GT(taken.size(), 240u);
    for (const DrawnCaption& caption : w.mainWindow->view().captions().Drawn()) {
        // A caption covers its text at the zoom's font size.
        EXPECT_GE(caption.Rect.width(), QFontMetrics(caption.Font).horizontalAdvance(caption.Text)) << caption.Name;
        taken.emplace_back(caption.Rect, caption.Name);
    }
    // The unscaled grid is 790 by 550; at a zoom of 150 the factor passed is 1.5.
    const QRect grid = ScaledRect({0, 0, 790, 550}, GetParam() / 100.0);
    // Each pair is compared once, j always after i, and every rectangle must lie inside the scaled
    // grid.
    for (size_t i = 0; i < taken.size(); ++i) {
        const auto& [a, name] = taken[i];
        EXPECT_TRUE(grid.contains(a)) << name;
        for (size_t j = i + 1; j < taken.size(); ++j)
            EXPECT_FALSE(a.intersects(taken[j].first)) << name << " / " << taken[j].second;
    }
}

// Each zoom step becomes its own test, named by its number.
INSTANTIATE_TEST_SUITE_P(Zoom, ZoomStep, ::testing::ValuesIn(kZoomSteps), [](const auto& info) {
    return std::to_string(info.param);
});

// The Overview's typical use: reset to Elf, Siła raised twice, Walka bronią
// taken to 2, each by mouse; PW and the physical sums follow on the release.
TEST_F(MainWindow, TypicalUse)
{
    // The chooser's row is set to Elf and accepted; the cast must find a RaceDialog.
    Answer = [](QDialog& dialog) {
        auto* frasa = qobject_cast<RaceDialog*>(&dialog);
        EXPECT_NE(frasa, nullptr);
        frasa->races()->setCurrentIndex(RowOf("Elf"));
        return static_cast<int>(QDialog::Accepted);
    };
    ClickButton("BitBtn1");
    // Only the chooser, object name Frasa, was opened by the reset button.
    EXPECT_EQ(Shown, std::vector<QString>{u"Frasa"_s});

    // The same operations on a bare sheet give the values to expect.
    Sheet expected;
    // The model gets its own AdditionalInfo and the same choice, Elf's row with the flag false, so
    // ResetCharacter starts from what the window used.
    AdditionalInfo info;
    RaceChoice elf{RowOf("Elf"), "Elf", false};
    ResetCharacter(expected, info, elf);
    // Compares twelve boxes with the model; spinner levels are ints, so they go through
    // std::to_string.
    const auto expectBoxes = [&] {
        for (const auto& [box, value] : std::initializer_list<std::pair<const char*, std::string>>{
                 {"TSila", std::to_string(expected.SSila.Position)},
                 {"TWalkabronia", std::to_string(expected.SWalkabronia.Position)},
                 {"EPozostalo", expected.EPozostalo.Text},
                 {"EUmiejetnosci", expected.EUmiejetnosci.Text},
                 {"EIloscU", expected.EIloscU.Text},
                 {"EPW", expected.EPW},
                 {"FD", expected.FD},
                 {"FB", expected.FB},
                 {"FW", expected.FW},
                 {"ERasa", expected.ERasa},
                 {"TZwinnosc", std::to_string(expected.SZwinnosc.Position)},
                 {"TOglada", std::to_string(expected.SOglada.Position)}})
            EXPECT_EQ(Text(box), Q(value)) << box;
    };
    expectBoxes();
    EXPECT_EQ(Text("ERasa"), u"Elf");
    EXPECT_EQ(Text("EPozostalo"), u"19");
    EXPECT_EQ(Text("EUmiejetnosci"), u"21");
    EXPECT_EQ(Text("EIloscU"), u"3");

    // A click is a press and a release, so the model replays UserStep then Release for each of the
    // two clicks; EPozostalo goes from 19 to 14.
    Click("SSila", Up, 2);
    for (int i = 0; i < 2; ++i) {
        expected.UserStep(&Sheet::SSila, Up);
        expected.Release(&Sheet::SSila);
    }
    EXPECT_EQ(Text("EPozostalo"), u"14"); // 2 and 3 points
    expectBoxes();

    // Captured before the skill steps so the release can be shown to change them.
    const QString pwBefore = Text("EPW");
    const QString fbBefore = Text("FB");
    for (int level = 1; level <= 2; ++level) {
        // Press and Release are separate here, unlike Click, so the state while the button is held
        // can be checked.
        Press("SWalkabronia", Up);
        expected.UserStep(&Sheet::SWalkabronia, Up);
        EXPECT_EQ(Text("TWalkabronia"), QString::number(level));
        EXPECT_EQ(Text("EIloscU"), Q(expected.EIloscU.Text));
        EXPECT_EQ(Text("EUmiejetnosci"), Q(expected.EUmiejetnosci.Text));
        if (level == 1) {
            // Held down: the step is counted, the statistics wait for the release.
            EXPECT_EQ(Text("EPW"), pwBefore);
            EXPECT_EQ(Text("FB"), fbBefore);
        }
        Release("SWalkabronia", Up);
        expected.Release(&Sheet::SWalkabronia);
        expectBoxes();
    }
    // From the start after the reset, 3 picks and 21 points, two levels leave 2 picks and 19
    // points.
    EXPECT_EQ(Text("EIloscU"), u"2");        // one pick
    EXPECT_EQ(Text("EUmiejetnosci"), u"19"); // then 2 points
    EXPECT_NE(Text("EPW"), pwBefore);
    EXPECT_NE(Text("FB"), fbBefore);
}

// key holds a Qt::Key as int and is cast back when sent; the strings are the expected box texts.
struct KeyCase {
    int key;
    int presses;
    const char16_t* level;     // the value box afterwards
    const char16_t* pozostalo; // EPozostalo afterwards
};

class KeyboardStep : public ProgramTest, public ::testing::WithParamInterface<KeyCase> {};

// Arrow keys step the spinner whose value box has the focus, and each key's
// release runs the release rule as a mouse release does, so PW and the
// other derived boxes follow at once.
TEST_P(KeyboardStep, StepsAndReleasesAsAClickDoes)
{
    const KeyCase& c = GetParam();
    // keyClick sends a press and a release, so each iteration is a full step followed by the
    // release rule.
    for (int i = 0; i < c.presses; ++i)
        QTest::keyClick(Find<ValueBox>("TKondycja"), static_cast<Qt::Key>(c.key));
    EXPECT_EQ(Text("TKondycja"), QString::fromUtf16(c.level));
    EXPECT_EQ(Text("EPozostalo"), QString::fromUtf16(c.pozostalo));
    Sheet expected;
    for (int i = 0; i < c.presses; ++i) {
        // Only Key_Up steps up; any other key replays as Down.
        expected.UserStep(&Sheet::SKondycja, c.key == Qt::Key_Up ? Up : Down);
        expected.Release(&Sheet::SKondycja);
    }
    EXPECT_EQ(Text("EPW"), Q(expected.EPW));
    EXPECT_EQ(Text("EZyw"), Q(expected.EZyw));
    // EZyw must differ from the fresh sheet's, proving the derived boxes were recomputed, not
    // merely left equal.
    EXPECT_NE(Text("EZyw"), Q(Sheet().EZyw));
    EXPECT_EQ(w.mainWindow->sheet(), expected);
}

// One press gives level 2 and 26 − 2 = 24 left; three give level 4 and 17; five stop at 4 and
// still show 17.
INSTANTIATE_TEST_SUITE_P(Keys, KeyboardStep,
                         ::testing::Values(KeyCase{Qt::Key_Up, 1, u"2", u"24"}, KeyCase{Qt::Key_Up, 3, u"4", u"17"},
                                           // No wrap: up at 4 stays at 4 and spends nothing.
                                           KeyCase{Qt::Key_Up, 5, u"4", u"17"}),
                         [](const auto& info) { return "Up" + std::to_string(info.param.presses); });

// A value box takes the focus for the arrow keys, but no typing, deleting or
// pasting changes the level; the copy keys give it out.
TEST_F(MainWindow, AValueBoxTakesNoTypingAndCopiesItsLevel)
{
    auto* box = Find<ValueBox>("TKondycja");
    // StrongFocus lets the box take the focus by tab and by click.
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    // With 4 in the clipboard, a paste that got through would show as a changed level.
    QGuiApplication::clipboard()->setText(u"4"_s);
    Type(box, u"3"_s);
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Backspace), QKeyCombination(Qt::Key_Delete),
                                       Qt::CTRL | Qt::Key_V, Qt::CTRL | Qt::Key_X})
        QTest::keyClick(box, keys.key(), keys.keyboardModifiers());
    // After typing, deleting, pasting and cutting the level is still the start value.
    EXPECT_EQ(box->text(), u"1");
    EXPECT_EQ(w.mainWindow->sheet(), Sheet());
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"1");

    // The context menu's only item copies the level too.
    QGuiApplication::clipboard()->clear();
    // sendEvent delivers the event at once; the test needs the menu to be open as the active popup
    // when it returns.
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, box->rect().center(), box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &menuAsked);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    menu->actions().front()->trigger();
    menu->close();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"1");
}

// Assistive technology reads a spinner's value box as a spin box and a
// derived value's box as a read-only text, each named by the caption drawn
// beside it, both lines of a two-line caption.
TEST_F(MainWindow, AValueBoxIsNamedByItsCaption)
{
    // One click up, so the value read out below is 2.
    Click("SKondycja", Up);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Find("TKondycja"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::SpinBox);
    EXPECT_EQ(box->text(QAccessible::Name), u"Kondycja");
    EXPECT_EQ(box->text(QAccessible::Value), u"2");
    // Both lines of a two-line caption are joined with a space.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Find("TCzytzruchuwarg"))->text(QAccessible::Name),
              u"Czytanie z ruchu warg");
    QAccessibleInterface* derived = QAccessible::queryAccessibleInterface(Find("EPW"));
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->role(), QAccessible::EditableText);
    EXPECT_TRUE(derived->state().readOnly);
    EXPECT_EQ(derived->text(QAccessible::Name), u"PW");
    EXPECT_EQ(derived->text(QAccessible::Value), Text("EPW"));
}

// Down below the minimum stays at 1, and EPozostalo back at 26 shows the step up was refunded in
// full.
TEST_F(MainWindow, KeyDownStepsDownAndStopsAtTheMinimum)
{
    auto* box = Find<ValueBox>("TKondycja");
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->text(), u"1");
    EXPECT_EQ(Text("EPozostalo"), u"26");
}

// Each listed spinner is clicked up clicks times; shown is the box's expected text then.
struct Overspend {
    const char* box;
    std::vector<const char*> spinners; // each clicked up this many times
    int clicks;
    const char16_t* shown;
};

class CounterBoxes : public ProgramTest, public ::testing::WithParamInterface<Overspend> {};

TEST_P(CounterBoxes, TurnRedWhileNegative)
{
    const Overspend& c = GetParam();
    auto* box = Find<ValueBox>(c.box);
    // Taken before any overspend, so it is the box's normal colour.
    const QColor normal = box->palette().color(QPalette::Text);
    const QColor red = w.mainWindow->view().OverspentColour();
    EXPECT_NE(normal, red);
    // A red, dark enough to read on the box.
    EXPECT_EQ(red.hslHue(), 0);
    EXPECT_GE(ContrastRatio(red, box->palette().color(QPalette::Base)), kTextContrast);
    // Every spinner gets the same number of clicks, e.g. three spinners three times each take
    // EPozostalo to −1.
    for (const char* spinner : c.spinners)
        Click(spinner, Up, c.clicks);
    EXPECT_EQ(box->text(), QString::fromUtf16(c.shown));
    EXPECT_EQ(box->palette().color(QPalette::Text), red);

    // Stepping back makes the count non-negative and the colour normal.
    Click(c.spinners.back(), Down, c.clicks);
    EXPECT_FALSE(box->text().startsWith(u'-'));
    EXPECT_EQ(box->palette().color(QPalette::Text), normal);
}

INSTANTIATE_TEST_SUITE_P(
    Budgets, CounterBoxes,
    ::testing::Values(Overspend{"EPozostalo", {"SKondycja", "SSila", "SZmysly"}, 3, u"-1"},
                      Overspend{"EIloscU", {"SPlywanie", "SWigor", "SGornictwo", "SEmpatia"}, 1, u"-1"},
                      Overspend{"EUmiejetnosci", {"SPlywanie", "SWigor", "SGornictwo"}, 4, u"-6"}),
    [](const auto& info) { return std::string(info.param.box); });

// Runs once for each named palette in kPalettes.
class OverspentRed : public ProgramTest, public ::testing::WithParamInterface<NamedPalette> {};

// An overspent counter stays red and reads at 4.5:1 at least against its
// box, in the light palette and in dark ones, also when the desktop changes
// the palette while the program runs.
TEST_P(OverspentRed, ReadsOnItsBoxInEveryPalette)
{
    w.mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.mainWindow.get()));
    // The counter is overspent before the palette changes, so the red must be recomputed for a
    // palette set while the program runs.
    for (const char* spinner : {"SKondycja", "SSila", "SZmysly"})
        Click(spinner, Up, 3);
    const PaletteWhile palette(GetParam().make());
    auto* box = Find<ValueBox>("EPozostalo");
    ASSERT_EQ(box->text(), u"-1");
    const QImage shot = box->grab().toImage();
    // A pixel near the right edge at half height is taken as the box's background and must be the
    // palette's Base.
    const QColor background = shot.pixelColor(box->width() - 4, box->height() / 2);
    EXPECT_EQ(background, QApplication::palette().color(QPalette::Base));
    const QColor red = box->palette().color(QPalette::Text);
    EXPECT_EQ(red.hslHue(), 0);
    // Saturation is on a 0–255 scale, so the red stays clearly red in dark palettes too.
    EXPECT_GE(red.hslSaturation(), 200);
    EXPECT_GE(ContrastRatio(red, background), kTextContrast);
    // The counters in budget keep the palette's own text colour.
    EXPECT_EQ(Find<ValueBox>("EUmiejetnosci")->palette().color(QPalette::Text),
              QApplication::palette().color(QPalette::Text));
}

INSTANTIATE_TEST_SUITE_P(Palettes, OverspentRed, ::testing::ValuesIn(kPalettes), [](const auto& info) {
    return std::string(info.param.name);
});

TEST_F(MainWindow, InnatePoolLabelsFollowTheSheet)
{
    // Row 0 again, the reset that shows the innate-pool labels.
    Answer = [](QDialog& dialog) {
        qobject_cast<RaceDialog*>(&dialog)->races()->setCurrentIndex(0);
        return static_cast<int>(QDialog::Accepted);
    };
    ClickButton("BitBtn1");
    EXPECT_TRUE(Find<QLabel>("Lplus")->isVisibleTo(w.mainWindow.get()));
    EXPECT_TRUE(Find<QLabel>("LPunc")->isVisibleTo(w.mainWindow.get()));
    EXPECT_EQ(Find<QLabel>("Lplus")->text(), u"+");
    EXPECT_EQ(Find<QLabel>("LPunc")->text(), u"5");
}

TEST_F(MainWindow, ProfessionBoxOnClickAndOnLeavingTheCheckBox)
{
    // Shown and active so the focus changes below produce focus events.
    w.mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.mainWindow.get()));
    auto* check = Find<QCheckBox>("CProfesja");
    auto* edit = Find<QLineEdit>("EProfesja");
    // A locked profession box looks like the button face.
    const QColor buttonFace = edit->palette().color(QPalette::Disabled, QPalette::Base);
    EXPECT_EQ(buttonFace, edit->palette().color(QPalette::Button));

    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(edit->isEnabled());
    QTest::keyClicks(edit, u"Kowal"_s);
    EXPECT_EQ(w.mainWindow->sheet().EProfesja, "Kowal");

    // Unticking locks the box again but leaves its text.
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->text(), u"Kowal"); // the text stays

    // Ticked without a click: the rule runs when the focus leaves the box.
    check->setFocus();
    // Ticking without a click does not unlock yet; the focus moving to Eimie does.
    check->setChecked(true);
    EXPECT_FALSE(edit->isEnabled());
    Find<QLineEdit>("Eimie")->setFocus();
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(w.mainWindow->sheet().CProfesja);
}

TEST_F(MainWindow, ChooserCancelledChangesNothingAndKeepsTheRow)
{
    // Selecting all first makes the typed name replace Anonim.
    Find<QLineEdit>("Eimie")->selectAll();
    QTest::keyClicks(Find<QLineEdit>("Eimie"), u"Jan"_s);
    Click("SSila", Up);
    const QString before[] = {Text("Eimie"), Text("TSila"), Text("ERasa"), Text("EPozostalo")};
    // The chooser is moved to Elf and then cancelled; nothing may change but the chooser's row.
    Answer = [](QDialog& dialog) {
        qobject_cast<RaceDialog*>(&dialog)->races()->setCurrentIndex(RowOf("Elf"));
        return static_cast<int>(QDialog::Rejected);
    };
    ClickButton("BitBtn1");
    const QString after[] = {Text("Eimie"), Text("TSila"), Text("ERasa"), Text("EPozostalo")};
    // std::equal compares the four texts pairwise, in order.
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
    EXPECT_EQ(w.mainWindow->raceDialog().races()->currentIndex(), RowOf("Elf"));

    // A later OK without a new choice applies the row left selected.
    Answer = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
    // Accepting without a new choice applies the Elf row kept from the cancelled run: Siła back to
    // 1, the name kept.
    ClickButton("BitBtn1");
    EXPECT_EQ(Text("ERasa"), u"Elf");
    EXPECT_EQ(Text("TSila"), u"1");
    EXPECT_EQ(Text("Eimie"), u"Jan"); // the name survives the reset
    EXPECT_EQ(w.mainWindow->raceDialog().races()->currentIndex(), RowOf("Elf"));
}

// what names the test case; choose does to the chooser whatever leaves it with no template row.
struct NoRowCase {
    const char* what;
    std::function<void(RaceDialog&)> choose;
};

class ChooserWithoutRow : public ProgramTest, public ::testing::WithParamInterface<NoRowCase> {};

// No template row chosen: the pure character, and the chooser goes back to
// "Czysta postać" with no row selected.
TEST_P(ChooserWithoutRow, GivesThePureCharacter)
{
    Click("SKondycja", Up);
    // The lambda captures nothing; GetParam() is static in googletest's parameter interface, so it
    // can be called here.
    Answer = [](QDialog& dialog) {
        auto& frasa = *qobject_cast<RaceDialog*>(&dialog);
        GetParam().choose(frasa);
        return static_cast<int>(QDialog::Accepted);
    };
    ClickButton("BitBtn1");
    EXPECT_EQ(Text("ERasa"), u"Czysta postać");
    // The earlier Kondycja step is undone by the reset: level 1, 26 points left.
    EXPECT_EQ(Text("TKondycja"), u"1");
    EXPECT_EQ(Text("EPozostalo"), u"26");
    EXPECT_EQ(w.mainWindow->raceDialog().races()->currentIndex(), -1);
    EXPECT_EQ(w.mainWindow->raceDialog().races()->currentText(), u"Czysta postać");
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ChooserWithoutRow,
    ::testing::Values(NoRowCase{"Untouched", [](RaceDialog&) {}},
                      NoRowCase{"RowCzystaPostac", [](RaceDialog& f) { f.races()->setCurrentIndex(kRaceRows - 1); }},
                      NoRowCase{"TypedText",
                                [](RaceDialog& f) {
                                    // Typing over the chosen row leaves currentIndex at −1 even
                                    // when the typed text matches a row's name.
                                    f.races()->setCurrentIndex(RowOf("Elf"));
                                    f.races()->lineEdit()->selectAll();
                                    QTest::keyClicks(f.races()->lineEdit(), u"Elf"_s);
                                    EXPECT_EQ(f.races()->currentIndex(), -1);
                                    EXPECT_EQ(f.races()->currentText(), u"Elf");
                                }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(MainWindow, ChooserAllowsLevelsAboveFour)
{
    // With levels above four allowed, nine clicks reach level 9, and the box stays ticked for
    // later resets.
    Answer = [](QDialog& dialog) {
        qobject_cast<RaceDialog*>(&dialog)->allowAboveFour()->setChecked(true);
        return static_cast<int>(QDialog::Accepted);
    };
    ClickButton("BitBtn1");
    Click("SKondycja", Up, 9);
    EXPECT_EQ(Text("TKondycja"), u"9");
    EXPECT_TRUE(w.mainWindow->raceDialog().allowAboveFour()->isChecked());
}

TEST_F(MainWindow, InfoWindowKeepsItsContentsAndTheResetClearsThem)
{
    // The memo is filled only when empty, so the second opening leaves it as it was; Rejected is
    // what the window's close button gives, and the contents are kept all the same.
    Answer = [](QDialog& dialog) {
        auto& info = *qobject_cast<NotesDialog*>(&dialog);
        if (info.memo()->toPlainText().isEmpty()) {
            QTest::keyClicks(info.memo(), u"pierwsza"_s);
            QTest::keyClick(info.memo(), Qt::Key_Return);
            QTest::keyClicks(info.memo(), u"druga"_s);
            QTest::keyClick(info.memo(), Qt::Key_Return);
            QTest::keyClicks(info.memo(), u"trzecia"_s);
            info.includeInReport()->setChecked(true);
        }
        return static_cast<int>(QDialog::Rejected); // the close button
    };
    ClickButton("Binfo");
    // Three memo lines and the include-in-report flag set.
    const AdditionalInfo three{{"pierwsza", "druga", "trzecia"}, true};
    EXPECT_EQ(w.mainWindow->info(), three);
    ClickButton("Binfo");
    EXPECT_EQ(w.mainWindow->notesDialog().Info(), three);
    EXPECT_EQ(w.mainWindow->info(), three);
    // Both openings are recorded under the notes window's name.
    EXPECT_EQ((Shown), (std::vector<QString>{u"FInfo"_s, u"FInfo"_s}));

    Answer = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
    // A reset through the chooser empties the memo and unticks the report box.
    ClickButton("BitBtn1");
    EXPECT_TRUE(w.mainWindow->notesDialog().memo()->toPlainText().isEmpty());
    EXPECT_FALSE(w.mainWindow->notesDialog().includeInReport()->isChecked());
}

TEST_F(MainWindow, AboutWindowOpensModally)
{
    ClickButton("Boprog");
    EXPECT_EQ(Shown, std::vector<QString>{u"Foprog"_s});
}

// member points at the Sheet string that mirrors the named box.
struct TypedBox {
    const char* name;
    std::string Sheet::*member;
};

class Cp1250Edits : public ProgramTest, public ::testing::WithParamInterface<TypedBox> {};

// What the user sees is what the file holds: a character Windows-1250 cannot
// hold turns into "?" as it is typed or pasted.
TEST_P(Cp1250Edits, ReplaceWhatTheCodePageCannotHold)
{
    // Clicking the profession check box unlocks EProfesja, so every listed box accepts typing.
    ClickButton("CProfesja"); // unlocks EProfesja
    auto* edit = Find<QLineEdit>(GetParam().name);
    edit->selectAll();
    // Ł, ó, ź and € are kept; the snowman becomes ?.
    Type(edit, u"Łódź€ ☃"_s);
    EXPECT_EQ(edit->text(), u"Łódź€ ?");
    // insert() enters text the way a paste does; the emoji and Ω become ?, while ß is kept.
    edit->insert(u" 😀ß Ω"_s); // as a paste does
    EXPECT_EQ(edit->text(), u"Łódź€ ? ?ß ?");
    // The model holds exactly what the box shows.
    EXPECT_EQ(Q(w.mainWindow->sheet().*GetParam().member), edit->text());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, Cp1250Edits,
    ::testing::Values(TypedBox{"Eimie", &Sheet::Eimie}, TypedBox{"ERasa", &Sheet::ERasa},
                      TypedBox{"EProfesja", &Sheet::EProfesja}, TypedBox{"EWiedza1", &Sheet::EWiedza1},
                      TypedBox{"EWlasna4", &Sheet::EWlasna4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, MemoReplacesWhatTheCodePageCannotHold)
{
    // The memo is filled without opening the notes window.
    QPlainTextEdit* memo = w.mainWindow->notesDialog().memo();
    Type(memo, u"Zażółć ☃"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    memo->insertPlainText(u"😀 gęślą\njaźń ✓"_s);
    EXPECT_EQ(memo->toPlainText(), u"Zażółć ?\n? gęślą\njaźń ?");
    // Info() splits the memo into one entry per line, each filtered like the text.
    EXPECT_EQ(w.mainWindow->notesDialog().Info().MInfo, (zelmor::Memo{"Zażółć ?", "? gęślą", "jaźń ?"}));
}

} // namespace
} // namespace zelmor::test
