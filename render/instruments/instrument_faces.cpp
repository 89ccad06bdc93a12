/*
 * Loads the instrument faces from the Qt resources on first request, decodes each JPEG to 32-bit
 * RGB and keeps it in a static map by name. A face that fails to decode is stored as a null image
 * too, so it is not tried again.
 */
#include "render/instruments/instrument_faces.h"

#include <QFile>
#include <algorithm>
#include <iterator>
#include <map>

#include "platform/jpeg_image.h"

namespace {
const char* const kFaceNames[] = {"dial_ammeter_dual", "dial_voltmeter_dual", "dial_ammeter",
                                  "dial_voltmeter", "dial_galvanometer", "multimeter"};

bool is_face_name(const std::string& name) {
    return std::find(std::begin(kFaceNames), std::end(kFaceNames), name) != std::end(kFaceNames);
}

QImage decode_face(const std::string& name) {
    QFile file(QStringLiteral(":/faces/%1.jpg").arg(QString::fromStdString(name)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return decode_jpeg(file.readAll()).convertToFormat(QImage::Format_RGB32);
}
}  // namespace

const QImage& instrument_face(const std::string& name) {
    static std::map<std::string, QImage> faces;
    static const QImage none;
    // Unknown names never enter the map, so it holds at most the six listed faces.
    if (!is_face_name(name)) return none;
    auto it = faces.find(name);
    if (it == faces.end()) it = faces.emplace(name, decode_face(name)).first;
    return it->second;
}
