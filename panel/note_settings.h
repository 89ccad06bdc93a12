#pragma once
// The note page: face, size and styles of the note edit box "实物注释编辑框", and the measuring
// of a note's box.
#include <string>

#include "model/records.h"
#include "platform/canvas.h"

class QListWidget;
class QWidget;

// Sets the canvas font to font, then measures text (lines split at CR LF): width of the
// longest line (by code-page bytes) plus the width of "aaa", height line_height × lines + 8.
void measure_annotation_box(const std::string& text, Canvas& canvas, const Font& font, int& width, int& height,
                            int& padding, int& line_height);

// The font new notes take (kept in panel_state(); the note edit box gets it too).
const Font& annotation_box_font();

void toggle_font_name_list(QListWidget* list, QWidget* label);
// Fills the face list for an opening: the current face first and selected, every name in its
// own face, the list as wide as its longest name within the panel.
void fill_font_name_list(QListWidget* list, const std::string& current);
void toggle_font_size_list(QListWidget* list, QWidget* label);
void apply_annotation_font_name(QListWidget* list);
void apply_annotation_font_size(QListWidget* list);
void toggle_annotation_bold(const std::string& caption);
void toggle_annotation_italic(const std::string& caption);
void toggle_annotation_underline(const std::string& caption);
// The note edit box's text changed: re-measure and resize it.
void handle_annotation_box_text_changed();
