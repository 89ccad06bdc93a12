#pragma once
// Writing and reading the text of any control: the one routine every window uses.
#include <QWidget>
#include <string>

// Text of a label, edit box, button or text box, whatever the control is. CR LF shows as a break.
// A label made to fit its text gets the largest font up to its own size that shows all of it.
void set_widget_text(QWidget* w, const std::string& utf8);
// Marks a word-wrapping label whose text must show whole: set_widget_text shrinks its font (never
// below a readable size) until the wrapped text fits the top `visible_height` pixels of the label
// (what another control covers below them does not count), and starts again from `points`.
void fit_text_to_label(QWidget* label, double points, int visible_height);
std::string widget_text(const QWidget* w);
