#pragma once
// Rule fixtures written as text, one file per family of shapes (tests/diagram/rule_fixtures/).
// A file starts with "common" lines (records and counter both graphs share), then cases:
//   == NAME            result N            -- before …            -- after … (absent: unchanged)
// The after graph is the common records, then its own records, nodes and counter.
#include <string>
#include <vector>

#include "graph_dump.h"

struct FixtureCase {
    std::string name;
    int result = 0;
    std::string before, after;
    bool has_after = false;
};

std::vector<FixtureCase> read_rule_fixture(const std::string& file);
// Runs `rule` on every case of every fixture file whose name starts with `prefix`; returns the
// number of files.
int run_rule_fixtures(const std::string& prefix, const GraphRule& rule);
