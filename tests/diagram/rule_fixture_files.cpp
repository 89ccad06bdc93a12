/*
 * Reads text fixture files into rule test cases and runs a graph rule on each case.
 * read_rule_fixture scans the file line by line with a four-state switch (Common, Head, Before,
 * After). Lines before the first "== " header are collected as shared records and a shared
 * counter. When the file ends, these are appended to each case's before graph and placed around
 * its after graph. run_rule_fixtures selects files in the fixture directory by a name prefix and
 * passes every case to expect_graph_rule.
 */
#include "rule_fixture_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

std::vector<FixtureCase> read_rule_fixture(const std::string& file) {
    std::ifstream in(file);
    std::string line, common_records, common_counter;
    std::vector<FixtureCase> cases;
    // The state starts at Common, so every line before the first "== " header is shared; the
    // literal "common" line itself is skipped on the line below.
    enum { Common, Head, Before, After } part = Common;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line == "common") continue;
        if (line.rfind("== ", 0) == 0) {
            cases.push_back({line.substr(3)});
            part = Head;
        } else if (line.rfind("result ", 0) == 0 && part == Head) {
            // The expected result is read only from a "result" line that directly follows a
            // header, for example "result 3" gives stoi("3") = 3; otherwise it stays 0.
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
        // The case's own before lines come first, followed by the shared records and then the
        // shared counter.
        c.before += common_records + common_counter;
        if (c.has_after) {
            // The after graph keeps its own counter line if it has one. Only an after text that
            // never mentions "counter" inherits the shared counter, placed after its own lines.
            const bool own_counter = c.after.find("counter") != std::string::npos;
            c.after = common_records + c.after + (own_counter ? "" : common_counter);
        }
    }
    return cases;
}

int run_rule_fixtures(const std::string& prefix, const GraphRule& rule) {
    const std::filesystem::path dir = std::filesystem::path(EL_TEST_DIR) / "rule_fixtures";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // Only a match at position 0 counts, so this is a prefix test; an empty prefix selects
        // every file.
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        ++files;
        const std::vector<FixtureCase> cases = read_rule_fixture(entry.path().string());
        // A file with no "== " header fails here, but it is still counted in the returned total.
        EXPECT_FALSE(cases.empty()) << entry.path();
        for (const FixtureCase& c : cases) {
            SCOPED_TRACE(entry.path().filename().string());
            // A case with no "-- after" section passes an empty after text. SCOPED_TRACE adds the
            // file name to any failure inside expect_graph_rule.
            expect_graph_rule(rule, {c.name.c_str(), c.before, c.has_after ? c.after : std::string(), c.result});
        }
    }
    return files;
}
