#pragma once
// The editor's reach into the main window's controls. Every writer tolerates a missing
// control, so the pure routines also run without a window (tests, the benchmark).
#include <QCursor>
#include <QString>
#include <string>

#include "platform/control_names.h"

class CanvasWidget;

inline constexpr ControlName kCanvasName = ctl::显示画板;
inline constexpr ControlName kHintBoxName = ctl::实物提示超级编辑框;
inline constexpr ControlName kNoteBoxName = ctl::实物注释编辑框;

CanvasWidget* experiment_canvas();
// Both tab controls of the settings panel show tab n.
void set_panel_tabs(int n);
// Text of the hint box ("\r\n" becomes a line break).
void set_hint_text(const std::string& text);
void set_control_cursor(const QString& name, const QCursor& cursor);
// Both copies of a panel control, as panel/panel_widgets.h writes their text.
void set_panel_pair_cursor(PanelPair base, const QCursor& cursor);
// Empties the settings panel after the part it showed was deleted.
void clear_settings_panel_controls();
// Checks or unchecks a tool radio or component-box button without emitting clicks.
void set_tool_button_checked(const QString& name, bool checked);

// The program's own picture cursors (the plain cross until their pictures are loaded).
QCursor paint_brush_cursor();
QCursor eraser_cursor();
