#pragma once
// The board's two menus, its command toolbar and the seven stored settings.
class QWidget;

// Builds "菜单工具条" with the menus "文件&F" and "帮助&H", and "手绘工具条".
void build_hand_board_menus(QWidget* window);
// Reads XSDBDJ, XSZFJ, XSSHM, XSPBS, SHJLX, SHJRC, SHJBC and shows them (check marks, boxes).
void read_hand_board_settings();

// The four display switches: set the global, move the check mark, store the key, redraw.
enum class HandFlag { NamesInCircle, ShowPolarity, ShowNames, ShowSliderMark };
void set_hand_flag(HandFlag flag, int on);
void restore_hand_flag_defaults();

enum class HandCommand { New, Open, Save, Undo, SavePicture, Diagram, Laboratory, Help, Exit };
void run_hand_command(HandCommand command);
