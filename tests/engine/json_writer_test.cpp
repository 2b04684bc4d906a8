#include "engine/json_writer.h"

#include <gtest/gtest.h>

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

TEST(JsonWriter, EscapesWhatJsonMustAndPassesUtf8Through)
{
    JsonWriter json;
    json.String(std::string("\"\\/\n\r\t\x01\x1f\x7f", 9) + std::string(1, '\0') + "żółw €");
    EXPECT_EQ(json.Text(), "\"\\\"\\\\/\\u000a\\u000d\\u0009\\u0001\\u001f\x7f\\u0000żółw €\"");
}

} // namespace
} // namespace zelmor
