#pragma once
// The program's own built-in pictures besides the apparatus: component-box buttons,
// colour strips, tick and question mark, the box's scroll triangles and two cursors.
// load_builtin_pictures() registers them by name at start-up (platform/pictures.h), each drawn
// when first looked up. Readers look them up by the names below.
#include <QString>
#include <QStringList>
#include <QRectF>
#include <QColor>
#include <QFont>

// "元件箱按钮" + entry text: 71 × 23, one per entry of the component box.
inline const QString kBoxButtonPicturePrefix = QStringLiteral("元件箱按钮");
// Every component-box button's caption: one face, size and near-black colour, in the place
// right of its picture.
QFont box_caption_font();
inline const QColor kBoxCaptionColour(16, 20, 18);
inline const QRectF kBoxCaptionPlace(26, 0, 45, 23);
// The captions in box order.
QStringList box_captions();
// Colour strips whose pixels are read: 130 × 24 and 195 × 36.
inline const QString kColourStripSmall = QStringLiteral("colour_strip_small");
inline const QString kColourStripLarge = QStringLiteral("colour_strip_large");
// 12 × 12: values shown / values hidden.
inline const QString kTickPicture = QStringLiteral("tick");
inline const QString kQuestionPicture = QStringLiteral("question");
// 23 × 24 scroll-label triangles, each under two names.
inline const QString kScrollUp = QStringLiteral("scroll_up");
inline const QString kScrollDown = QStringLiteral("scroll_down");
inline const QString kScrollUpLabel = QStringLiteral("实物上下标签上");
inline const QString kScrollDownLabel = QStringLiteral("实物上下标签下");
// 32 × 32 cursors with their hot spots.
inline const QString kBrushCursor = QStringLiteral("brush_cursor");
inline const QString kEraserCursor = QStringLiteral("eraser_cursor");
inline constexpr int kBrushHotX = 11, kBrushHotY = 26;
inline constexpr int kEraserHotX = 6, kEraserHotY = 13;

// Twenty colours of the strips, left to right: the top row bright, the bottom row deep.
inline constexpr int kStripColumns = 10;

void load_builtin_pictures();
