#pragma once
// Layout of the enlarged instruments, shared by the face generator (tools/) and the windows
// that draw needles, knobs and screws over the faces: both must agree to the pixel.
// Angles are screen degrees measured clockwise from 3 o'clock (y grows downward), so 270 points
// straight up; needles sweep from left to right as the angle grows.
#include "solver/multimeter_ranges.h"

namespace dial_geometry {
inline constexpr int kWidth = 448;             // front canvas width
inline constexpr int kHeightWithScrew = 310;   // with manual zeroing
inline constexpr int kHeight = 232;            // without
inline constexpr int kPivotX = 224;
inline constexpr int kPivotY = 300;
inline constexpr int kNeedleLength = 250;
inline constexpr int kNeedleVisibleBottom = 208;  // the case hides the needle below this line
inline constexpr int kPlateLeft = 14, kPlateTop = 10, kPlateRight = 434, kPlateBottom = 208;
inline constexpr int kTickOuter = 246;
inline constexpr int kTickMajorInner = 226;
inline constexpr int kTickMidInner = 232;
inline constexpr int kTickMinorInner = 237;
inline constexpr int kUpperNumberRadius = 262;   // numbers of the large range (or the only range)
inline constexpr int kLowerNumberRadius = 212;   // numbers of the small range
inline constexpr int kMirrorInner = 176;
inline constexpr int kMirrorOuter = 190;
inline constexpr int kUnitX = 224, kUnitY = 168;  // centre of the unit letter
inline constexpr double kZeroAngle = 230.8;       // a zeroed needle
inline constexpr double kSpan = 78.4;             // zero to full scale
inline constexpr int kScrewX = 224, kScrewY = 262, kScrewRadius = 22;
}  // namespace dial_geometry

namespace multimeter_geometry {
inline constexpr int kWidth = 420;
inline constexpr int kHeight = 640;
inline constexpr int kPlateLeft = 16, kPlateTop = 16, kPlateRight = 404, kPlateBottom = 250;
inline constexpr int kPivotX = 210;
inline constexpr int kPivotY = 310;
inline constexpr int kNeedleLength = 240;
inline constexpr int kNeedleVisibleBottom = 250;
inline constexpr double kZeroAngle = 225.0;
inline constexpr double kSpan = 90.0;
// Ohm scale (top), direct-current scale, mirror strip.
inline constexpr int kOhmTickOuter = 236, kOhmTickInner = 226, kOhmNumberRadius = 248;
inline constexpr int kDcTickOuter = 212, kDcTickMajorInner = 198, kDcTickMinorInner = 205;
inline constexpr int kDcRow1Radius = 188, kDcRow2Radius = 172, kDcRow3Radius = 156;
inline constexpr int kMirrorInner = 126, kMirrorOuter = 138;
inline constexpr double kOhmCentre = kMultimeterOhmMidScale;  // ohm reading at half deflection on the ×1 range
// Mechanical zero screw, ohm-zero knob, range selector.
inline constexpr int kScrewX = 210, kScrewY = 280, kScrewRadius = 17;
inline constexpr int kOhmKnobX = 352, kOhmKnobY = 318, kOhmKnobRadius = 28;
inline constexpr double kOhmKnobMin = 0.0, kOhmKnobMax = 180.0;  // knob angle range, 90 = middle
inline constexpr int kSelectorX = 210, kSelectorY = 476;
inline constexpr int kSelectorKnobRadius = 66;    // the turning knob
inline constexpr int kSelectorGrabRadius = 128;   // presses inside this turn the selector
inline constexpr int kSelectorLabelRadius = 106;  // centre of the range labels
inline constexpr int kSelectorCount = 20;
inline constexpr double kSelectorStep = 18.0;     // degrees between positions
inline constexpr double kSelectorFirstAngle = 270.0;  // position 1 (off) points up
inline constexpr int kJackY = 606, kJackLeftX = 62, kJackRightX = 358, kJackRadius = 15;
}  // namespace multimeter_geometry

namespace resistance_box_geometry {
inline constexpr int kWidth = 500;
inline constexpr int kHeight = 310;
inline constexpr int kKnobSize = 100;
inline constexpr int kKnobRadius = 46;  // presses inside this radius grab the knob
inline constexpr double kDigitStep = 36.0;
// Knob origins from the thousands down to the tenths.
inline constexpr int kKnobX[5] = {367, 199, 33, 282, 116};
inline constexpr int kKnobY[5] = {23, 23, 23, 186, 186};
}  // namespace resistance_box_geometry
