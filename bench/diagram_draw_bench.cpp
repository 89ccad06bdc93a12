// Diagram drawing: reading and checking the whole template table (at first use), and drawing a
// diagram of forty components onto an image canvas, which the window does on every refresh.
// Targets: the table under 20 ms once every template is in it; the drawing under 5 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "diagram/render/replay.h"
#include "diagram/templates/draw_element.h"
#include "diagram/templates/template_table.h"
#include "qt_bench_main.h"

namespace {

void BM_ReadTemplateTable(benchmark::State& state) {
    for (auto _ : state) {
        auto t = std::make_unique<TemplateTable>(parse_template_table(builtin_template_text()));
        benchmark::DoNotOptimize(t->templates.data());
        state.PauseTiming();  // the program reads the table once and keeps it
        t.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadTemplateTable)->Unit(benchmark::kMillisecond);

// The table at its full size of about 180 blocks: copies of today's blocks under other codes.
void BM_ReadFullSizeTemplateTable(benchmark::State& state) {
    std::string full;
    const std::string& one = builtin_template_text();
    for (int copy = 0; copy < 12; ++copy) {
        std::string text = one, tag = std::to_string(copy);
        for (size_t at = text.find("\ncode "); at != std::string::npos; at = text.find("\ncode ", at + 1))
            text.insert(text.find('\n', at + 1), tag);
        for (size_t at = text.find("(┾ "); at != std::string::npos; at = text.find("(┾ ", at + 1))
            text.insert(at + 4, tag);
        full += text;
    }
    if (!parse_template_table(full).errors.empty()) state.SkipWithError("the copied table does not read");
    for (auto _ : state) {
        auto t = std::make_unique<TemplateTable>(parse_template_table(full));
        benchmark::DoNotOptimize(t->templates.data());
        state.PauseTiming();  // the program reads the table once and keeps it
        t.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadFullSizeTemplateTable)->Unit(benchmark::kMillisecond);

// Four rows in parallel, each a series of five parallel pairs of resistors: forty components.
struct FortyParts {
    std::vector<Component> parts;
    std::vector<VirtualComponent> table = {{"拟电源1", "*", {"", "电源1∧", ""}, {}, 0, 1, 1}};
    NodeList junctions;

    std::string add(const std::string& code, std::vector<std::string> members, double w, double h) {
        std::string n = "拟组件" + std::to_string(table.size() + 1);
        table.push_back({n, code, std::move(members), {}, 0, w, h});
        return n + "∧";
    }
    FortyParts() {
        std::vector<std::string> rows;
        for (int r = 0; r < 4; ++r) {
            std::vector<std::string> pairs;
            for (int p = 0; p < 5; ++p) {
                std::vector<std::string> ends;
                for (int k = 0; k < 2; ++k) {
                    Component c;
                    c.kind = "电阻";
                    c.id_name = "电阻" + std::to_string(parts.size() + 1);
                    c.display_name = "R" + std::to_string(parts.size() + 1);
                    c.name_is_single_byte = 1;
                    parts.push_back(c);
                    ends.push_back(c.id_name + "∧");
                    junctions.push_back({{c.id_name + "∨"}});
                }
                pairs.push_back(add("|", ends, 1.5, 2));
            }
            rows.push_back(add("-", pairs, 7.5, 2));
        }
        add("|", rows, 8, 8);
    }
};

void BM_DrawFortyComponentDiagram(benchmark::State& state) {
    FortyParts d;
    DiagramReplayInputs in;
    in.junction_nodes = &d.junctions;
    in.component_list = &d.parts;
    in.element_table = &d.table;
    ImageCanvas canvas(800, 480);
    for (auto _ : state) {
        canvas.clear(0xFFFFFF);
        DiagramOps ops;
        draw_diagram_element(ops, in, d.table.back().name + "∧", 10, 10, 768, 448);
        replay_diagram_ops(canvas, ops, in);
        benchmark::DoNotOptimize(canvas.image().bits());
    }
}
BENCHMARK(BM_DrawFortyComponentDiagram)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_benchmarks_in_qt_app(argc, argv, BenchDisplay::Offscreen); }
