// The one table of the terminals each kind has on each surface (model/names/kind_terminals.h),
// which the solver joins and the diagram draws, is what the surfaces really have: on the
// experiment area the apparatus pictures' terminal boxes and the points the solver's elements
// join, on the board the symbols' terminals.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "handboard/symbol_table.h"
#include "model/apparatus_geometry.h"
#include "model/kinds.h"
#include "model/names/kind_terminals.h"
#include "solver/kind_table.h"

namespace {

std::set<std::string> table_marks(const std::string& kind, Surface surface) {
    const std::span<const char* const> marks = kind_terminal_marks(kind, surface);
    return {marks.begin(), marks.end()};
}

}  // namespace

TEST(KindTerminals, AreaKindsHaveTheTerminalsOfTheirPictures) {
    for (const KindInfo& k : all_kinds()) {
        SCOPED_TRACE(k.kind);
        const std::set<std::string> marks = table_marks(k.kind, Surface::ExperimentArea);
        EXPECT_EQ(marks.empty(), !(k.made_on & kOnArea));
        // Every picture of the kind, in every state, with boxes: the multimeter's two ends are its
        // test leads, which have none.
        int pictures = 0;
        for (const ApparatusGeometry& row : apparatus_geometry_table()) {
            if (row.kind != std::string(k.kind) || row.terminals.empty()) continue;
            std::set<std::string> boxes;
            for (const TerminalGeometry& t : row.terminals) boxes.insert(t.mark);
            EXPECT_EQ(boxes, marks) << "state " << row.state << ", aux " << row.aux_state;
            ++pictures;
        }
        if ((k.made_on & kOnArea) && std::string(k.kind) != "多用表") EXPECT_GT(pictures, 0);
    }
}

TEST(KindTerminals, TheSolverJoinsTheTableTerminalsAndItsInnerPoints) {
    for (const KindInfo& k : all_kinds()) {
        if (!(k.made_on & kOnArea)) continue;
        SCOPED_TRACE(k.kind);
        const std::span<const char* const> marks = kind_terminal_marks(k.kind, Surface::ExperimentArea);
        const KindRows* rows = find_kind_rows(k.kind);
        ASSERT_NE(rows, nullptr);
        for (const KindRow* row : *rows) {
            SCOPED_TRACE("states " + std::to_string(row->state_from) + ".." + std::to_string(row->state_to));
            std::vector<std::string> points(marks.begin(), marks.end());
            points.insert(points.end(), row->inner.begin(), row->inner.end());
            EXPECT_EQ(std::vector<std::string>(row->terminals.begin(), row->terminals.end()), points);
            for (const char* inner : row->inner) EXPECT_FALSE(table_marks(k.kind, Surface::ExperimentArea).contains(inner));
            const std::set<std::string> joined(points.begin(), points.end());
            for (const ElementRow& e : row->elements) {
                EXPECT_TRUE(joined.contains(e.first)) << e.first;
                EXPECT_TRUE(joined.contains(e.second)) << e.second;
            }
        }
    }
}

TEST(KindTerminals, BoardKindsHaveTheTerminalsOfTheirSymbols) {
    for (const KindInfo& k : all_kinds()) {
        SCOPED_TRACE(k.kind);
        std::set<std::string> of_symbols;
        for (int code = 1; code <= 64; ++code) {
            const SymbolRow* row = symbol_row(code);
            if (row->kind != std::string(k.kind)) continue;
            for (const char* mark : row->terminals)
                if (*mark) of_symbols.insert(mark);
        }
        EXPECT_EQ(table_marks(k.kind, Surface::Board), of_symbols);
        EXPECT_EQ(of_symbols.empty(), !(k.made_on & kOnBoard));
    }
}
