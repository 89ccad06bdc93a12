// The rules around pairs of three-terminal elements on fixture graphs written as text, one file
// per family of shapes (tests/diagram/rule_fixtures/pairs_*.txt; the format is in
// rule_fixture_files.h).
#include <gtest/gtest.h>

#include "diagram/rules/three_terminal_patterns.h"
#include "rule_fixture_files.h"

namespace {

TEST(PairRules, FixtureGraphsFoldAsTheirShapesSay) {
    EXPECT_GE(run_rule_fixtures("pairs_", reduce_paired_three_terminal_patterns), 1);
}

}  // namespace
