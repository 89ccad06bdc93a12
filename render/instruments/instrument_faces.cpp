#include "render/instruments/instrument_faces.h"

#include <QFile>
#include <map>

#include "platform/jpeg_image.h"

namespace {
const char* const kFaceNames[] = {"dial_ammeter_dual", "dial_voltmeter_dual", "dial_ammeter",
                                  "dial_voltmeter", "dial_galvanometer", "multimeter"};

std::map<std::string, QImage>& faces() {
    static std::map<std::string, QImage> f;
    return f;
}
}  // namespace

void load_instrument_faces() {
    if (!faces().empty()) return;
    for (const char* name : kFaceNames) {
        QFile file(QStringLiteral(":/faces/%1.jpg").arg(QLatin1String(name)));
        QImage image;
        if (file.open(QIODevice::ReadOnly)) image = decode_jpeg(file.readAll());
        faces()[name] = image.convertToFormat(QImage::Format_RGB32);
    }
}

const QImage& instrument_face(const std::string& name) {
    load_instrument_faces();
    static const QImage none;
    auto it = faces().find(name);
    return it == faces().end() ? none : it->second;
}
