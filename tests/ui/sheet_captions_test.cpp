#include "ui/sheet/sheet_captions.h"

#include "ui/sheet/sheet_layout.h"

#include <QRectF>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace zelmor {
namespace {

std::map<std::string, DrawnCaption> ByName(const SheetCaptions& captions)
{
    std::map<std::string, DrawnCaption> named;
    for (const DrawnCaption& caption : captions.Drawn())
        EXPECT_TRUE(named.emplace(caption.Name, caption).second) << caption.Name;
    return named;
}

// At 100 % each caption has its layout row's text and weight and stands where
// the row puts it: a spinner row's caption ends three pixels left of its box
// (a second line right under the first), a right-aligned one ends at its x,
// a plain one starts at its corner; a one-line caption is centred on its row.
TEST(SheetCaptions, EachCaptionStandsWhereItsLayoutRowPutsIt)
{
    const SheetCaptions captions;
    std::map<std::string, DrawnCaption> named = ByName(captions);
    const auto take = [&](const char* name, const std::string& text, bool bold) {
        const auto found = named.find(name);
        if (found == named.end()) {
            ADD_FAILURE() << "no caption " << name;
            return QRect();
        }
        EXPECT_EQ(found->second.Text, QString::fromStdString(text)) << name;
        EXPECT_EQ(found->second.Font.bold(), bold) << name;
        const QRect rect = found->second.Rect;
        named.erase(found);
        return rect;
    };
    const auto centredOn = [](const QRect& rect, const QRect& row) {
        return std::abs(QRectF(rect).center().y() - QRectF(row).center().y()) <= 0.5;
    };
    using namespace layout;
    for (const SheetRow& row : Rows()) {
        std::visit(Overloaded{
                       [&](const SpinnerRow& p) {
                           if (p.Captions.empty())
                               return;
                           const QRect box = ToQRect(p.BoxRect);
                           const QRect first = take(p.Captions[0].Name, p.Captions[0].Text, p.Bold);
                           EXPECT_EQ(first.right() + 1, box.x() - 3) << p.Captions[0].Name;
                           if (p.Captions.size() == 1) {
                               EXPECT_TRUE(centredOn(first, box)) << p.Captions[0].Name;
                               return;
                           }
                           const QRect second = take(p.Captions[1].Name, p.Captions[1].Text, p.Bold);
                           EXPECT_EQ(second.right() + 1, box.x() - 3) << p.Captions[1].Name;
                           EXPECT_EQ(second.top(), first.bottom() + 1) << p.Captions[1].Name;
                       },
                       [&](const LeftCaption& p) {
                           EXPECT_EQ(take(p.Name, p.Text, p.Bold).topLeft(), ToQPoint(p.At)) << p.Name;
                       },
                       [&](const RightCaption& p) {
                           const QRect rect = take(p.Name, p.Text, false);
                           EXPECT_EQ(rect.right() + 1, p.Right) << p.Name;
                           EXPECT_TRUE(centredOn(rect, QRect(p.Right, p.Top, 0, p.Height))) << p.Name;
                       },
                       [](const auto&) {},
                   },
                   row);
    }
    for (const auto& [name, caption] : named)
        ADD_FAILURE() << "caption of no layout row: " << name;
    EXPECT_EQ(captions.Drawn().size(), 110u);
}

// A drawn caption keeps its anchor on the doubled grid: the edge it is
// aligned to doubles exactly and its middle stays level with its row.
TEST(SheetCaptions, At200PercentEveryCaptionKeepsItsAnchor)
{
    SheetCaptions captions;
    const std::vector<DrawnCaption> at100 = captions.Drawn();
    captions.SetScale(2);
    const std::vector<DrawnCaption> at200 = captions.Drawn();
    ASSERT_EQ(at200.size(), at100.size());
    for (size_t i = 0; i < at100.size(); ++i) {
        const QRect a = at100[i].Rect, b = at200[i].Rect;
        EXPECT_TRUE(b.left() == 2 * a.left() || b.right() + 1 == 2 * (a.right() + 1)) << at100[i].Name;
        EXPECT_LE(std::abs(QRectF(b).center().y() - 2 * QRectF(a).center().y()), 2.0) << at100[i].Name;
    }
}

} // namespace
} // namespace zelmor
