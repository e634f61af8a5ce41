/*
 * Checks the JSON helpers in both directions: JsonObjectWriter chains members into a request body,
 * while json_parse_object() and json_member_text() read an answer back. The readers return a
 * result object instead of throwing, so ok() has to be tested before value() or error() is used.
 */
#include "shell/platform/json.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

// The whole string is compared, so member order counts. The as_text calls write quoted strings, 3
// as "3" and true as "True" with a capital, whereas value() and null() keep native JSON.
TEST(JsonObjectWriter, KeepsMemberOrderAndWritesBackEndForms) {
    const std::string body = JsonObjectWriter()
                                 .text("userId", "12")
                                 .number_as_text("quantita", 3)
                                 .flag_as_text("suggerimentiConcessi", true)
                                 .value("users", Json::array({4, 5}))
                                 .null("IdClasse")
                                 .str();
    EXPECT_EQ(
        body,
        R"({"userId":"12","quantita":"3","suggerimentiConcessi":"True","users":[4,5],"IdClasse":null})");
}

TEST(JsonObjectWriter, EscapesEveryValue) {
    struct Case {
        std::string value;
        std::string written;
    };
    // The explicit length 5 keeps the NUL inside the string. The byte \xff is not valid UTF-8 and
    // is replaced by U+FFFD, written EF BF BD, so the body stays parseable; a valid é passes
    // through unescaped.
    const Case cases[] = {
        {R"(a"b)", R"("a\"b")"},
        {R"(C:\dir)", R"("C:\\dir")"},
        {"riga\nnuova\t", R"("riga\nnuova\t")"},
        {std::string("nul\0x", 5), R"("nul\u0000x")"},
        {"perché", "\"perché\""},
        {"bad \xff byte", "\"bad \xEF\xBF\xBD byte\""},
    };
    for (const auto& c : cases) {
        const std::string body = JsonObjectWriter().text("v", c.value).str();
        EXPECT_EQ(body, "{\"v\":" + c.written + "}") << c.value;
        auto back = json_parse_object(body);
        ASSERT_TRUE(back.ok()) << body;
    }
}

TEST(JsonReader, ReadsMembersAsText) {
    auto parsed = json_parse_object(R"({"s":"Rossi","i":42,"u":18446744073709551615,"n":null,"f":1.5,
                                       "b":true,"o":{"id":7},"a":[1]})");
    ASSERT_TRUE(parsed.ok());
    const Json& j = parsed.value();
    struct Case {
        const char* key;
        bool ok;
        const char* text;
    };
    // A null member reads as empty text and succeeds, while a missing one is an error, so callers
    // can tell them apart. The value of u is 2^64 - 1, which would not survive a signed 64-bit
    // read.
    const Case cases[] = {{"s", true, "Rossi"}, {"i", true, "42"},  {"u", true, "18446744073709551615"},
                          {"n", true, ""},      {"f", true, "1.5"}, {"b", false, ""},
                          {"o", false, ""},     {"a", false, ""},   {"missing", false, ""}};
    for (const auto& c : cases) {
        auto text = json_member_text(j, c.key);
        EXPECT_EQ(text.ok(), c.ok) << c.key;
        if (c.ok) {
            EXPECT_EQ(text.value(), c.text) << c.key;
        } else {
            EXPECT_FALSE(text.error().message.empty());
        }
    }
    EXPECT_EQ(json_member_text(j, {"o", "id"}).value(), "7");
    EXPECT_FALSE(json_member_text(j, {"s", "id"}).ok()) << "a step through a string is an error";
    EXPECT_FALSE(json_member_text(j, {"o", "x"}).ok());
}

TEST(JsonReader, MalformedAnswersAreErrorsNotCrashes) {
    // "[1,2]" and "null" are valid JSON but not objects, so the object parser refuses them too;
    // json_parse() below accepts the array.
    const char* answers[] = {"",      "   ",  "Invalid password", "{", R"({"token":)", R"({"a":1,})",
                             "[1,2]", "null", "\xff\xfe"};
    for (const char* text : answers) {
        auto parsed = json_parse_object(text);
        EXPECT_FALSE(parsed.ok()) << text;
    }
    EXPECT_TRUE(json_parse("[1,2]").ok());
    EXPECT_FALSE(json_member_text(Json::array(), "id").ok());
    EXPECT_FALSE(json_member_text(Json(), "id").ok());
}

} // namespace
} // namespace nubio
