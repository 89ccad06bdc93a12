#pragma once
// The layer order of docs/ARCHITECTURE.md as data, and the check of a tree's #include lines against it.
#include <filesystem>
#include <string>
#include <vector>

// The module a source path (relative to the tree's root) belongs to; "" for files outside the layers.
// platform_core lists the widget-free platform files by stem ("text", "canvas", ...).
std::string module_of(const std::string& path, const std::vector<std::string>& platform_core);
// The widget-free platform files as platform/CMakeLists.txt lists them.
std::vector<std::string> read_platform_core(const std::filesystem::path& root);
// Every include that points up the order or out of a Qt-free layer, as "file: included".
std::vector<std::string> layer_violations(const std::filesystem::path& root);
