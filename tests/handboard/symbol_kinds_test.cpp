// The board's symbol codes and the table of kinds that the file reader holds drawings to must
// agree: every code the board can give a kind is one the reader accepts for that kind, and the
// state a code stands for is in the kind's range. Otherwise a board drawing would not reopen.
#include <gtest/gtest.h>

#include <string>

#include "handboard/symbol_table.h"
#include "model/kinds.h"

TEST(SymbolKinds, EveryBoardSymbolCodeIsReadBackForItsKindOnly) {
    for (int code = 1; code <= 64; ++code) {
        const SymbolRow* row = symbol_row(code);
        ASSERT_NE(row, nullptr) << code;
        const std::string kind = row->kind;
        for (const KindInfo& k : all_kinds()) {
            const bool its_kind = kind == k.kind;
            EXPECT_EQ(k.holds_board_shape(code), its_kind) << k.kind << " " << code;
            if (!its_kind) continue;
            EXPECT_TRUE(k.made_on & kOnBoard) << code;
            EXPECT_TRUE(k.state.holds(row->state)) << code;
        }
        if (!kind.empty()) EXPECT_NE(find_kind(kind), nullptr) << code;
    }
}

// A new symbol starts on its kind's first code, and a new apparatus on a frame the reader takes.
TEST(SymbolKinds, NewRecordsStartOnCodesTheReaderTakes) {
    for (const KindInfo& k : all_kinds()) {
        if (k.placed_on & kOnBoard) {
            EXPECT_TRUE(k.holds_board_shape(k.board_code)) << k.kind;
            EXPECT_EQ(k.board_code, k.board_shape.min) << k.kind;
        }
        if (k.placed_on & kOnArea) EXPECT_TRUE(k.area_frame.holds(k.area_code)) << k.kind;
    }
}
