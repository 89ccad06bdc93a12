#pragma once
// Connects the experiment area's editing handlers to the main window's controls ("显示画板",
// the tool radios, the component box buttons, "实物注释编辑框", …). Called once by start-up,
// after the controls exist.
void install_experiment_editor();
// Connects the editor to the large copy of the settings panel, built when first shown (nothing
// while it is not built).
void connect_large_panel_to_editor();
// Hands the editor's routines to the settings panel and the area's redraw (also done by
// install_experiment_editor; callable without a window).
void install_editor_hooks();
