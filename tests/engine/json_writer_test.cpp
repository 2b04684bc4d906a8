#include "engine/json_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zelmor {
namespace {

TEST(JsonWriter, NestsObjectsAndArraysWithCommasBetweenValuesOnly)
{
    JsonWriter json;
    json.BeginObject();
    json.Key("a").Integer(-3).Key("b").BeginArray().Boolean(true).Boolean(false).BeginObject().EndObject().EndArray();
    json.Key("c").BeginObject().Key("d").String("").EndObject();
    json.Key("e").BeginArray().EndArray();
    json.EndObject();
    EXPECT_EQ(json.Text(), R"({"a":-3,"b":[true,false,{}],"c":{"d":""},"e":[]})");
}

// A front end decodes the text as ASCII: all past it is a \u escape, in
// UTF-16 as JSON has it, and a byte that is no UTF-8 the replacement mark.
TEST(JsonWriter, EscapesWhatJsonMustAndAllPastAscii)
{
    JsonWriter json;
    json.String(std::string("\"\\/\n\r\t\x01\x1f\x7f", 9) + std::string(1, '\0') + "żółw € 😀 \xff!");
    EXPECT_EQ(json.Text(), R"("\"\\/\u000a\u000d\u0009\u0001\u001f)"
                           "\x7f"
                           R"(\u0000\u017c\u00f3\u0142w \u20ac \ud83d\ude00 \ufffd!")");
}

TEST(JsonWriter, WritesEveryIntegerAndGrowsPastItsRoom)
{
    JsonWriter json(4);
    json.BeginArray();
    for (const int64_t value : {int64_t{0}, int64_t{9}, int64_t{10}, int64_t{-1}, int64_t{-10}, INT64_MIN, INT64_MAX})
        json.Integer(value);
    const std::string longText(1000, 'x');
    json.String(longText).EndArray();
    EXPECT_EQ(json.Take(), "[0,9,10,-1,-10,-9223372036854775808,9223372036854775807,\"" + longText + "\"]");
    EXPECT_EQ(json.Text(), "");
}

} // namespace
} // namespace zelmor
