#pragma once
// Writing the panel's controls: every control exists as a small ("小") and a large ("大") copy;
// writes go to both, reads come from the small one.
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/control_names.h"
#include "platform/control_text.h"

class QEvent;

// base names both copies, e.g. ctl::电压编辑框 (platform/control_names.h).
QWidget* small_control(PanelPair base);
QWidget* large_control(PanelPair base);
void set_pair_text(PanelPair base, const std::string& utf8);
void set_pair_enabled(PanelPair base, bool enabled);
// Text colour of an edit box pair, 0x00BBGGRR.
void set_pair_text_colour(PanelPair base, int bgr);
std::string small_text(PanelPair base);
bool small_enabled(PanelPair base);
// Text colour last given to a control (0 black when never set).
int widget_text_colour(const QWidget* w);

// Writes a hint into the hint box "实物提示超级编辑框".
void show_hint(const std::string& utf8);
// The left button of a mouse event (false for other events).
bool is_left_button(const QEvent* e);

// Shows a picture in a picture-box label (a null image empties it).
void set_label_picture(QWidget* w, const QImage& image);

// Calls handler for each event of that type on the widget (mouse press, release, move,
// double click, focus out). Handlers run before the widget's own handling.
void on_event(QWidget* w, int event_type, std::function<void(QEvent*)> handler);
