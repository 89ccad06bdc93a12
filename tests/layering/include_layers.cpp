/*
 * Sorts source paths into modules by folder, and under platform/ by whether the file's stem
 * appears in the widget list read from platform/CMakeLists.txt. It then walks every .h and .cpp
 * under the layered folders and checks each #include line. Quoted includes are checked against the
 * table of modules each module may use; angle includes are checked only in Qt-free modules, for a
 * leading Q. Violations come back as readable lines, so tests can compare them whole.
 * layer_violations reads the widget list once and passes it to every module_of call, so both sides
 * classify platform files the same way.
 */
#include "include_layers.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Which modules each module may include besides itself. Lower layers first.
const std::map<std::string, std::set<std::string>>& may_use() {
    // core and below_render are shared bases; plus takes its set by value, so each table entry
    // gets its own copy with the extra modules added.
    static const std::set<std::string> core = {"names", "platform_core"};
    static const std::set<std::string> below_render = {"names", "platform_core", "platform", "model", "solver"};
    auto plus = [](std::set<std::string> s, std::initializer_list<const char*> more) {
        for (const char* m : more) s.insert(m);
        return s;
    };
    // Function-local statics build the table once, on first call. Every module layer_violations
    // can pass as from must be a key here, because it is looked up with at(), which throws for a
    // missing key.
    static const std::map<std::string, std::set<std::string>> table = {
        {"names", {}},
        {"platform_core", {"names"}},
        {"platform", core},
        {"model", core},
        {"solver", plus(core, {"model"})},
        {"render", below_render},
        {"panel", plus(below_render, {"render"})},
        {"editor", plus(below_render, {"render", "panel"})},
        {"handboard", plus(below_render, {"render", "panel", "editor"})},
        {"app", plus(below_render, {"render", "panel", "editor", "handboard", "diagram", "diagram_graph",
                                    "diagram_rules", "diagram_templates"})},
        // Qt-free: the standard library and the terminal names only.
        {"diagram_graph", {"names"}},
        {"diagram_rules", {"names", "diagram_graph"}},
        {"diagram_templates", {"names", "diagram_graph"}},
        {"diagram", plus(below_render, {"render", "diagram_graph", "diagram_rules", "diagram_templates"})},
    };
    return table;
}

const std::set<std::string> kQtFree = {"names", "diagram_graph", "diagram_rules", "diagram_templates"};
const char* const kFolders[] = {"model", "platform", "solver", "render", "panel", "editor", "handboard", "diagram", "app"};

// rfind starting at position 0 can only match at the start, so this is a prefix test.
bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

std::string module_of(const std::string& path, const std::vector<std::string>& platform_widgets) {
    // model/names/ must be tested before the folder loop, which would otherwise return "model";
    // likewise the diagram subfolders are tested before the plain "diagram" match.
    if (starts_with(path, "model/names/")) return "names";
    if (starts_with(path, "platform/")) {
        const std::string stem = fs::path(path).stem().string();
        for (const std::string& w : platform_widgets)
            if (w == stem) return "platform";
        return "platform_core";
    }
    for (const char* sub : {"graph", "rules", "templates"})
        if (starts_with(path, std::string("diagram/") + sub + "/")) return std::string("diagram_") + sub;
    for (const char* folder : kFolders)
        if (starts_with(path, std::string(folder) + "/")) return folder;
    return {};
}

std::vector<std::string> read_platform_widgets(const fs::path& root) {
    std::ifstream in(root / "platform" / "CMakeLists.txt");
    std::string line;
    const std::string key = "set(EL_PLATFORM_WIDGETS";
    while (std::getline(in, line)) {
        if (!starts_with(line, key)) continue;
        // Only the text between the key and the first ')' is split on whitespace:
        // "set(EL_PLATFORM_WIDGETS controls dialogs)" gives {"controls", "dialogs"}. The first
        // matching line wins; a missing file or key yields an empty list, which makes every
        // platform file platform_core.
        std::istringstream words(line.substr(key.size(), line.find(')') - key.size()));
        std::vector<std::string> stems;
        for (std::string w; words >> w;) stems.push_back(w);
        return stems;
    }
    return {};
}

std::vector<std::string> layer_violations(const fs::path& root) {
    const std::vector<std::string> widgets = read_platform_widgets(root);
    // Group 1 is the opening bracket and group 2 the path; leading blanks and blanks after '#' are
    // allowed, so "  #  include" still matches.
    const std::regex include_line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> found;
    for (const char* folder : kFolders) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            const std::string from = module_of(file, widgets);
            std::ifstream in(entry.path());
            std::smatch m;
            for (std::string line; std::getline(in, line);) {
                if (!std::regex_search(line, m, include_line)) continue;
                const std::string included = m[2];
                if (m[1] == "<") {
                    // Angle includes are never mapped to modules; the only check is a header name
                    // longer than one character that starts with 'Q' inside a Qt-free module, such
                    // as <QString> in model/names.
                    if (kQtFree.count(from) && included.size() > 1 && included[0] == 'Q')
                        found.push_back(file + ": <" + included + "> in a Qt-free layer");
                    continue;
                }
                const std::string to = module_of(included, widgets);
                // An include outside the layers (to is empty), within the same module, or allowed
                // by the table passes; anything else is reported with both module names.
                if (to.empty() || to == from || may_use().at(from).count(to)) continue;
                found.push_back(file + ": " + included + " (" + from + " may not use " + to + ")");
            }
        }
    }
    return found;
}
