#pragma once
// GIF pictures through giflib: one frame, a palette of at most 256 colours.
#include <QByteArray>
#include <QImage>

// The picture as a GIF file. A picture of at most 256 colours keeps them exactly; others are
// reduced by giflib's median cut, each palette entry then being the mean of the colours it
// stands for. Empty for a null picture or when giflib fails.
QByteArray encode_gif(const QImage& picture);
// The first frame of a GIF file (transparency ignored); a null picture when it cannot be read.
QImage decode_gif(const QByteArray& bytes);
