// The layers of docs/ARCHITECTURE.md hold: no include points up the order, the Qt-free layers
// include no Qt, the widget-free libraries and their test programs link no widgets, sound or
// JPEG decoding, and the program loads the audio libraries only with its bell's player.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include "include_layers.h"

namespace fs = std::filesystem;

namespace {

// One violation per line, so a failing expectation prints each one readably.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// A throw-away tree of a few files, removed again at the end.
class PlantedTree : public ::testing::Test {
protected:
    // The process id keeps concurrent runs of the test program from sharing one tree.
    fs::path root = fs::temp_directory_path() / ("el_layers_" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(root / "platform");
        std::ofstream(root / "platform" / "CMakeLists.txt") << "set(EL_PLATFORM_WIDGETS controls dialogs)\n";
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
};

}  // namespace

TEST(Layering, TheTreeKeepsTheLayerOrder) {
    // The whole source tree must yield no violations; on failure each one is printed on its own
    // line.
    const std::vector<std::string> found = layer_violations(EL_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(Layering, ModulesAreFoundByFolderAndPlatformFile) {
    const std::vector<std::string> widgets = read_platform_widgets(EL_SOURCE_DIR);
    struct Case { const char* path; const char* module; };
    // Each case pins one branch of module_of: names before model, the widget stems against the
    // core, diagram subfolders before diagram, and the empty module for tests/ and for a bare Qt
    // header name.
    const Case cases[] = {
        {"model/names/terminal_name.h", "names"}, {"model/records.h", "model"},
        {"platform/text.h", "platform_core"},     {"platform/canvas.h", "platform_core"},
        {"platform/controls.h", "platform"},      {"platform/dialogs.h", "platform"},
        {"render/instruments/dial_window.h", "render"}, {"diagram/graph/graph_types.h", "diagram_graph"},
        {"diagram/rules/x.h", "diagram_rules"},   {"diagram/window/x.h", "diagram"},
        {"tests/model/x.cpp", ""},                {"QWidget", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(module_of(c.path, widgets), c.module) << c.path;
}

TEST_F(PlantedTree, IncludesUpTheOrderAreReported) {
    write("solver/fine.cpp", "#include \"model/records.h\"\n#include \"model/names/terminal_name.h\"\n#include <vector>\n");
    write("solver/up.cpp", "#include \"render/solve.h\"\n");
    // The leading blanks and the spaced '#' test the regex's tolerance; only the widget include is
    // reported, because platform_core is open to model.
    write("model/widget.cpp", "  #  include \"platform/controls.h\"\n#include \"platform/text.h\"\n");
    write("model/names/qt.cpp", "#include <QString>\n");
    // diagram_graph may use only names, so both its include of the diagram window and its include
    // of model are reported.
    write("diagram/graph/up.cpp", "#include \"diagram/window/diagram_window.h\"\n#include \"model/records.h\"\n");
    // panel may use render but not editor, which sits above it in the table.
    write("panel/down.cpp", "#include \"render/solve.h\"\n#include \"editor/editor_state.h\"\n");
    std::vector<std::string> found = layer_violations(root);
    // Directory iteration order is unspecified, so the lines are sorted before comparing.
    std::sort(found.begin(), found.end());
    const std::vector<std::string> expected = {
        "diagram/graph/up.cpp: diagram/window/diagram_window.h (diagram_graph may not use diagram)",
        "diagram/graph/up.cpp: model/records.h (diagram_graph may not use model)",
        "model/names/qt.cpp: <QString> in a Qt-free layer",
        "model/widget.cpp: platform/controls.h (model may not use platform)",
        "panel/down.cpp: editor/editor_state.h (panel may not use editor)",
        "solver/up.cpp: render/solve.h (solver may not use render)",
    };
    EXPECT_EQ(found, expected) << joined(found);
}

TEST(Layering, WidgetFreeLibrariesLinkNoWidgetsSoundOrJpeg) {
    std::ifstream in(EL_LINK_CLOSURE);
    ASSERT_TRUE(in) << EL_LINK_CLOSURE;
    std::map<std::string, std::vector<std::string>> links;
    // Each line holds a library name, a colon, then the libraries it links; "el_model: a b" gives
    // links["el_model"] = {a, b}, and pop_back drops the colon.
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string lib;
        words >> lib;
        lib.pop_back();  // the colon
        std::vector<std::string>& deps = links[lib];
        for (std::string dep; words >> dep;) deps.push_back(dep);
    }
    // These libraries must be present, so a closure file that lacks them cannot pass simply by
    // having nothing to check.
    for (const char* lib : {"el_names", "el_platform_core", "el_model", "el_solver", "el_diagram_graph", "test_model",
                            "test_solver", "test_diagram"})
        EXPECT_TRUE(links.count(lib)) << lib << " missing from " << EL_LINK_CLOSURE;
    for (const auto& [lib, deps] : links)
        for (const std::string& dep : deps) {
            // The program itself links widgets; the audio comes with the bell's player module.
            if (lib == "el_app") {
                // el_app may link Qt6::Widgets but not Qt6::Multimedia, and it skips the remaining
                // checks.
                EXPECT_NE(dep, "Qt6::Multimedia") << "el_app links Qt6::Multimedia";
                continue;
            }
            EXPECT_TRUE(dep != "Qt6::Widgets" && dep != "Qt6::Multimedia" && dep != "JPEG::JPEG")
                << lib << " links " << dep;
            // el_names must link no Qt module at all, not only the three banned ones.
            if (lib == "el_names") EXPECT_NE(dep.rfind("Qt6::", 0), 0u) << "el_names links " << dep;
        }
}
