// The rules around one three-terminal element on fixture graphs written as text, one file per
// family of shapes (tests/diagram/rule_fixtures/single_*.txt; the format is in rule_fixture_files.h).
#include <gtest/gtest.h>

#include "diagram/rules/three_terminal_patterns.h"
#include "rule_fixture_files.h"

namespace {

TEST(SingleElementRules, FixtureGraphsFoldAsTheirShapesSay) {
    EXPECT_GE(run_rule_fixtures("single_", reduce_single_three_terminal_patterns), 5);
}

}  // namespace
