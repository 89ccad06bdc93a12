/*
 * Maps the program's cursor kinds to Qt shapes and builds cursors from pictures; a null picture
 * gives the arrow.
 */
#include "platform/cursors.h"

#include <QPixmap>

#include "platform/canvas.h"

QCursor standard_cursor(StandardCursor which) {
    switch (which) {
    case StandardCursor::Arrow: return QCursor(Qt::ArrowCursor);
    case StandardCursor::Hand: return QCursor(Qt::PointingHandCursor);
    case StandardCursor::Cross: return QCursor(Qt::CrossCursor);
    case StandardCursor::Text: return QCursor(Qt::IBeamCursor);
    case StandardCursor::SizeAll: return QCursor(Qt::SizeAllCursor);
    case StandardCursor::Wait: return QCursor(Qt::WaitCursor);
    }
    // Reached only by a value outside the enumerators.
    return QCursor(Qt::ArrowCursor);
}

QCursor picture_cursor(const QImage& picture, int hot_x, int hot_y, int transparent) {
    if (picture.isNull()) return QCursor(Qt::ArrowCursor);
    // The picture passes through with_transparent_colour before it becomes a pixmap; the hot spot
    // is given in the picture's pixels.
    return QCursor(QPixmap::fromImage(with_transparent_colour(picture, transparent)), hot_x, hot_y);
}
