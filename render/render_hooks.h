#pragma once
// Routines of the frame, the settings panel and the editor that drawing ends in or asks. Those
// folders sit above render/, so they hand their routines in when they build their controls; until
// then each hook does nothing (no hint box, no panel to write or read, no drag).
#include <QString>
#include <functional>
#include <optional>
#include <string>

struct RenderHooks {
    // The frame's hint box shows the text ("\r\n" a line break).
    std::function<void(const std::string& text)> show_hint;
    // The panel's resistance boxes show the text.
    std::function<void(const QString& text)> set_panel_resistance_text;
    // The number typed in the panel's resistance box, when it holds one.
    std::function<std::optional<double>()> panel_resistance_value;
    // Whether the pointer holds something on the experiment area: the wires a drag moves are
    // drawn over the others until it lets go (the editor's).
    std::function<bool()> drag_under_way;
};

RenderHooks& render_hooks();
class QWidget;
// Installs show_hint writing into that box (nothing once the box is gone); the frame calls it for its hint box.
void show_hints_in(QWidget* box);
// Back to the stand-ins (tests).
void reset_render_hooks();
