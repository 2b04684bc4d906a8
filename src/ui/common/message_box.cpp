#include "ui/common/message_box.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QSpacerItem>

namespace zelmor {

void FitMessageBox(QMessageBox& box, const QIcon& icon)
{
    box.setWindowIcon(icon);
    // The title in the title bar's font, bold as most window managers draw
    // it, beside the window's icon and its buttons, some ten lines of that
    // font wide together.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics title(font);
    const int width = title.horizontalAdvance(box.windowTitle()) + 10 * title.height();
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    Q_ASSERT(grid);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace zelmor
