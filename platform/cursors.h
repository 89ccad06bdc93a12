#pragma once
// Standard cursors and the program's own picture cursors with hot spots.
#include <QCursor>
#include <QImage>

enum class StandardCursor { Arrow, Hand, Cross, Text, SizeAll, Wait };

QCursor standard_cursor(StandardCursor which);
// A cursor from a picture; pixels of the transparent colour (0x00BBGGRR, -1 none) are clear.
QCursor picture_cursor(const QImage& picture, int hot_x, int hot_y, int transparent = -1);
