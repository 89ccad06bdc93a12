// The rules around one three-terminal element on fixture graphs written as text, one file per
// family of shapes (tests/diagram/rule_fixtures/single_*.txt). A file starts with "common" lines
// (records and counter both graphs share), then cases:
//   == NAME            result N            -- before …            -- after … (absent: unchanged)
// The after graph is the common records, then its own records, nodes and counter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "diagram/rules/three_terminal_patterns.h"
#include "graph_dump.h"

namespace {

struct FixtureCase {
    std::string name;
    int result = 0;
    std::string before, after;
    bool has_after = false;
};

std::vector<FixtureCase> read_fixture(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line, common_records, common_counter;
    std::vector<FixtureCase> cases;
    enum { Common, Head, Before, After } part = Common;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line == "common") continue;
        if (line.rfind("== ", 0) == 0) {
            cases.push_back({line.substr(3)});
            part = Head;
        } else if (line.rfind("result ", 0) == 0 && part == Head) {
            cases.back().result = std::stoi(line.substr(7));
        } else if (line == "-- before") {
            part = Before;
        } else if (line == "-- after") {
            part = After;
            cases.back().has_after = true;
        } else if (part == Common) {
            (line.rfind("counter", 0) == 0 ? common_counter : common_records) += line + "\n";
        } else {
            (part == Before ? cases.back().before : cases.back().after) += line + "\n";
        }
    }
    for (FixtureCase& c : cases) {
        c.before += common_records + common_counter;
        if (c.has_after) {
            const bool own_counter = c.after.find("counter") != std::string::npos;
            c.after = common_records + c.after + (own_counter ? "" : common_counter);
        }
    }
    return cases;
}

TEST(SingleElementRules, FixtureGraphsFoldAsTheirShapesSay) {
    const std::filesystem::path dir = std::filesystem::path(EL_TEST_DIR) / "rule_fixtures";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind("single_", 0) != 0) continue;
        ++files;
        const std::vector<FixtureCase> cases = read_fixture(entry.path());
        EXPECT_FALSE(cases.empty()) << entry.path();
        for (const FixtureCase& c : cases) {
            SCOPED_TRACE(entry.path().filename().string());
            expect_graph_rule(reduce_single_three_terminal_patterns,
                              {c.name.c_str(), c.before, c.has_after ? c.after : std::string(), c.result});
        }
    }
    EXPECT_GE(files, 5);
}

}  // namespace
