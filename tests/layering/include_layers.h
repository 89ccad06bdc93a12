#pragma once
// The layer order of docs/ARCHITECTURE.md as data, and the check of a tree's #include lines against it.
#include <filesystem>
#include <string>
#include <vector>

// The module a source path (relative to the tree's root) belongs to; "" for files outside the layers.
// platform_widgets lists the platform files by stem that use widgets ("controls", "dialogs", ...);
// every other platform file is the widget-free core.
std::string module_of(const std::string& path, const std::vector<std::string>& platform_widgets);
// The platform files that use widgets, as platform/CMakeLists.txt lists them.
std::vector<std::string> read_platform_widgets(const std::filesystem::path& root);
// Every include that points up the order or out of a Qt-free layer, as "file: included".
std::vector<std::string> layer_violations(const std::filesystem::path& root);
