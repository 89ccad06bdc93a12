#pragma once
// Saving a drawing as a picture file.
#include <QImage>
#include <QString>

// The picture of a drawing: 1 the experiment area "显示画板", 2 the board "前绘画板",
// 3 the diagram "电路图画板". Null when that window is not open.
QImage canvas_picture(int which);
// Writes PNG, BMP, JPG or GIF by the file name's suffix. On failure message says why and the file
// is left as it was.
bool write_picture_file(const QImage& picture, const QString& path, QString& message);
// Asks for a file name, writes the picture, then offers to show it.
void save_canvas_picture(int which);
