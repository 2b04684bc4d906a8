#include "ui/sheet/control_names.h"

#include "ui/sheet/sheet_layout.h"

#include <QStringList>

#include <algorithm>
#include <string_view>
#include <utility>

namespace zelmor {

namespace {

using Kind = PlaceKind;

// Which of its row's controls a name stands for.
enum class Part : uint8_t { Own, ValueBox, SlotName };

struct Found {
    const SheetPlace* row = nullptr;
    Part part = Part::Own;
};

// The captions the sheet draws with a slip (kept on the sheet as the program
// has always drawn them), as assistive technology says them: spelt right.
constexpr std::pair<std::u16string_view, std::u16string_view> kSpeltRight[] = {
    {u"Umiejętnośći", u"Umiejętności"},          {u"Zbieranie informacjii", u"Zbieranie informacji"},
    {u"Przemiawianie", u"Przemawianie"},         {u"Rybołóstwo", u"Rybołówstwo"},
    {u"Sposztrzegawczość", u"Spostrzegawczość"},
};

QString Spoken(const char16_t* caption)
{
    const std::u16string_view drawn(caption);
    const auto* right =
        std::ranges::find(kSpeltRight, drawn, &std::pair<std::u16string_view, std::u16string_view>::first);
    const std::u16string_view said = right == std::end(kSpeltRight) ? drawn : right->second;
    return QString::fromUtf16(said.data(), static_cast<qsizetype>(said.size()));
}

bool Is(const char* name, std::string_view wanted) { return name && wanted == name; }

Found FindControl(std::string_view name)
{
    for (const SheetPlace& p : SheetLayout()) {
        if (p.Kind == Kind::Caption || p.Kind == Kind::Right)
            continue;
        if (Is(p.Name, name))
            return {&p, Part::Own};
        if (Is(p.Box, name))
            return {&p, Part::ValueBox};
        if (p.Kind == Kind::Slot && Is(p.Label, name))
            return {&p, Part::SlotName};
    }
    return {};
}

// Where a control stands in a caption's space-separated names, and how many
// names there are; -1 when it is not among them.
struct Listed {
    int at = -1;
    int count = 0;
};

Listed Find(std::string_view names, std::string_view control)
{
    Listed listed;
    while (!names.empty()) {
        const size_t end = std::min(names.find(' '), names.size());
        if (names.substr(0, end) == control)
            listed.at = listed.count;
        ++listed.count;
        names.remove_prefix(std::min(end + 1, names.size()));
    }
    return listed;
}

QString CaptionText(const SheetPlace& caption, Listed listed)
{
    QString text = Spoken(caption.Text);
    if (!caption.Heading && listed.count > 1) {
        const QStringList parts = text.split(u'/');
        if (parts.size() == listed.count)
            text = parts[listed.at];
    }
    if (text.endsWith(u':'))
        text.chop(1);
    return text;
}

} // namespace

QString ControlName(QStringView objectName)
{
    const QByteArray latin = objectName.toLatin1();
    const std::string_view name(latin.constData(), static_cast<size_t>(latin.size()));
    const Found found = FindControl(name);
    if (!found.row)
        return {};
    const SheetPlace& row = *found.row;

    QStringList headings, own;
    for (const char16_t* line : {row.Kind == Kind::Row ? row.Text : nullptr, row.Text2})
        if (line)
            own << Spoken(line);
    int number = 0;
    for (const SheetPlace& caption : SheetLayout()) {
        if (!caption.Names)
            continue;
        const Listed listed = Find(caption.Names, row.Name);
        if (listed.at < 0)
            continue;
        (caption.Heading ? headings : own) << CaptionText(caption, listed);
        if (caption.Heading)
            number = listed.at + 1;
    }

    const QString heading = headings.join(u' ');
    if (row.Kind == Kind::Slot) {
        const QString slot = heading + u' ' + QString::number(number);
        return found.part == Part::SlotName ? slot : slot + QStringLiteral(", poziom");
    }
    QString control = own.join(u' ');
    if (control.isEmpty())
        control = Spoken(row.Text ? row.Text : row.Tip);
    return heading.isEmpty() ? control : heading + QStringLiteral(", ") + control;
}

} // namespace zelmor
