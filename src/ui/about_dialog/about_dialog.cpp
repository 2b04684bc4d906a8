/*
 * Builds the about window from the window_texts tables: captions at fixed coordinates, some of
 * them LinkLabel links, a read-only centred memo and an OK button. A LinkLabel emits clicked with
 * its target on a left click, on Return, Enter or Space, or on an accessibility press, and
 * AboutDialog forwards that to its OpenUrl function. Each link recolours itself through Readable
 * whenever its palette changes and paints a focus frame in its margin. An accessibility factory,
 * installed when the first LinkLabel is built, gives each LinkLabel an interface with the Link
 * role.
 */
#include "ui/about_dialog/about_dialog.h"

#include "version.h"
#include "core/window_texts.h"
#include "ui/common/contrast.h"
#include "ui/common/look.h"
#include "ui/common/utf8_text.h"

#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

namespace zelmor {

namespace {

// Looks up the caption's link id in window_texts and turns the UTF-8 address into a QUrl.
QUrl LinkTarget(window_texts::AboutLink link) { return QUrl(FromUtf8(window_texts::AboutLinkTarget(link))); }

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
    // The press action is listed first, then whatever actions the base class offers.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        // A press from assistive technology goes through Activate, the same path as a click, so
        // OpenUrl cannot tell the two apart.
        if (action == pressAction())
            link().Activate();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        // Return is reported as the binding; keyPressEvent also accepts Enter and Space.
        if (action == pressAction())
            return {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    // The factory creates this interface only for objects whose class name is LinkLabel's, which
    // is what this cast relies on.
    LinkLabel& link() const { return *static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* MakeLinkInterface(const QString& className, QObject* object)
{
    // The class name must match exactly, so a subclass of LinkLabel gets no interface here;
    // returning nullptr leaves the object to other factories.
    if (className != QLatin1StringView(LinkLabel::staticMetaObject.className()))
        return nullptr;
    return new LinkAccessible(static_cast<LinkLabel*>(object));
}

} // namespace

LinkLabel::LinkLabel(const QString& text, QUrl target, QWidget* parent)
    : QLabel(text, parent), target_(std::move(target))
{
    // A static local is initialised once per process, so the factory is installed by the first
    // LinkLabel only, not once per link.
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
    // Reserves kFocusMargin pixels on every side, the strip paintEvent fills with the focus frame.
    setContentsMargins(kFocusMargin, kFocusMargin, kFocusMargin, kFocusMargin);
    Recolour();
}

void LinkLabel::Recolour()
{
    const QColor colour = Readable(palette().color(QPalette::Link), palette().color(QPalette::Window));
    // setPalette sends a PaletteChange, which calls Recolour again; this check ends that round
    // once the colour is already set.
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
    // The release must still fall inside the label, so dragging off before letting go cancels the
    // click; other buttons are ignored.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Activate();
}

void LinkLabel::keyPressEvent(QKeyEvent* e)
{
    const bool press = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
    // Any modifier other than the keypad's sends the key to QLabel, so Ctrl+Return does not
    // activate; keypad Enter carries KeypadModifier and still does.
    if (!press || (e->modifiers() & ~Qt::KeypadModifier)) {
        QLabel::keyPressEvent(e);
        return;
    }
    // A held key's auto-repeats do not open the target again.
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
    // The label's rect minus its contents rect leaves only the margin strips, and each of the
    // region's rectangles is filled.
    const QRegion ring = QRegion(rect()) - QRegion(rect().marginsRemoved(contentsMargins()));
    for (const QRect& r : ring)
        p.fillRect(r, frame);
}

// The default OpenUrl hands the address to QDesktopServices and ignores its result.
AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint),
      OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      okButton_(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("Foprog"));
    setWindowTitle(FromUtf8(window_texts::kAboutTitle));
    setFont(SheetFont());
    setFixedSize(414, 236);

    for (const window_texts::AboutCaption& c : window_texts::kAboutCaptions) {
        QString text = FromUtf8(c.Text);
        if (c.FollowedByVersion)
            text += QString::fromLatin1(kVersion);
        const bool isLink = c.Link != window_texts::AboutLink::None;
        QLabel* label = isLink ? new LinkLabel(text, LinkTarget(c.Link), this) : new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(c.Name));
        if (c.Bold)
            label->setFont(SheetFont(true));
        // A link's text stands where a plain label's would, its margin around it.
        const int margin = isLink ? LinkLabel::kFocusMargin : 0;
        // With a 2-pixel margin, a link caption at (10, 20) moves to (8, 18), so its text lands
        // where a plain label's would.
        label->move(c.X - margin, c.Y - margin);
        label->adjustSize();
        // The lambda reads OpenUrl at click time, so a function assigned after construction, such
        // as a test recorder, receives the address.
        if (auto* link = qobject_cast<LinkLabel*>(label))
            connect(link, &LinkLabel::clicked, this, [this](const QUrl& url) { OpenUrl(url); });
    }

    auto* memo = new QTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(192, 8, 217, 185);
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::NoTextInteraction);
    // The viewport shows an arrow instead of a text cursor, since the text cannot be selected.
    memo->viewport()->setCursor(Qt::ArrowCursor);
    QPalette pal = memo->palette();
    // The memo's background takes the button colour instead of the usual text-field base.
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    memo->setPalette(pal);
    for (const std::string_view line : window_texts::kAboutMemoLines) {
        memo->append(FromUtf8(line));
        // Centres each line as it is appended, because the alignment is applied to the current
        // paragraph.
        memo->setAlignment(Qt::AlignHCenter);
    }

    okButton_->setObjectName(QStringLiteral("BitBtn1"));
    okButton_->setGeometry(264, 204, 75, 25);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace zelmor
