#pragma once
// Builders of the three panel pages, one copy per size (large 0 or 1), and the connection of
// their handlers.
class QWidget;

// Page 0: the current component ("元件设置分组框小"/"大").
QWidget* build_component_page(int large);
void connect_component_page(int large);
// Page 1: the note font; page 2: the arrow settings.
QWidget* build_note_page(int large);
void connect_note_page(int large);
QWidget* build_arrow_page(int large);
void connect_arrow_page(int large);

// Size of a page's group box.
int panel_group_width(int large);
inline constexpr int kPanelGroupHeight = 506;

// The size ending of control names: "小" or "大".
const char* size_ending(int large);
