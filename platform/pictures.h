#pragma once
// Built-in pictures by name, made once at start-up by their owners and read by anyone.
#include <QImage>
#include <QString>

void register_picture(const QString& name, const QImage& image);
// A null image when no picture of that name was registered.
const QImage& builtin_picture(const QString& name);
