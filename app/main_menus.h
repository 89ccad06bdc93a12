#pragma once
// Menus and toolbar actions of the main window. Every action is a child of the window and
// carries its menu text (without accelerator) as objectName, e.g. "后退", "导线粗细4".
class QMainWindow;

void build_main_menus(QMainWindow* window);
