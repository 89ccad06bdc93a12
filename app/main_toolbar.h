#pragma once
// Commands of the main toolbar and menus.

enum class MainCommand { New, Open, Save, SaveAs, SavePicture, Undo, HandBoard, Diagram, Help, About, Exit };

// Runs one command; every one first stores a note being typed and ends a wire being drawn or
// a drag on the canvas.
void handle_main_toolbar(MainCommand command);
