#pragma once
// The clones of "实物父按钮" that the frame's layout makes: each carries its position from 1
// in the dynamic property "tag".
#include <string>
#include <vector>

class QToolButton;

// The clones ordered by tag.
std::vector<QToolButton*> component_box_clones();
int clone_tag(const QToolButton* button);
// Connects the clone's click and hover once; later calls do nothing.
void connect_component_box_button(QToolButton* button);
// The box picture of that entry on the button (its name as text when no picture exists).
void show_component_box_picture(QToolButton* button, const std::string& entry);
