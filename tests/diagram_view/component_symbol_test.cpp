// The component symbols of the circuit diagram.
#include <gtest/gtest.h>

#include "diagram/symbols/component_symbol.h"
#include "test_app.h"

TEST(ComponentSymbol, UnknownComponentDrawsNothing) {
    ensure_app();
    RecordingCanvas canvas;
    draw_component_symbol(canvas, "未知1∧", 50, 50, 0, "", {}, DiagramSymbolInputs{});
    for (const auto& call : canvas.calls) EXPECT_EQ(call.rfind("picture", 0), std::string::npos) << call;
}
