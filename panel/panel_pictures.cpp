#include "panel/panel_pictures.h"

#include "platform/pictures.h"
#include "render/builtin_pictures.h"

namespace {

// The frame registers the built-in pictures at start-up; a panel used without the frame
// registers them on first use, so that it never shows an empty label.
QImage registered(const QString& name) {
    if (builtin_picture(name).isNull()) load_builtin_pictures();
    return builtin_picture(name);
}

}  // namespace

QImage tick_picture() { return registered(kTickPicture); }
QImage question_picture() { return registered(kQuestionPicture); }
QImage colour_strip_picture(int large) { return registered(large ? kColourStripLarge : kColourStripSmall); }
QImage scroll_triangle_picture(bool pointing_up) { return registered(pointing_up ? kScrollUp : kScrollDown); }
