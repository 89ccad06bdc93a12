// What a record looks like when its numbers are out of the ordinary.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>

#include "tests/common/part_builder.h"
#include "render/apparatus_look.h"
#include "render/pictures/apparatus_pictures.h"
#include "test_app.h"

TEST(FlaskTemperature, HeldToWhatTheThermometerCanBeDrawnFor) {
    ensure_app();
    struct Case { double stored, shown; };
    const Case cases[] = {
        {20, 20},
        {65.5, 65.5},
        {1e300, kFlaskHottestShown},  // its scale would be drawn from beyond the range of int
        {-1e300, kAbsoluteZero},
        {std::numeric_limits<double>::quiet_NaN(), 20},
    };
    for (const Case& k : cases) {
        Component flask = make_part("电热烧瓶").aux(1).at(40, 40).build();
        flask.power_temperature_or_angle = k.stored;
        EXPECT_DOUBLE_EQ(flask_temperature(flask), k.shown) << k.stored;
        // The picture and the thermometer callout are drawn, and drawing ends.
        EXPECT_FALSE(apparatus_image(flask).isNull()) << k.stored;
        QImage area(600, 500, QImage::Format_RGB32);
        area.fill(Qt::white);
        QPainter p(&area);
        paint_apparatus_extras(p, flask);
    }
}
