#pragma once
// Built-in pictures by name, registered by their owners and read by anyone. An owner may
// register a maker instead of the picture: it runs when the picture is first looked up, so
// start-up draws only what the first window shows.
#include <QImage>
#include <QString>
#include <functional>

void register_picture(const QString& name, const QImage& image);
void register_picture_maker(const QString& name, std::function<QImage()> make);
// A null image when no picture of that name was registered. The reference stays valid while
// the program runs; registering the name again changes the picture it shows.
const QImage& builtin_picture(const QString& name);
