/*
 * Checks the JSON tree on its way from text or bytes and back, along with lenient reads, shared
 * copies and the places given in errors. Bad input shows in two ways: a malformed text or cut-off
 * bytes give an absent value, while an unknown binary tag or a tree too deep to write throws.
 */
#include <gtest/gtest.h>

#include "base/Encoding.h"
#include "base/Json.h"
#include "base/JsonBinary.h"
#include "base/Utf8.h"

namespace base {
namespace {

TEST(Json, KeepsOrderAndWrittenNumbers) {
    const std::string text = R"({"z":1.50,"a":[true,null,-3,1e3,12345678901234567890123],"s":"é\"\n\u0001"})";
    EXPECT_EQ(Json::Parse(text).ToString(), text);
}

TEST(Json, ReadsLeniently) {
    const Json row = Json::Parse(R"({"n":"12","f":1.5,"big":5000000000,"list":[7]})");
    EXPECT_EQ(row["n"].AsInt(), 12);
    // A number that does not fit the type asked for reads as 0: 1.5 is not whole, and 5000000000
    // is too large for an int but fits 64 bits.
    EXPECT_EQ(row["f"].AsInt(), 0);
    EXPECT_EQ(row["f"].AsString(), "1.5");
    EXPECT_EQ(row["big"].AsInt(), 0);
    EXPECT_EQ(row["big"].AsInt64(), 5000000000);
    EXPECT_EQ(row["list"][0].AsFloat(), 7);
    // An index out of range or a missing member gives an absent value that can be indexed again,
    // so a chain of lookups needs no checks in between.
    EXPECT_TRUE(row["list"][-1].IsAbsent());
    EXPECT_FALSE(row["none"]["deeper"][3].AsBool());
    EXPECT_TRUE(row["n"].Items().empty());
}

TEST(Json, CopiesShareAndClonesDoNot) {
    Json first = Json::Object({{"a", 1}, {"b", Json::Array({"x"})}});
    Json shared = first;
    const Json clone = first.Clone();
    // The member b already holds an array, so EnsureArray hands out that one and false lands
    // behind "x". The clone keeps its old b because nested values were copied too.
    shared.Set("a", 2.5f).EnsureArray("b").Add(false);
    EXPECT_EQ(first.ToString(), R"({"a":2.5,"b":["x",false]})");
    EXPECT_EQ(clone.ToString(), R"({"a":1,"b":["x"]})");
}

TEST(Json, FindsMembersOfALargeObjectAfterARemoval) {
    Json object;
    for (int i = 0; i < 40; ++i) object.Set(std::to_string(i), i);
    EXPECT_TRUE(object.Remove("3"));
    EXPECT_FALSE(object.Has("3"));
    EXPECT_EQ(object["39"].AsInt(), 39);
    EXPECT_EQ(object.Set("39", 0).Size(), 39);
}

TEST(Json, SaysWhereATextIsMalformed) {
    JsonError error;
    EXPECT_FALSE(Json::Parse("{\n  \"a\": ?}", error));
    EXPECT_EQ(error.line, 2);
    EXPECT_EQ(error.column, 8);
    EXPECT_TRUE(Json::Parse("").IsAbsent());
    EXPECT_TRUE(Json::Parse(std::string(5000, '[') + std::string(5000, ']')).IsAbsent());
}

// A text may hold a secret, so the message tells what went wrong and where, but never quotes it.
TEST(Json, NeverQuotesAMalformedText) {
    struct Case {
        std::string text;
        JsonError::Kind kind;
        int column;
    };
    // Columns count from 1. The unclosed string is reported one past its end, at 22, and the
    // number that is too large at its last character, 14.
    const Case cases[] = {
        {R"({"token": "s3cr3t-tok)", JsonError::Kind::syntax, 22},
        {"[\"s3cr3t\xff\xfe\"]", JsonError::Kind::syntax, 9},
        {R"({"code": 1e400, "s3cr3t": 1})", JsonError::Kind::numberTooLarge, 14},
        {R"([1, s3cr3t])", JsonError::Kind::syntax, 5},
    };
    for (const Case& bad : cases) {
        JsonError error;
        EXPECT_FALSE(Json::Parse(bad.text, error));
        EXPECT_EQ(error.kind, bad.kind) << bad.text;
        EXPECT_EQ(std::pair(error.line, error.column), std::pair(1, bad.column)) << bad.text;
        EXPECT_FALSE(error.message.empty()) << bad.text;
        EXPECT_EQ(error.message.find("s3cr3t"), std::string::npos) << error.message;
        EXPECT_EQ(error.message.find("1e400"), std::string::npos) << error.message;
        EXPECT_TRUE(base::IsValidUtf8(error.message)) << error.message;
    }
}

// The bracket that opens one level too many is the place, whatever strings and comments come before.
TEST(Json, SaysWhereATextIsNestedTooDeeply) {
    const std::string tooDeep(Json::kMaxDepth + 1, '[');
    // In the second and third texts an outer bracket already takes one level, so bracket number
    // kMaxDepth of the run is one too many; 2 and 10 characters precede the run on its line.
    const std::pair<std::string, std::pair<int, int>> cases[] = {
        {tooDeep, {1, Json::kMaxDepth + 1}},
        {"{\"a\":\n  " + tooDeep, {2, Json::kMaxDepth + 2}},
        {"[\"[[{\\\"\", // [[\n /* {[ */ " + tooDeep, {2, Json::kMaxDepth + 10}},
    };
    for (const auto& [text, place] : cases) {
        JsonError error;
        EXPECT_FALSE(Json::Parse(text, error));
        EXPECT_EQ(std::pair(error.line, error.column), place) << text.substr(0, 30);
        EXPECT_EQ(error.message, "nested too deeply");
    }
}

TEST(Json, AlwaysWritesWhatItCanParse) {
    EXPECT_EQ(Json::Parse(Json::Array({"bad\xFF", 1 / 0.0}).ToString()).Size(), 2);
    Json loop = Json::Array();
    // Copies share, so the array now contains itself and writing it would not end without a depth
    // limit. Clear breaks the cycle again.
    loop.Add(loop);
    EXPECT_THROW(loop.ToString(), std::length_error);
    loop.Clear();
}

TEST(JsonBinary, PicksTheFirstExactTagAndRefusesCutOffBytes) {
    // The text "5" is stored as an integer because it reads back the same, while "05" would lose
    // its zero and stays a string.
    EXPECT_EQ(ToHex(JsonToBinary(Json::Parse(R"({"a":["5",0.5,true,"05"]})"))),
              "0201000000"
              "0161"
              "0104000000"
              "0405000000"
              "070000003f"
              "0601"
              "03023035");

    const Json node = Json::Object({{"long", std::string(300, 'x')}, {"double", 0.123456789012}});
    const std::string bytes = JsonToBinary(node);
    EXPECT_EQ(JsonFromBinary(bytes), node);
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_TRUE(JsonFromBinary(bytes.substr(0, length)).IsAbsent());
}

TEST(JsonBinary, AnUnknownTagIsAnError) {
    using namespace std::string_view_literals;
    for (const std::string_view bytes : {"\x08"sv, "\x00"sv, "\x01\x01\x00\x00\x00\xff"sv}) {
        try {
            JsonFromBinary(bytes);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            const std::string tag = std::to_string(static_cast<unsigned char>(bytes.back()));
            EXPECT_EQ(error.what(), "Error deserializing JSON. Unknown tag: " + tag);
        }
    }
}

}  // namespace
}  // namespace base
