#include "ui/about_dialog/about_dialog.h"

#include "version.h"
#include "ui/common/contrast.h"
#include "ui/common/look.h"

#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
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

// A link label as assistive technology reads it: a link named by its text,
// whose press action opens it as a click does.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return link().text();
        if (t == QAccessible::Description)
            return link().target().toString();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            link().Activate();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction())
            return {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    LinkLabel& link() const { return *static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* MakeLinkInterface(const QString& className, QObject* object)
{
    if (className != QLatin1StringView(LinkLabel::staticMetaObject.className()))
        return nullptr;
    return new LinkAccessible(static_cast<LinkLabel*>(object));
}

} // namespace

LinkLabel::LinkLabel(const QString& text, QUrl target, QWidget* parent)
    : QLabel(text, parent), target_(std::move(target))
{
    static const bool factory = [] {
        QAccessible::installFactory(&MakeLinkInterface);
        return true;
    }();
    Q_UNUSED(factory);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setContentsMargins(kFocusMargin, kFocusMargin, kFocusMargin, kFocusMargin);
    Recolour();
}

void LinkLabel::Recolour()
{
    const QColor colour = Readable(palette().color(QPalette::Link), palette().color(QPalette::Window));
    if (palette().color(QPalette::WindowText) == colour && testAttribute(Qt::WA_SetPalette))
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

void LinkLabel::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        Recolour();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Activate();
}

void LinkLabel::keyPressEvent(QKeyEvent* e)
{
    const bool press = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
    if (!press || (e->modifiers() & ~Qt::KeypadModifier)) {
        QLabel::keyPressEvent(e);
        return;
    }
    if (!e->isAutoRepeat())
        Activate();
}

void LinkLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    // A frame as wide as the margin, which the text never reaches.
    QPainter p(this);
    const QColor frame = Readable(palette().color(QPalette::Highlight), palette().color(QPalette::Window),
                                  kMarkContrast);
    const QRegion ring = QRegion(rect()) - QRegion(rect().marginsRemoved(contentsMargins()));
    for (const QRect& r : ring)
        p.fillRect(r, frame);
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
        // A link's text stands where a plain label's would, its margin around it.
        const int margin = c.link ? LinkLabel::kFocusMargin : 0;
        label->move(c.x - margin, c.y - margin);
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
