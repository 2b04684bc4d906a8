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
#include <QPaintEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <variant>

namespace zelmor {

namespace {

QString Name(const char* name) { return QString::fromLatin1(name); }

// A widget at its place of the 100 % grid, at a zoom scale.
void Place(QWidget* widget, const layout::GridRect& grid, qreal scale)
{
    widget->setGeometry(ScaledRect(ToQRect(grid), scale));
}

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
    for (const layout::SheetRow& row : layout::Rows())
        Make(row);
    EProfesja_ = findChild<QLineEdit*>(QStringLiteral("EProfesja"));
    // Locked, the profession box takes the colour of the window's buttons.
    QPalette pal = EProfesja_->palette();
    pal.setColor(QPalette::Disabled, QPalette::Base, pal.color(QPalette::Button));
    EProfesja_->setPalette(pal);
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

SheetView::SpinnerControl& SheetView::AddSpinner(const char* name, const char* boxName, SpinnerMember member)
{
    ValueBox* box = AddValueBox(boxName, Qt::AlignCenter);
    auto* updown = new UpDown(this);
    updown->setObjectName(Name(name));
    updown->setBuddy(box);
    connect(updown, &UpDown::step, this, [this, member](Direction d) { emit stepped(member, d); });
    connect(updown, &UpDown::pressStarted, this, [this, member] { emit pressed(member); });
    connect(updown, &UpDown::mouseReleased, this, [this, member] { emit released(member); });
    connect(updown, &UpDown::keyReleased, this, [this, member] { emit released(member); });
    return spinners_.emplace_back(SpinnerControl{member, updown, box});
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

void SheetView::Make(const layout::SheetRow& row)
{
    using namespace layout;
    std::visit(
        Overloaded{
            [this](const SpinnerRow& r) {
                const SpinnerControl& made = AddSpinner(r.Name, r.Box, r.Member);
                UpDown* arrows = made.Arrows;
                ValueBox* box = made.Box;
                lay_.push_back([&r, arrows, box](qreal scale) {
                    Place(box, r.BoxRect, scale);
                    Place(arrows, r.SpinnerRect(), scale);
                });
                FocusGroup focus{box, {box}, {}};
                for (const CaptionLine& line : r.Captions)
                    focus.Captions.push_back(line.Name);
                focusGroups_.push_back(std::move(focus));
            },
            [this](const SlotRow& r) {
                QLineEdit* name = AddEdit(r.NameEdit, r.NameMember);
                const SpinnerControl& made = AddSpinner(r.Name, r.Box, r.Member);
                UpDown* arrows = made.Arrows;
                ValueBox* box = made.Box;
                lay_.push_back([&r, name, arrows, box](qreal scale) {
                    Place(name, r.NameRect, scale);
                    Place(box, r.BoxRect(), scale);
                    Place(arrows, r.SpinnerRect(), scale);
                });
                // The slot's level is seen with its name, and its name with its level.
                focusGroups_.push_back({box, {box, name}, {}});
                focusGroups_.push_back({name, {box, name}, {}});
            },
            [](const LeftCaption&) {}, // drawn by the view, never made
            [](const RightCaption&) {},
            [this](const TextEdit& r) {
                QLineEdit* edit = AddEdit(r.Name, r.Member);
                lay_.push_back([&r, edit](qreal scale) { Place(edit, r.Rect, scale); });
                focusGroups_.push_back({edit, {}, OwnCaptions(r.Name)});
            },
            [this](const DerivedBox& r) {
                ValueBox* box = AddValueBox(r.Name, Qt::AlignLeft);
                derived_.push_back({r.Member, box});
                lay_.push_back([&r, box](qreal scale) { Place(box, r.Rect, scale); });
                focusGroups_.push_back({box, {}, OwnCaptions(r.Name)});
            },
            [this](const CounterRow& r) {
                ValueBox* box = AddValueBox(r.Name, Qt::AlignLeft);
                counters_.push_back({r.Member, box});
                lay_.push_back([&r, box](qreal scale) { Place(box, r.Rect, scale); });
                focusGroups_.push_back({box, {}, OwnCaptions(r.Name)});
            },
            [this](const FlagLabel& r) {
                // Placed by Show, which knows its text.
                labels_.push_back({r.Member, AddLabel(r.Name), ToQPoint(r.At)});
            },
            [this](const TickBox& r) {
                CProfesja_ = new QCheckBox(this);
                CProfesja_->setObjectName(Name(r.Name));
                CProfesja_->setToolTip(ToQString(r.Tip));
                CProfesja_->setAccessibleName(ControlName(CProfesja_->objectName()));
                CProfesja_->installEventFilter(this);
                connect(CProfesja_, &QCheckBox::clicked, this, &SheetView::professionClicked);
                const QSize size = CProfesja_->sizeHint(); // on the 100 % grid
                lay_.push_back([this, &r, size](qreal scale) {
                    CProfesja_->setGeometry(ScaledRect({ToQPoint(r.At), size}, scale));
                    // The tick box is drawn by the style at a fixed size;
                    // zoomed, it is told its size.
                    const int side = qRound(style()->pixelMetric(QStyle::PM_IndicatorWidth) * scale);
                    CProfesja_->setStyleSheet(zoom_ == 100 ? QString()
                                                           : QStringLiteral("QCheckBox::indicator { width: %1px; "
                                                                            "height: %1px; }")
                                                                 .arg(side));
                });
            },
            [this](const PushButton& r) {
                auto* button = new QPushButton(r.Text.empty() ? QString() : ToQString(r.Text), this);
                button->setObjectName(Name(r.Name));
                if (!r.Tip.empty())
                    button->setToolTip(ToQString(r.Tip));
                // A glyph says what it does in its tooltip, which names it too.
                if (r.Text.empty())
                    button->setAccessibleName(ControlName(button->objectName()));
                buttons_.push_back(button);
                lay_.push_back([&r, button](qreal scale) {
                    Place(button, r.Rect, scale);
                    if (r.Glyph) {
                        button->setIcon(QIcon(GlyphPixmap(*r.Glyph, scale)));
                        button->setIconSize(GlyphSize(scale));
                    }
                });
            },
            [this](const Picture& r) {
                auto* picture = new EmblemPicture(this);
                picture->setObjectName(Name(r.Name));
                // The emblem paints itself at its new size.
                lay_.push_back([&r, picture](qreal scale) { Place(picture, r.Rect, scale); });
            },
        },
        row);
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
    setFont(SheetFont(false, scale));
    captions_.SetScale(scale);
    for (const auto& lay : lay_)
        lay(scale);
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
    for (const FocusGroup& group : focusGroups_) {
        if (group.Control != &control)
            continue;
        for (const QWidget* with : group.With)
            area |= with->geometry();
        for (const DrawnCaption& drawn : captions_.Drawn())
            for (const char* caption : group.Captions)
                if (qstrcmp(drawn.Name, caption) == 0)
                    area |= drawn.Rect;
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
    const auto button = std::ranges::find(buttons_, QLatin1StringView(name), &QObject::objectName);
    return button == buttons_.end() ? nullptr : *button;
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
    for (const layout::GridLine& grid : layout::Dividers()) {
        // A sunken bevel: a shadow line with a highlight beside it, each as
        // thick as a pixel of the grid at the zoom.
        const QLine line = ToQLine(grid);
        const QRect shadow(line.p1(), line.p2());
        const QPoint across = line.dx() ? QPoint(0, 1) : QPoint(1, 0);
        p.fillRect(ScaledRect(shadow, scale), palette().color(QPalette::Dark));
        p.fillRect(ScaledRect(shadow.translated(across), scale), palette().color(QPalette::Light));
    }
}

} // namespace zelmor
