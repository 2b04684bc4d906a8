#include "palettes.h"
#include "program_test.h"
#include "io/cp1250.h"
#include "model/race.h"
#include "ui/program_icon.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <string>
#include <utility>

namespace zelmor::test {
namespace {

using namespace Qt::StringLiterals;

struct WindowCase {
    const char* name;
    const char16_t* title;
    QSize size;
};

class SmallWindow : public ProgramTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    QDialog* Window() const
    {
        MainWindow& m = *w.mainWindow;
        for (QDialog* d : std::initializer_list<QDialog*>{&m.aboutDialog(), &m.raceDialog(), &m.notesDialog()})
            if (d->objectName() == QString::fromLatin1(GetParam().name))
                return d;
        return nullptr;
    }
};

TEST_P(SmallWindow, HasItsCaptionAndFixedSizeAndStartsHidden)
{
    QDialog* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf16(GetParam().title));
    EXPECT_EQ(window->minimumSize(), GetParam().size);
    EXPECT_EQ(window->maximumSize(), GetParam().size);
    EXPECT_FALSE(window->isVisible());
}

TEST_P(SmallWindow, ItsOkButtonClosesItWithOk)
{
    QDialog* window = Window();
    window->show();
    auto buttons = window->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), u"OK");
    QTest::mouseClick(buttons.front(), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SmallWindow,
    ::testing::Values(WindowCase{"Foprog", u"O programie", {414, 236}}, WindowCase{"Frasa", u"Wybór Rasy", {298, 160}},
                      WindowCase{"FInfo", u"Dodatkowe Informacje", {325, 227}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RaceChooser, ListsTheFourteenRowsWithNoRowSelected)
{
    RaceDialog frasa;
    QComboBox* wrasy = frasa.races();
    EXPECT_EQ(wrasy->objectName(), u"wrasy");
    EXPECT_TRUE(wrasy->isEditable());
    EXPECT_EQ(wrasy->completer(), nullptr);
    ASSERT_EQ(wrasy->count(), kRaceRows);
    for (int i = 0; i < kRaceRows; ++i)
        EXPECT_EQ(wrasy->itemText(i).toStdString(), RaceRows()[static_cast<size_t>(i)]);
    EXPECT_EQ(wrasy->currentIndex(), -1);
    EXPECT_EQ(wrasy->currentText(), u"Czysta postać");
    EXPECT_EQ(frasa.allowAboveFour()->text(), u"Zezwalaj na wartości powyżej 4");
    EXPECT_FALSE(frasa.allowAboveFour()->isChecked());
    EXPECT_EQ(frasa.findChild<QLabel*>(u"Label1"_s)->text(), u"Wybierz rasę swojego bohatera");
}

TEST(RaceChooser, TypingLeavesNoRowSelectedAndEnterPicksNone)
{
    RaceDialog frasa;
    frasa.races()->setCurrentIndex(3);
    frasa.races()->lineEdit()->selectAll();
    QTest::keyClicks(frasa.races()->lineEdit(), QString::fromUtf8(RaceRows()[5].data()));
    EXPECT_EQ(frasa.races()->currentIndex(), -1);
    QTest::keyClick(frasa.races()->lineEdit(), Qt::Key_Return);
    emit frasa.races()->lineEdit()->editingFinished(); // as leaving the box does
    const RaceChoice choice = frasa.Choice();
    EXPECT_EQ(choice.ItemIndex, -1);
    EXPECT_EQ(choice.Text, RaceRows()[5]);
}

TEST(RaceChooser, ChoiceRoundTrips)
{
    RaceDialog frasa;
    for (const RaceChoice& c : {RaceChoice{2, std::string(RaceRows()[2]), true}, RaceChoice{-1, "Czysta postać", false},
                                RaceChoice{-1, "Ork?", true}}) {
        frasa.SetChoice(c);
        const RaceChoice back = frasa.Choice();
        EXPECT_EQ(back.ItemIndex, c.ItemIndex);
        EXPECT_EQ(back.Text, c.Text);
        EXPECT_EQ(back.CZezwalaj, c.CZezwalaj);
    }
}

struct MemoCase {
    const char16_t* text;
    zelmor::Memo lines;
};

class Memo : public ::testing::TestWithParam<MemoCase> {};

// Hard lines: a final line break adds no line, and lines written back into
// the memo come out whole, empty last lines included.
TEST_P(Memo, TextAndLines)
{
    EXPECT_EQ(MemoLines(QString::fromUtf16(GetParam().text)), GetParam().lines);
    EXPECT_EQ(MemoLines(MemoText(GetParam().lines)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Memo,
    ::testing::Values(MemoCase{u"", {}}, MemoCase{u"a", {"a"}}, MemoCase{u"a\n", {"a"}}, MemoCase{u"\n", {""}},
                      MemoCase{u"a\n\n", {"a", ""}}, MemoCase{u"Łuk\n\nmiecz", {"Łuk", "", "miecz"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(InfoWindow, MemoDoesNotWrapAndStartsEmpty)
{
    NotesDialog finfo;
    EXPECT_EQ(finfo.memo()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(finfo.memo()->geometry(), QRect(0, 0, 325, 177));
    EXPECT_EQ(finfo.includeInReport()->text(), u"Dołącz do pliku/wydruku");
    EXPECT_EQ(finfo.Info(), AdditionalInfo{});
    const AdditionalInfo notes{{"jeden", "", "trzy"}, true};
    finfo.SetInfo(notes);
    EXPECT_EQ(finfo.Info(), notes);
}

// The memo is named for assistive technology, and the tab keys leave it as
// they leave a one-line box, forwards or back, with Ctrl too: no key puts a
// tab into the notes. Notes loaded with tabs keep them.
struct TabCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* focused; // where the focus goes
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class MemoTab : public ::testing::TestWithParam<TabCase> {};

TEST_P(MemoTab, LeavesTheMemoAndTypesNoTab)
{
    NotesDialog finfo;
    const AdditionalInfo loaded{{"Łuk\tmiecz", "\tsztylet"}, false};
    finfo.SetInfo(loaded);
    finfo.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finfo));
    QPlainTextEdit* memo = finfo.memo();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(memo)->text(QAccessible::Name), u"Dodatkowe informacje");
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    ASSERT_EQ(QApplication::focusWidget(), memo);
    QTest::keyClick(memo, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(GetParam().focused));
    EXPECT_EQ(finfo.Info(), loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MemoTab,
    ::testing::Values(TabCase{"Tab", Qt::Key_Tab, Qt::NoModifier, "CDolacz"},
                      TabCase{"ShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, "Button1"},
                      TabCase{"CtrlTab", Qt::Key_Tab, Qt::ControlModifier, "CDolacz"},
                      TabCase{"CtrlShiftTab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Button1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A line longer than the memo is wide brings no horizontal bar and stays one
// line; many lines bring the vertical bar into use.
TEST(InfoWindow, MemoScrollsOnlyVertically)
{
    NotesDialog finfo;
    QPlainTextEdit* memo = finfo.memo();
    memo->setPlainText(QString(400, u'w') + QString(30, u'\n'));
    finfo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finfo));
    QCoreApplication::processEvents();
    EXPECT_GT(memo->horizontalScrollBar()->maximum(), 0); // the line is wider than the memo
    EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
    EXPECT_EQ(memo->document()->firstBlock().lineCount(), 1);
    EXPECT_TRUE(memo->verticalScrollBar()->isVisible());
    EXPECT_GT(memo->verticalScrollBar()->maximum(), 0);
}

// Which of the memo's lines keep their shaped glyphs between paints: the
// long ones, however they came to be, and no others.
struct ShapedCase {
    const char* name;
    zelmor::Memo lines;
    std::function<void(QPlainTextEdit&)> edit;
    std::vector<bool> kept; // each block's, the empty one after the last line break included
};

void PrintTo(const ShapedCase& c, std::ostream* out) { *out << c.name; }

class MemoLongLines : public ::testing::TestWithParam<ShapedCase> {};

TEST_P(MemoLongLines, KeepTheirGlyphs)
{
    NotesDialog finfo;
    finfo.SetInfo({GetParam().lines, false});
    finfo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finfo));
    QPlainTextEdit& memo = *finfo.memo();
    GetParam().edit(memo);
    QCoreApplication::processEvents();
    std::vector<bool> kept;
    for (QTextBlock block = memo.document()->firstBlock(); block.isValid(); block = block.next())
        kept.push_back(block.layout()->cacheEnabled());
    EXPECT_EQ(kept, GetParam().kept);
}

const std::string kLong(NotesDialog::kLongLine + 1, 'x');
const std::string kHalf(NotesDialog::kLongLine / 2 + 1, 'x');

// Moves the memo's cursor to a character of a line.
void PutCursor(QPlainTextEdit& memo, int line, int column)
{
    QTextCursor cursor(memo.document()->findBlockByNumber(line));
    cursor.setPosition(cursor.position() + column);
    memo.setTextCursor(cursor);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MemoLongLines,
    ::testing::Values(
        ShapedCase{"Loaded", {kLong, "krótka"}, [](QPlainTextEdit&) {}, {true, false, false}},
        ShapedCase{"AtTheLimit", {std::string(NotesDialog::kLongLine, 'x')}, [](QPlainTextEdit&) {}, {false, false}},
        ShapedCase{"Typed",
                   {"a"},
                   [](QPlainTextEdit& memo) {
                       PutCursor(memo, 0, 1);
                       Type(&memo, QString(NotesDialog::kLongLine, u'y'));
                   },
                   {true, false}},
        ShapedCase{
            "Pasted", {}, [](QPlainTextEdit& memo) { memo.insertPlainText(QString::fromStdString(kLong)); }, {true}},
        ShapedCase{"Joined",
                   {kHalf, kHalf},
                   [](QPlainTextEdit& memo) {
                       PutCursor(memo, 0, static_cast<int>(kHalf.size()));
                       QTest::keyClick(&memo, Qt::Key_Delete);
                   },
                   {true, false}},
        ShapedCase{"Split",
                   {kLong + kLong},
                   [](QPlainTextEdit& memo) {
                       PutCursor(memo, 0, static_cast<int>(kLong.size()));
                       QTest::keyClick(&memo, Qt::Key_Return);
                   },
                   {true, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every character the memo can hold is drawn in the memo's own font as it
// would be with the system's other fonts to help.
TEST(InfoWindow, MemoDrawsEveryCharacterItCanHold)
{
    zelmor::Memo lines;
    std::string line;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '\n' && byte != '\r')
            line += FromCp1250(QByteArray(1, static_cast<char>(byte)));
        if (byte % 32 == 0)
            lines.push_back(std::exchange(line, {}));
    }
    NotesDialog finfo;
    finfo.SetInfo({lines, false});
    finfo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finfo));
    QPlainTextEdit* memo = finfo.memo();
    const QImage alone = memo->viewport()->grab().toImage();
    QFont helped = memo->font();
    helped.setStyleStrategy(QFont::PreferDefault);
    memo->setFont(helped);
    EXPECT_EQ(memo->viewport()->grab().toImage(), alone);
}

// Many lines, each its own, so that their order shows.
zelmor::Memo NumberedLines(int count)
{
    zelmor::Memo lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("linia " + std::to_string(i));
    return lines;
}

// Long notes: the window shows their start at once and takes the rest in
// while it stays live; until the memo holds them all it is read-only and the
// notes are the ones given. Then the memo is as if given them whole: editable,
// nothing to undo, the cursor at the start.
TEST(InfoWindow, LongNotesArriveWhileTheWindowIsOpen)
{
    const AdditionalInfo notes{NumberedLines(30000), true};
    NotesDialog finfo;
    auto* memo = finfo.findChild<QPlainTextEdit*>(u"MInfo"_s);
    finfo.SetInfo(notes);
    finfo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finfo));
    ASSERT_TRUE(finfo.Filling());
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_LT(memo->blockCount(), 30000);
    EXPECT_EQ(memo->document()->firstBlock().text(), u"linia 0");
    QTest::keyClicks(memo, u"x"_s);
    EXPECT_EQ(finfo.Info(), notes);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !finfo.Filling(); }, 120000));
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_EQ(finfo.Info(), notes);
    EXPECT_FALSE(memo->document()->isUndoAvailable());
    EXPECT_EQ(memo->textCursor().position(), 0);
    QTest::keyClicks(memo, u"x"_s);
    EXPECT_EQ(finfo.Info().MInfo.front(), "xlinia 0");
    memo->undo();
    EXPECT_EQ(finfo.Info(), notes);
}

// Notes given while earlier ones are still arriving take their place.
TEST(InfoWindow, NewNotesReplaceOnesStillArriving)
{
    NotesDialog finfo;
    finfo.SetInfo({NumberedLines(30000), false});
    finfo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finfo));
    ASSERT_TRUE(finfo.Filling());
    const AdditionalInfo shorter{{"krótko"}, false};
    finfo.SetInfo(shorter);
    EXPECT_FALSE(finfo.Filling());
    QCoreApplication::processEvents();
    auto* memo = finfo.findChild<QPlainTextEdit*>(u"MInfo"_s);
    EXPECT_EQ(memo->toPlainText(), u"krótko\n");
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_EQ(finfo.Info(), shorter);
}

// The program's icon on all four windows, at every size of the installed
// icon files: the emblem of the sheet, drawn at that size.
TEST(ProgramIcon, EveryWindowCarriesTheEmblem)
{
    Windows w;
    MainWindow& m = *w.mainWindow;
    for (QWidget* window : std::initializer_list<QWidget*>{&m, &m.aboutDialog(), &m.raceDialog(), &m.notesDialog()}) {
        const QIcon icon = window->windowIcon();
        ASSERT_FALSE(icon.isNull()) << window->objectName().toStdString();
        for (const int side : kIconSizes) {
            EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side))) << side;
            QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            QPainter p(&drawn);
            PaintProgramIcon(p, drawn.rect());
            p.end();
            const QImage shown = icon.pixmap(side, side).toImage().convertToFormat(drawn.format());
            EXPECT_EQ(shown, drawn) << side;
            // Transparent corners, the shield in the middle.
            EXPECT_EQ(drawn.pixelColor(0, 0).alpha(), 0);
            EXPECT_GT(drawn.pixelColor(side / 2, side / 2).alpha(), 0);
        }
    }
}

// As the program starts: the main window alone, its icon drawn after its
// first paint; each small window is made, hidden, when its button first runs.
TEST(ProgramStart, TheSmallWindowsAreMadeOnFirstUse)
{
    QApplication::setWindowIcon(QIcon());
    Windows w(Windows::Icon::AfterFirstPaint);
    MainWindow& m = *w.mainWindow;
    EXPECT_TRUE(m.findChildren<QDialog*>().isEmpty());
    EXPECT_TRUE(m.windowIcon().isNull());
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m.windowIcon().isNull(); }));
    EXPECT_TRUE(m.findChildren<QDialog*>().isEmpty());
    std::vector<QDialog*> shown;
    m.Exec = [&](QDialog& dialog) {
        shown.push_back(&dialog);
        EXPECT_FALSE(dialog.windowIcon().isNull()) << dialog.objectName().toStdString();
        return static_cast<int>(QDialog::Rejected);
    };
    for (const char* button : {"Boprog", "Binfo", "Boprog"})
        QTest::mouseClick(m.findChild<QWidget*>(QString::fromLatin1(button)), Qt::LeftButton);
    EXPECT_EQ(shown, (std::vector<QDialog*>{&m.aboutDialog(), &m.notesDialog(), &m.aboutDialog()}));
    EXPECT_FALSE(m.notesDialog().isVisible());
}

TEST(AboutWindow, ShowsTheVersionAndTheFreewareNote)
{
    AboutDialog about;
    EXPECT_EQ(about.findChild<QLabel*>(u"Label7"_s)->text(), u"Wersja: 1.42");
    EXPECT_EQ(about.findChild<QLabel*>(u"Label2"_s)->text(), u"Tarvin: Mirolta");
    EXPECT_TRUE(about.findChild<QLabel*>(u"Label3"_s)->font().bold());
    EXPECT_EQ(about.findChild<QTextEdit*>(u"Memo1"_s)->toPlainText(),
              u"Program\n\nTarvin: Mirolta\nZelmor\n\njest programem typu\nfreeware.\n");
}

struct LinkCase {
    const char* label;
    const char* url;
};

class AboutLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(AboutLink, OpensItsAddressAndLeavesTheWindowOpen)
{
    AboutDialog about;
    std::vector<QUrl> opened;
    about.OpenUrl = [&](const QUrl& url) { opened.push_back(url); };
    about.show();
    auto* label = about.findChild<QLabel*>(QString::fromLatin1(GetParam().label));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl(QString::fromLatin1(GetParam().url))});
    EXPECT_TRUE(about.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Links, AboutLink,
    ::testing::Values(LinkCase{"Label6", "mailto:autor@example.org"}, LinkCase{"Label9", "https://example.org"},
                      LinkCase{"Label10", "https://example.net"}),
    [](const auto& info) { return std::string(info.param.label); });

// The links by keyboard: Tab reaches each, and Return, keypad Enter and
// Space open its address through the same path a click takes; the window
// stays open. Assistive technology reads each as a link that it can press.
TEST_P(AboutLink, OpensByKeyboardAndReadsAsALink)
{
    Windows w;
    AboutDialog& about = w.mainWindow->aboutDialog();
    std::vector<QUrl> opened;
    about.OpenUrl = [&](const QUrl& url) { opened.push_back(url); };
    about.show();
    about.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &about; }));
    auto* label = about.findChild<LinkLabel*>(QString::fromLatin1(GetParam().label));
    ASSERT_NE(label, nullptr);
    const QUrl url(QString::fromLatin1(GetParam().url));

    for (int tabs = 0; tabs < 10 && QApplication::focusWidget() != label; ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), label);
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Return), Qt::KeypadModifier | Qt::Key_Enter, QKeyCombination(Qt::Key_Space)})
        QTest::keyClick(label, key.key(), key.keyboardModifiers());
    EXPECT_EQ(opened, (std::vector<QUrl>{url, url, url}));
    EXPECT_TRUE(about.isVisible());

    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), label->text());
    EXPECT_TRUE(link->state().focusable);
    QAccessibleActionInterface* actions = link->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened.back(), url);
}

// The focused link shows a frame in its margin; its text stands where the
// plain label's would.
TEST(AboutWindow, AFocusedLinkShowsAFrameAroundItsText)
{
    AboutDialog about;
    about.show();
    about.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &about; }));
    auto* label = about.findChild<LinkLabel*>(u"Label9"_s);
    EXPECT_EQ(label->pos() + QPoint(LinkLabel::kFocusMargin, LinkLabel::kFocusMargin), QPoint(43, 184));
    about.okButton()->setFocus();
    const QImage plain = label->grab().toImage();
    label->setFocus();
    const QImage framed = label->grab().toImage();
    const QRect text = label->contentsRect();
    EXPECT_EQ(framed.copy(text), plain.copy(text));
    const QColor window = about.palette().color(QPalette::Window);
    for (const QPoint at : {QPoint(0, 0), QPoint(1, 1), QPoint(label->width() - 2, label->height() / 2),
                            QPoint(label->width() / 2, label->height() - 1)}) {
        EXPECT_EQ(plain.pixelColor(at), window);
        EXPECT_GE(ContrastRatio(framed.pixelColor(at), window), kMarkContrast) << at.x() << "," << at.y();
    }
}

class AboutPalette : public ::testing::TestWithParam<NamedPalette> {};

// In a light and in dark palettes the links read at 4.5:1 at least against
// the window, in the palette's own link colour where that already does.
TEST_P(AboutPalette, LinksReadAgainstTheWindow)
{
    const PaletteWhile palette(GetParam().make());
    AboutDialog about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QImage shot = about.grab().toImage();
    const QColor link = QApplication::palette().color(QPalette::Link);
    for (const char* name : {"Label6", "Label9", "Label10"}) {
        auto* label = about.findChild<LinkLabel*>(QString::fromLatin1(name));
        const QColor background = shot.pixelColor(label->geometry().topLeft());
        EXPECT_EQ(background, about.palette().color(QPalette::Window)) << name;
        const QColor text = label->palette().color(QPalette::WindowText);
        EXPECT_GE(ContrastRatio(text, background), kTextContrast) << name;
        EXPECT_GE(MostContrast(shot, label->geometry(), background), kTextContrast) << name;
        if (ContrastRatio(link, background) >= kTextContrast)
            EXPECT_EQ(text, link) << name;
        else
            EXPECT_NEAR(text.hslHue(), link.hslHue(), 2) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, AboutPalette, ::testing::ValuesIn(kPalettes), [](const auto& info) {
    return std::string(info.param.name);
});

} // namespace
} // namespace zelmor::test
