#pragma once
// Builders of the three panel pages, one copy per size (large 0 or 1), and the connection of
// their handlers.
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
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

// base + "小" or "大".
QString named(const char* base, int large);
// The control of that name on the small or the large panel.
QWidget* panel_control(const char* base, int large);
// A label named base + size ending (no name when base is null) at r.
QLabel* label(QWidget* parent, const char* base, int large, const QString& text, const QRect& r);
// A page's group box in the panel's face and size.
QGroupBox* make_panel_group(const char* base, int large);
// The brown heading bar of a page.
QLabel* panel_heading(QWidget* parent, const char* base, int large, const QString& text, const QRect& r);
