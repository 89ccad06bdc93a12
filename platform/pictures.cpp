#include "platform/pictures.h"

#include <QHash>
#include <unordered_map>

namespace {

struct Entry {
    QImage image;
    std::function<QImage()> make;  // empty once the picture is made
};

struct NameHash {
    size_t operator()(const QString& s) const { return qHash(s); }
};

// Node-based, so a reference handed out stays put when later names are added.
std::unordered_map<QString, Entry, NameHash>& registry() {
    static std::unordered_map<QString, Entry, NameHash> pictures;
    return pictures;
}

}  // namespace

void register_picture(const QString& name, const QImage& image) { registry()[name] = Entry{image, {}}; }

void register_picture_maker(const QString& name, std::function<QImage()> make) {
    registry()[name] = Entry{QImage(), std::move(make)};
}

const QImage& builtin_picture(const QString& name) {
    static const QImage none;
    auto it = registry().find(name);
    if (it == registry().end()) return none;
    if (it->second.make) {
        // The maker may register other names; the entry itself stays where it is.
        const std::function<QImage()> make = std::move(it->second.make);
        it->second.make = {};
        it->second.image = make();
    }
    return it->second.image;
}
