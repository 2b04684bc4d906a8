#include "ui/sheet/sheet_view.h"

#include "ui/common/contrast.h"
#include "ui/common/cp1250_input.h"
#include "ui/common/look.h"
#include "ui/sheet/announce.h"
#include "ui/sheet/control_names.h"
#include "ui/sheet/emblem.h"
#include "ui/sheet/focus_frame.h"
#include "ui/sheet/glyphs.h"
#include "ui/sheet/shared_look.h"
#include "ui/sheet/updown.h"
#include "ui/sheet/value_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace zelmor {

namespace {

using Kind = PlaceKind;

QString Name(const char* name) { return QString::fromLatin1(name); }
QString Text(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }

// A label's size on the 100 % grid: its text in the unscaled font.
QSize GridSize(const QString& text) { return QFontMetrics(SheetFont()).size(Qt::TextSingleLine, text); }

// A text set by code leaves a line edit's cursor at its end, and the box
// scrolled to show the end: a box the user is not typing in shows the start.
void ShowStart(QLineEdit& box)
{
    if (!box.hasFocus())
        box.setCursorPosition(0);
}

// The whole text as the box's tooltip while the box is too narrow for it.
void TipWhenCut(QLineEdit& box)
{
    bool fits = box.text().isEmpty();
    if (!fits) {
        // The text's room as the line edit paints it, with its two pixels a side.
        QStyleOptionFrame panel;
        panel.initFrom(&box);
        panel.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &box) : 0;
        const QRect room =
            box.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &box).marginsRemoved(box.textMargins());
        fits = box.fontMetrics().horizontalAdvance(box.text()) <= room.width() - 4;
    }
    box.setToolTip(fits ? QString() : box.text());
}

} // namespace

SheetView::SheetView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sheet"));
    setFont(SheetFont());
    Build();
    // Made last, so that it stands over the controls.
    focusFrame_ = new FocusFrame(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        focusFrame_->Follow(now && now->parentWidget() == this ? now : nullptr, Scale());
    });
    Lay();
}

QLabel* SheetView::AddLabel(const char* name)
{
    auto* label = new QLabel(this);
    label->setObjectName(Name(name));
    return label;
}

ValueBox* SheetView::AddValueBox(const char* name, Qt::Alignment alignment)
{
    auto* box = new ValueBox(this);
    box->setObjectName(Name(name));
    box->setAlignment(alignment);
    return box;
}

UpDown* SheetView::AddSpinner(const char* name, const char* boxName)
{
    ValueBox* box = AddValueBox(boxName, Qt::AlignCenter);
    const Sheet::SpinnerInfo* info = Sheet::Find(name);
    Q_ASSERT(info);
    auto* updown = new UpDown(this);
    updown->setObjectName(Name(name));
    updown->setBuddy(box);
    const SpinnerMember member = info->Member;
    connect(updown, &UpDown::step, this, [this, member](Direction d) { emit stepped(member, d); });
    connect(updown, &UpDown::pressStarted, this, [this, member] { emit pressed(member); });
    connect(updown, &UpDown::mouseReleased, this, [this, member] { emit released(member); });
    connect(updown, &UpDown::keyReleased, this, [this, member] { emit released(member); });
    spinners_.push_back({member, updown, box});
    return updown;
}

QLineEdit* SheetView::AddEdit(const char* name, TextMember member)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(Name(name));
    box->setStyle(&EditBoxStyle());
    box->setValidator(new Cp1250Validator(box));
    box->installEventFilter(this);
    box->setAccessibleName(ControlName(box->objectName()));
    texts_.push_back({member, box});
    connect(box, &QLineEdit::textEdited, this, [this, member](const QString& text) { emit textEdited(member, text); });
    connect(box, &QLineEdit::textChanged, this, [box] { TipWhenCut(*box); });
    return box;
}

void SheetView::Build()
{
    placed_.reserve(SheetLayout().size());
    for (const SheetPlace& p : SheetLayout()) {
        Placed made{.Place = &p};
        switch (p.Kind) {
        case Kind::Row:
            made.Control = AddSpinner(p.Name, p.Box);
            break;
        case Kind::Slot: {
            const Sheet::SpinnerInfo* info = Sheet::Find(p.Name);
            const auto slot = std::ranges::find(Sheet::Slots(), info->Member, &Sheet::SlotInfo::Level);
            Q_ASSERT(slot != Sheet::Slots().end());
            made.Name = AddEdit(p.Label, slot->Name);
            made.Control = AddSpinner(p.Name, p.Box);
            break;
        }
        case Kind::Caption:
        case Kind::Right:
            continue; // drawn by the view, never made
        case Kind::Edit:
            made.Control = AddEdit(p.Name, p.Member);
            break;
        case Kind::Box: {
            ValueBox* box = AddValueBox(p.Name, Qt::AlignLeft);
            derived_.push_back({p.Member, box});
            made.Control = box;
            break;
        }
        case Kind::Counter: {
            ValueBox* box = AddValueBox(p.Name, Qt::AlignLeft);
            counters_.push_back({p.Counter, box});
            made.Control = box;
            break;
        }
        case Kind::Flag: {
            QLabel* label = AddLabel(p.Name);
            labels_.push_back({p.Flag, label, p.Rect.topLeft()});
            made.Control = label;
            break;
        }
        case Kind::Check:
            CProfesja_ = new QCheckBox(this);
            CProfesja_->setObjectName(Name(p.Name));
            CProfesja_->setToolTip(Text(p.Tip));
            CProfesja_->setAccessibleName(ControlName(CProfesja_->objectName()));
            CProfesja_->installEventFilter(this);
            connect(CProfesja_, &QCheckBox::clicked, this, &SheetView::professionClicked);
            made.Control = CProfesja_;
            made.Size = CProfesja_->sizeHint();
            break;
        case Kind::Button: {
            auto* button = new QPushButton(Text(p.Text), this);
            button->setObjectName(Name(p.Name));
            if (p.Tip)
                button->setToolTip(Text(p.Tip));
            // A glyph says what it does in its tooltip, which names it too.
            if (!p.Text)
                button->setAccessibleName(ControlName(button->objectName()));
            made.Control = button;
            break;
        }
        case Kind::Picture: {
            auto* picture = new EmblemPicture(this);
            picture->setObjectName(Name(p.Name));
            made.Control = picture;
            break;
        }
        }
        placed_.push_back(made);
    }
    EProfesja_ = findChild<QLineEdit*>(QStringLiteral("EProfesja"));
    // Locked, the profession box takes the colour of the window's buttons.
    QPalette pal = EProfesja_->palette();
    pal.setColor(QPalette::Disabled, QPalette::Base, pal.color(QPalette::Button));
    EProfesja_->setPalette(pal);
}

void SheetView::SetZoom(int percent)
{
    Q_ASSERT(IsZoomStep(percent));
    zoom_ = percent;
    Lay();
    update();
}

void SheetView::Lay()
{
    const qreal scale = Scale();
    const auto place = [scale](QWidget* widget, QRect grid) { widget->setGeometry(ScaledRect(grid, scale)); };
    setFont(SheetFont(false, scale));
    captions_.SetScale(scale);
    for (const Placed& made : placed_) {
        const SheetPlace& p = *made.Place;
        switch (p.Kind) {
        case Kind::Row:
        case Kind::Slot:
            if (made.Name)
                place(made.Name, p.Rect);
            place(static_cast<UpDown*>(made.Control)->buddy(), p.BoxRect());
            place(made.Control, p.SpinnerRect());
            break;
        case Kind::Caption:
        case Kind::Right:
            break; // drawn by the view, never made
        case Kind::Flag:
            break; // placed by Show, which knows its text
        case Kind::Check: {
            place(made.Control, {p.Rect.topLeft(), made.Size});
            // The tick box is drawn by the style at a fixed size; zoomed, it
            // is told its size.
            const int side = qRound(style()->pixelMetric(QStyle::PM_IndicatorWidth) * scale);
            made.Control->setStyleSheet(zoom_ == 100 ? QString()
                                                     : QStringLiteral("QCheckBox::indicator { width: %1px; "
                                                                      "height: %1px; }")
                                                           .arg(side));
            break;
        }
        case Kind::Button: {
            auto* button = static_cast<QPushButton*>(made.Control);
            place(button, p.Rect);
            if (p.Glyph) {
                button->setIcon(QIcon(p.Glyph(scale)));
                button->setIconSize(GlyphSize(scale));
            }
            break;
        }
        case Kind::Picture: // the emblem paints itself at its new size
        case Kind::Edit:
        case Kind::Box:
        case Kind::Counter:
            place(made.Control, p.Rect);
            break;
        }
    }
    for (const LabelControl& c : labels_)
        PlaceFlag(c);
    for (const TextControl& c : texts_)
        TipWhenCut(*c.Box);
    if (focusFrame_)
        focusFrame_->Follow(focusFrame_->target(), scale);
    resize(ScaledRect({{0, 0}, kSheetSize}, scale).size());
}

QRect SheetView::FocusArea(const QWidget& control) const
{
    QRect area = control.geometry();
    const auto caption = [&](const char* name) {
        if (!name)
            return;
        for (const DrawnCaption& drawn : captions_.Drawn())
            if (qstrcmp(drawn.Name, name) == 0)
                area |= drawn.Rect;
    };
    for (const Placed& made : placed_) {
        const SheetPlace& p = *made.Place;
        const bool row = p.Kind == Kind::Row || p.Kind == Kind::Slot;
        const QWidget* box = row ? static_cast<const UpDown*>(made.Control)->buddy() : nullptr;
        if (row && (&control == box || &control == made.Name)) {
            area |= box->geometry();
            if (made.Name)
                area |= made.Name->geometry();
            caption(p.Label);
            caption(p.Label2);
        } else if (made.Control == &control &&
                   (p.Kind == Kind::Edit || p.Kind == Kind::Box || p.Kind == Kind::Counter)) {
            // The caption row that names the control, drawn beside it.
            for (const SheetPlace& named : SheetLayout())
                if ((named.Kind == Kind::Caption || named.Kind == Kind::Right) && !named.Heading && named.Names &&
                    QString::fromLatin1(named.Names).split(u' ').contains(QString::fromLatin1(p.Name)))
                    caption(named.Name);
        }
    }
    return area;
}

void SheetView::PlaceFlag(const LabelControl& c)
{
    // Where fonts are hinted (Windows draws with GDI), a text in the zoomed
    // font may be a pixel wider than its width at 100 % scaled.
    QRect rect = ScaledRect({c.At, GridSize(c.Label->text())}, Scale());
    rect.setSize(rect.size().expandedTo(c.Label->fontMetrics().size(Qt::TextSingleLine, c.Label->text())));
    c.Label->setGeometry(rect);
}

const SheetView::SpinnerControl* SheetView::SpinnerOf(const QWidget* widget) const
{
    for (const SpinnerControl& c : spinners_)
        if (widget == c.Arrows || widget == c.Box)
            return &c;
    return nullptr;
}

QAbstractButton* SheetView::Button(const char* name) const
{
    for (const Placed& made : placed_)
        if (made.Place->Kind == Kind::Button && qstrcmp(made.Place->Name, name) == 0)
            return static_cast<QAbstractButton*>(made.Control);
    return nullptr;
}

void SheetView::Show(const Sheet& sheet)
{
    const auto show = [](QLineEdit* box, const QString& text) {
        if (box->text() != text) {
            box->setText(text);
            ShowStart(*box);
        }
    };
    for (SpinnerControl& c : spinners_) {
        c.Shown = sheet.*c.Member;
        c.Box->setText(QString::number(c.Shown.Position));
    }
    for (const TextControl& c : texts_)
        show(c.Box, QString::fromStdString(sheet.*c.Member));
    for (const DerivedControl& c : derived_)
        c.Box->setText(QString::fromStdString(sheet.*c.Member));
    for (CounterControl& c : counters_) {
        const CounterBox& counter = sheet.*c.Member;
        const QString text = QString::fromStdString(counter.Text);
        c.Box->setText(text);
        c.Red = counter.Red;
        Colour(c);
    }
    for (const LabelControl& c : labels_) {
        const Label& label = sheet.*c.Member;
        const QString caption = QString::fromStdString(label.Caption);
        if (c.Label->text() != caption) {
            c.Label->setText(caption);
            PlaceFlag(c);
        }
        c.Label->setVisible(label.Visible);
    }
    CProfesja_->setChecked(sheet.CProfesja);
    EProfesja_->setEnabled(sheet.EProfesjaEnabled);
}

QColor SheetView::OverspentColour() const { return Readable(Qt::red, palette().color(QPalette::Base)); }

void SheetView::Colour(const CounterControl& c) const
{
    // Only the text's colour is the box's own; the rest follows the view's.
    QPalette pal;
    if (c.Red)
        pal.setColor(QPalette::Text, OverspentColour());
    c.Box->setPalette(pal);
}

// A palette of the desktop's that changes while the program runs recolours
// the overspent counters for it.
void SheetView::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        for (const CounterControl& c : counters_)
            Colour(c);
}

bool SheetView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto text = std::ranges::find(texts_, watched, &TextControl::Box);
        if (watched == CProfesja_) {
            emit professionClicked(CProfesja_->isChecked());
        } else if (text != texts_.end()) {
            emit typingEnded();
            // Left for another control, the box shows its start again; left
            // for another window or a menu, it stays as the user left it.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                text->Box->setCursorPosition(0);
        }
    }
    if (event->type() == QEvent::FocusIn && watched == selectAtFocus_) {
        selectAtFocus_->selectAll();
        selectAtFocus_ = nullptr;
    }
    return QWidget::eventFilter(watched, event);
}

void SheetView::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const qreal scale = Scale();
    p.setPen(palette().color(QPalette::WindowText));
    captions_.Paint(p, e->rect());
    for (const QLine& line : SheetDividers()) {
        // A sunken bevel: a shadow line with a highlight beside it, each as
        // thick as a pixel of the grid at the zoom.
        const QRect shadow(line.p1(), line.p2());
        const QPoint across = line.dx() ? QPoint(0, 1) : QPoint(1, 0);
        p.fillRect(ScaledRect(shadow, scale), palette().color(QPalette::Dark));
        p.fillRect(ScaledRect(shadow.translated(across), scale), palette().color(QPalette::Light));
    }
}

} // namespace zelmor
