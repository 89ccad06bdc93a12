// The small multimeter on the experiment area and the enlarged one in its window show the same
// needle. The angle is read back from the drawn pixels, so each picture's own needle rule counts.
#include <QImage>
#include <QPainter>
#include <cmath>

#include "instrument_fixture.h"
#include "render/apparatus_look.h"
#include "render/instruments/instrument_geometry.h"
#include "render/instruments/multimeter_drawing.h"
#include "render/pictures/apparatus_pictures.h"

namespace {

// The needle's pivot and length on the experiment-area picture.
const QPointF kSmallPivot(70, 98);
constexpr double kSmallNeedle = 76;

// Direction of the needle in `with`, found from the pixels that are much darker than in
// `without` (the same instrument with its needle parked out of the way), above the pivot and
// away from the hub and the tip. Screen degrees clockwise from 3 o'clock; NaN when none differ.
double drawn_needle_angle(const QImage& with, const QImage& without, QPointF pivot, double length) {
    double sx = 0, sy = 0, weight = 0;
    for (int y = 0; y < static_cast<int>(pivot.y()); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const double dx = x - pivot.x(), dy = y - pivot.y(), r = std::hypot(dx, dy);
            if (r < 0.4 * length || r > 0.9 * length) continue;
            const QColor a = with.pixelColor(x, y), b = without.pixelColor(x, y);
            const int darker = (b.red() - a.red()) + (b.green() - a.green()) + (b.blue() - a.blue());
            if (darker < 300) continue;
            sx += darker * dx / r;
            sy += darker * dy / r;
            weight += darker;
        }
    }
    if (weight == 0) return std::nan("");
    const double deg = std::atan2(sy, sx) * 180.0 / M_PI;
    return deg < 0 ? deg + 360.0 : deg;
}

QImage small_picture(const Component& c) {
    QImage img(140, 251, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paint_multimeter(p, c);
    return img;
}

QImage window_picture(const Component& c) {
    QImage img(multimeter_geometry::kWidth, multimeter_geometry::kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    draw_multimeter(img, c, 0);
    return img;
}

TEST(MultimeterNeedle, ExperimentAreaAndWindowPointTheSameWay) {
    struct Case {
        const char* title;
        int position;
        double measured_resistance, voltage, current;
        double knob;  // ohm-zero knob angle, 90 = middle
    };
    const Case cases[] = {
        {"ohms, centre mark, knob in the middle", 2, 15, 0, 0, 90},
        {"ohms, centre mark, knob turned up", 2, 15, 0, 0, 150},
        {"ohms, ×100 range, knob turned down", 4, 600, 0, 0, 20},
        {"ohms, leads touching, knob turned down", 3, 0, 0, 0, 0},
        {"5 V range at 3 V, knob turned away", 11, kOverflowSentinel, 3.0, 0, 170},
        {"500 mA range at 0.1 A", 19, kOverflowSentinel, 0, 0.1, 90},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        const Component c = multimeter_showing(k.position, k.measured_resistance, k.voltage, k.current, k.knob);
        Component parked = c;  // needle swung far left of the scale, below the pivot
        parked.state = 1;
        parked.emf_or_zero_angle = 150.0;

        const double small = drawn_needle_angle(small_picture(c), small_picture(parked), kSmallPivot, kSmallNeedle);
        const double large = drawn_needle_angle(
            window_picture(c), window_picture(parked),
            QPointF(multimeter_geometry::kPivotX, multimeter_geometry::kPivotY), multimeter_geometry::kNeedleLength);
        ASSERT_FALSE(std::isnan(small));
        ASSERT_FALSE(std::isnan(large));
        EXPECT_NEAR(small, large, 1.0);
        EXPECT_NEAR(large, multimeter_needle_angle(c), 1.0);
    }
}

}  // namespace
