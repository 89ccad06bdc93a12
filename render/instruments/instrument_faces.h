#pragma once
// The built-in faces of the enlarged meters and the multimeter (JPEG, decoded with libjpeg).
#include <QImage>
#include <string>

// Decodes every face once; the frame calls it at start-up. Later calls do nothing.
void load_instrument_faces();
// A face by name ("dial_ammeter_dual", "dial_voltmeter_dual", "dial_ammeter",
// "dial_voltmeter", "dial_galvanometer", "multimeter"); loads the faces when that has not
// happened yet. A null image for an unknown name or a face that failed to decode.
const QImage& instrument_face(const std::string& name);
