#include "platform/pictures.h"

#include <QHash>

namespace {
QHash<QString, QImage>& registry() {
    static QHash<QString, QImage> pictures;
    return pictures;
}
}  // namespace

void register_picture(const QString& name, const QImage& image) { registry().insert(name, image); }

const QImage& builtin_picture(const QString& name) {
    static const QImage none;
    const auto it = registry().constFind(name);
    return it == registry().constEnd() ? none : *it;
}
