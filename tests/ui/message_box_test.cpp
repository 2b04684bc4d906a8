// The program's message boxes: wide enough for the window manager to show
// their whole title beside the window's icon and buttons, and with the
// program's icon even before the application has one.
#include "program_test.h"
#include "ui/common/look.h"
#include "ui/program_icon.h"

#include <QFontDatabase>
#include <QMessageBox>
#include <QTemporaryDir>

namespace zelmor::test {
namespace {

using namespace Qt::StringLiterals;

QImage IconImage(const QIcon& icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); }

struct ShownBox {
    QString text;
    QSize size;
    QImage icon;
};

class MessageBoxes : public ProgramTest {
protected:
    MessageBoxes()
    {
        Answer = [this](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            EXPECT_NE(box, nullptr) << dialog.objectName().toStdString();
            if (!box)
                return static_cast<int>(QDialog::Rejected);
            box->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
            Boxes.push_back({box->text(), box->size(), IconImage(box->windowIcon())});
            box->hide();
            return static_cast<int>(QMessageBox::Ok);
        };
    }

    QTemporaryDir dir;
    std::vector<ShownBox> Boxes;
};

TEST_F(MessageBoxes, ShowTheWholeTitleAndTheProgramsIcon)
{
    QApplication::setWindowIcon(QIcon()); // as before the main window's first paint
    w.mainWindow->LoadFile(dir.filePath(u"brak.tmr"_s));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].text, u"File not found.");
    // The title in a bold title font, with room for the window's icon and
    // three buttons of at least two lines' height each.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics title(font);
    EXPECT_GE(Boxes[0].size.width(), title.horizontalAdvance(ApplicationTitle()) + 8 * title.height());
    EXPECT_EQ(Boxes[0].icon, IconImage(ProgramIcon()));
}

} // namespace
} // namespace zelmor::test
