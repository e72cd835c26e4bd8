/*
 * Pins down the JSON layer: what Dump writes, what TryParse refuses, and how the typed readers
 * treat members that do not fit. Text goes through TryParse into a Value, and the readers then
 * copy single members out of it into plain variables. Much of the testing is about values that
 * must leave the caller's variable as it was.
 */
#include "engine/prefs/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Json::Value;

TEST(Json, DumpIsCompactKeepsOrderAndUtf8) {
    Value j;
    j["zeta"] = 1;
    j["alpha"] = "Kätzchen \"🐱\"";
    j["list"] = Value::array({1, 2});
    EXPECT_EQ(engine::Json::Dump(j),
              "{\"zeta\":1,\"alpha\":\"Kätzchen \\\"🐱\\\"\",\"list\":[1,2]}");
}

TEST(Json, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    // The literal is split because a hex escape takes as many hex digits as follow: "\xffb" would
    // be read as one oversized character.
    Value j = std::string(
        "a\xff"
        "b");
    std::string text;
    ASSERT_NO_THROW(text = engine::Json::Dump(j));
    // The bytes ef bf bd are U+FFFD, the replacement character, in UTF-8.
    EXPECT_EQ(text,
              "\"a\xef\xbf\xbd"
              "b\"");
}

TEST(Json, TryParseAcceptsOneValueAndRefusesEverythingElse) {
    auto ok = engine::Json::TryParse(" {\"b\":1,\"a\":[true,null]} ");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(engine::Json::Dump(*ok), "{\"b\":1,\"a\":[true,null]}");

    const std::string bad[] = {
        "",
        "{",
        "{\"a\":1} trailing",
        "{\"a\":1,}",
        "// comment\n{}",
        "{'a':1}",
        "\"\xff\"",
        "[1,2",
        std::string(engine::Json::maxDepth + 1, '['),
    };
    for (const auto& text : bad) EXPECT_FALSE(engine::Json::TryParse(text).has_value()) << text;
}

TEST(Json, TryParseDepthLimitIgnoresBracketsInStrings) {
    // Nesting of exactly maxDepth is still accepted.
    const std::string deep(engine::Json::maxDepth, '[');
    const std::string close(engine::Json::maxDepth, ']');
    EXPECT_TRUE(engine::Json::TryParse(deep + close).has_value());
    // The escaped quote after the brackets does not end the string, so the { behind it is text as
    // well and the real depth is 1.
    const std::string quoted = "[\"" + std::string(1000, '[') + "\\\"{\"]";
    EXPECT_TRUE(engine::Json::TryParse(quoted).has_value());
}

// One record with every member kind, read over a table of members that must not be taken.
struct Record {
    int count = 7;
    bool on = true;
    float scale = 1.5f;
    std::string name = "keep";
};

// The results of the readers are ignored on purpose: a member that is not taken shows as an
// untouched default of Record.
Record ReadRecord(const Value& j) {
    Record r;
    engine::Json::ReadInt(j, "count", r.count);
    engine::Json::ReadBool(j, "on", r.on);
    engine::Json::ReadFloat(j, "scale", r.scale);
    engine::Json::ReadString(j, "name", r.name);
    return r;
}

TEST(Json, ReadersTakeMembersOfTheRightType) {
    // The scale is written as the integer 2, which a float reader must accept.
    auto j = engine::Json::TryParse(R"({"count":-3,"on":false,"scale":2,"name":"x"})");
    ASSERT_TRUE(j);
    const Record r = ReadRecord(*j);
    EXPECT_EQ(r.count, -3);
    EXPECT_FALSE(r.on);
    EXPECT_FLOAT_EQ(r.scale, 2.0f);
    EXPECT_EQ(r.name, "x");
}

TEST(Json, ReadersLeaveDefaultsForMissingNullOrWrongType) {
    // Besides wrong types, the rows hold numbers that do not fit: 4294967296 is 2^32, -2147483649
    // is one below the smallest int, and 1e300 is beyond float. The last three rows are not
    // objects at all, so no member can be looked up.
    const char* texts[] = {
        R"({})",
        R"({"count":null,"on":null,"scale":null,"name":null})",
        R"({"count":"5","on":1,"scale":"2","name":5})",
        R"({"count":1.5,"on":"true","scale":true,"name":["x"]})",
        R"({"count":4294967296,"on":{},"scale":1e300,"name":{}})",
        R"({"count":-2147483649,"on":[],"scale":[],"name":false})",
        R"([1,2,3])",
        R"(null)",
        R"("count")",
    };
    for (const char* text : texts) {
        auto j = engine::Json::TryParse(text);
        ASSERT_TRUE(j) << text;
        const Record r = ReadRecord(*j);
        EXPECT_EQ(r.count, 7) << text;
        EXPECT_TRUE(r.on) << text;
        EXPECT_FLOAT_EQ(r.scale, 1.5f) << text;
        EXPECT_EQ(r.name, "keep") << text;
    }
}

TEST(Json, ReadIntTakesTheWholeIntRange) {
    auto j = engine::Json::TryParse(R"({"lo":-2147483648,"hi":2147483647})");
    ASSERT_TRUE(j);
    int lo = 0, hi = 0;
    EXPECT_TRUE(engine::Json::ReadInt(*j, "lo", lo));
    EXPECT_TRUE(engine::Json::ReadInt(*j, "hi", hi));
    EXPECT_EQ(lo, -2147483648);
    EXPECT_EQ(hi, 2147483647);
}

TEST(Json, ReadArrayVisitsElementsInOrderAndSkipsNonArrays) {
    auto j = engine::Json::TryParse(R"({"list":[{"i":1},{"i":2},3],"n":null,"o":{"i":1}})");
    ASSERT_TRUE(j);
    std::vector<int> seen;
    // Starting from -1 makes an element without a readable "i", such as the bare 3, visible in the
    // result.
    auto collect = [&](const Value& e) {
        int i = -1;
        engine::Json::ReadInt(e, "i", i);
        seen.push_back(i);
    };
    EXPECT_TRUE(engine::Json::ReadArray(*j, "list", collect));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, -1}));
    seen.clear();
    EXPECT_FALSE(engine::Json::ReadArray(*j, "n", collect));
    EXPECT_FALSE(engine::Json::ReadArray(*j, "o", collect));
    EXPECT_FALSE(engine::Json::ReadArray(*j, "missing", collect));
    EXPECT_TRUE(seen.empty());
}

}  // namespace
