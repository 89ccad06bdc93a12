#pragma once
// Handlers of the panel's controls and of the few controls beside the component box.
#include <string>

// Release on the contact row: flips the polarity of an unwired supply or diode.
void toggle_contact_polarity();
// Double click on the show/hide-values box.
void toggle_params_hidden();
// Press on "实物上下标签": shows the first or the last entries of the component box.
void scroll_component_box();
// Press on "实物导线标签", the colour bar beside the component box: the wire tool.
void select_wire_tool_from_colour_bar();
// Colour pick at (x, y) of the colour strip of the panel size shown.
void pick_colour_from_strip(int x, int y);
void show_colour_strip_hint();
// The heading's hint and size switch and the colour strip's pick on the note or the arrow page.
void connect_page_heading_and_strip(int large, const char* heading, const char* strip);
// Connects the handlers of controls the frame owns ("实物导线标签", "实物上下标签", the
// component box's labels and "实物注释编辑框"), those that exist.
void connect_outside_controls();

// The stored panel size XSDMB: "1" (or nothing stored) the small panel, the empty text the large.
int stored_panel_large();
