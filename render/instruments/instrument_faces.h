#pragma once
// The built-in faces of the enlarged meters and the multimeter (JPEG, decoded with libjpeg).
#include <QImage>
#include <string>

// A face by name ("dial_ammeter_dual", "dial_voltmeter_dual", "dial_ammeter",
// "dial_voltmeter", "dial_galvanometer", "multimeter"), decoded when its window first draws it
// and kept. A null image for an unknown name or a face that failed to decode.
const QImage& instrument_face(const std::string& name);
