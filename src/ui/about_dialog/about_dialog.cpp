#include "ui/about_dialog/about_dialog.h"

#include "version.h"

#include "ui/common/look.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

namespace zelmor {

namespace {

// The labels of the window, by name: position, text, and the link a click
// opens (empty for plain labels).
struct Caption {
    const char* name;
    int x, y;
    const char16_t* text;
    bool bold;
    QUrl (*link)();
};

const Caption kCaptions[] = {
    {"Label1", 78, 11, u"Program", false, nullptr},
    {"Label2", 24, 35, u"Tarvin: Mirolta", true, nullptr},
    {"Label3", 46, 51, u"Zelmor", true, nullptr},
    {"Label7", 67, 70, u"Wersja: ", false, nullptr}, // followed by the version
    {"Label4", 83, 104, u"Autor:", false, nullptr},
    {"Label5", 51, 116, u"Zespół Zelmora", true, nullptr},
    {"Label6", 69, 131, u"autor@example.org", false, &AboutDialog::MailAddress},
    {"Label8", 79, 168, u"WWW", true, nullptr},
    {"Label9", 43, 184, u"Strona programu", false, &AboutDialog::FirstSite},
    {"Label10", 65, 204, u"Strona gry", false, &AboutDialog::SecondSite},
};

const char16_t* const kMemoLines[] = {
    u"Program", u"", u"Tarvin: Mirolta", u"Zelmor", u"", u"jest programem typu", u"freeware.", u"",
};

} // namespace

LinkLabel::LinkLabel(const QString& text, QUrl target, QWidget* parent)
    : QLabel(text, parent), target_(std::move(target))
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    setPalette(pal);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked(target_);
}

QUrl AboutDialog::MailAddress() { return QUrl(QStringLiteral("mailto:autor@example.org")); }
QUrl AboutDialog::FirstSite() { return QUrl(QStringLiteral("https://example.org")); }
QUrl AboutDialog::SecondSite() { return QUrl(QStringLiteral("https://example.net")); }

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint),
      OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      okButton_(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("Foprog"));
    setWindowTitle(QStringLiteral("O programie"));
    setFont(SheetFont());
    setFixedSize(414, 236);

    for (const Caption& c : kCaptions) {
        QString text = QString::fromUtf16(c.text);
        if (qstrcmp(c.name, "Label7") == 0)
            text += QString::fromLatin1(kVersion);
        QLabel* label = c.link ? new LinkLabel(text, c.link(), this) : new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(c.name));
        if (c.bold)
            label->setFont(SheetFont(true));
        label->move(c.x, c.y);
        label->adjustSize();
        if (auto* link = qobject_cast<LinkLabel*>(label))
            connect(link, &LinkLabel::clicked, this, [this](const QUrl& url) { OpenUrl(url); });
    }

    auto* memo = new QTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(192, 8, 217, 185);
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::NoTextInteraction);
    memo->viewport()->setCursor(Qt::ArrowCursor);
    QPalette pal = memo->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    memo->setPalette(pal);
    for (const char16_t* line : kMemoLines) {
        memo->append(QString::fromUtf16(line));
        memo->setAlignment(Qt::AlignHCenter);
    }

    okButton_->setObjectName(QStringLiteral("BitBtn1"));
    okButton_->setGeometry(264, 204, 75, 25);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace zelmor
