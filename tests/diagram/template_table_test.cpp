// The template table: the built-in one reads cleanly, and a malformed block is reported with its
// code and line and left out while the blocks around it still load.
#include <gtest/gtest.h>

#include "diagram/templates/template_registry.h"
#include "diagram/templates/template_table.h"

namespace {

std::string block(const std::string& code, const std::string& body) {
    return "code " + code + "\nmembers M1 M2\nends two\nsize w1 + w2, max(h1, h2)\nselect mark\n" + body + "end\n";
}

}  // namespace

TEST(TemplateTable, BuiltInTableReadsWithoutErrors) {
    const TemplateTable& t = diagram_template_table();
    for (const std::string& e : t.errors) ADD_FAILURE() << e;
    for (const char* code : {"#", "@", "$", "!", "^", "~", "┾", "╆", "┿", "╀", "╁", "╉", "╂", "ㄩ", "ㄝ"})
        EXPECT_NE(t.find(code), nullptr) << code;
}

TEST(TemplateTable, RegistryAnswersForTableAndLoopingCodes) {
    for (const char* code : {"*", "-", "|", "&", "≡", "\\", "/", "∴", "∵", "#", "ㄩ", "╉", "〓"})
        EXPECT_TRUE(has_diagram_template(code)) << code;
    for (const char* code : {"", "?", "a", "--"}) EXPECT_FALSE(has_diagram_template(code)) << code;
}

TEST(TemplateTable, MalformedBlocksNameTheirCodeAndLine) {
    struct Case { std::string body; std::string message; };
    const Case cases[] = {
        {"list ∧\nhline(x, x + sx/4)\n", "expected \",\""},
        {"list ∧\nhline(x, q, y)\n", "unknown name \"q\""},
        {"list ∧\ndraw(M3; x, y, W, H)\n", "\"M3\" is no member"},
        {"list ∧\ndraw(M1; x, y, W, H; orient O1)\n", "takes no lead or orientation"},
        {"list 0 左\nhline(x, x, y)\n", "is no list of this template's test"},
        {"list ∧\nif w1 - w2 < -1e-7: hline(x, x, y)\n", "without its tolerance"},
        {"list ∧\nhline(x, x, y)\nlist ∨ = mirror(∧) order 1 1\n", "order names each"},
        {"list ∧\nhline(x, x, y)\nlist ∨ = twist(∧)\n", "unknown list transform"},
        {"list ∧\nhline(x, x, y)\nlist ∧\n", "given twice"},
        {"list ∧\nzigzag(x, y)\n", "unknown item"},
    };
    for (const Case& c : cases) {
        // The broken block B sits between two sound blocks. Each case must give exactly one error
        // naming B and a line, while A and C still load and B is dropped.
        std::string text = block("A", "list ∧\nhline(x, x, y)\n") + block("B", c.body) + block("C", "list ∧\n");
        TemplateTable t = parse_template_table(text);
        ASSERT_EQ(t.errors.size(), 1u) << c.body;
        EXPECT_NE(t.errors[0].find("template \"B\", line "), std::string::npos) << t.errors[0];
        EXPECT_NE(t.errors[0].find(c.message), std::string::npos) << t.errors[0];
        EXPECT_TRUE(t.find("A") && t.find("C")) << "the neighbours of a broken block still load";
        EXPECT_EQ(t.find("B"), nullptr);
    }
}

TEST(TemplateTable, ErrorLineIsTheOffendingLine) {
    TemplateTable t = parse_template_table(block("X", "list ∧\nhline(x, x, y)\nvline(x, y, nope)\n"));
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_NE(t.errors[0].find("line 8:"), std::string::npos) << t.errors[0];
}

TEST(TemplateTable, BlockWithoutEndOrHeaderIsReported) {
    // Each text has a single fault (no "end", no header, or code D given twice), and each gives
    // exactly one error.
    EXPECT_EQ(parse_template_table("code Q\nmembers M1\n").errors.size(), 1u);
    EXPECT_EQ(parse_template_table("hline(x, x, y)\n").errors.size(), 1u);
    EXPECT_EQ(parse_template_table(block("D", "list ∧\n") + block("D", "list ∧\n")).errors.size(), 1u);
}

TEST(TemplateTable, EveryLineCutShortIsReportedOrHarmless) {
    // Each line of a few built-in blocks (values, conditions, derived lists, lists of another
    // block, exchanged members) cut in half in turn: the reader never throws, and a cut that
    // breaks a block costs that block and at most the one block drawn from its lists.
    const std::string& all = builtin_template_text();
    std::string text;
    for (const char* code : {"┾", "╆", "#", "╁", "ㄩ"}) {
        // Matching with a newline on both sides finds a whole "code" line, not a longer code that
        // begins with the same characters.
        size_t from = all.find(std::string("\ncode ") + code + "\n");
        ASSERT_NE(from, std::string::npos) << code;
        // Copies from "code" through "end\n": the copy starts at from + 1, and its length
        // find("\nend\n") + 4 - from ends just after that final newline.
        text += all.substr(from + 1, all.find("\nend\n", from) + 4 - from);
    }
    // The uncut text must read cleanly, so any error below comes from the cut.
    ASSERT_TRUE(parse_template_table(text).errors.empty());
    size_t start = 0;
    int lines = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string cut = text;
        // Keeps the first half of the line's bytes and keeps its newline: "ends two" (8 bytes)
        // keeps "ends" and loses 4.
        cut.erase(start + (end - start) / 2, (end - start) - (end - start) / 2);
        TemplateTable t;
        ASSERT_NO_THROW(t = parse_template_table(cut)) << text.substr(start, end - start);
        // Of the five blocks at most two may be lost, so at least three must still load.
        if (!t.errors.empty()) EXPECT_GE(t.templates.size() + 2, 5u) << t.errors[0];
        start = end + 1;
        ++lines;
    }
    // Guards that the five blocks were found and gave a real amount of text to cut.
    EXPECT_GT(lines, 100);
}
