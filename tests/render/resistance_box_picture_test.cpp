// The resistance box on the area shows its decades where its window has their knobs.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "render/instruments/instrument_geometry.h"
#include "render/pictures/apparatus_pictures.h"
#include "test_app.h"

TEST(ResistanceBoxPicture, KnobsSitInTheWindowsPlaces) {
    using namespace resistance_box_geometry;
    // The window's table, read as the user sees it: top row ×10 ×100 ×1000, bottom ×0.1 ×1.
    const char* const decades[5] = {"×1000", "×100", "×10", "×1", "×0.1"};
    double scale_x = 0.0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            if (i == j) continue;
            SCOPED_TRACE(std::string(decades[i]) + " against " + decades[j]);
            const QPointF a = resistance_box_picture_knob(i), b = resistance_box_picture_knob(j);
            EXPECT_EQ(a.y() == b.y(), kKnobY[i] == kKnobY[j]) << "same row";
            EXPECT_EQ(a.y() < b.y(), kKnobY[i] < kKnobY[j]) << "row above";
            if (kKnobX[i] == kKnobX[j]) continue;
            EXPECT_EQ(a.x() < b.x(), kKnobX[i] < kKnobX[j]) << "left of";
            // One scale for every pair: the picture is the window's layout made small.
            const double s = (a.x() - b.x()) / (kKnobX[i] - kKnobX[j]);
            if (scale_x == 0.0) scale_x = s;
            EXPECT_NEAR(s, scale_x, 1e-9);
        }
    EXPECT_LT(resistance_box_picture_knob(2).x(), resistance_box_picture_knob(0).x()) << "×10 left of ×1000";
    EXPECT_LT(resistance_box_picture_knob(4).x(), resistance_box_picture_knob(3).x()) << "×0.1 left of ×1";
}

TEST(ResistanceBoxPicture, WritesAPictureToLookAt) {
    ensure_app();
    Component box;
    box.kind = "电阻箱";
    box.id_name = "电阻箱1";
    box.resistance = 1234.5;
    QImage image(180, 112, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint_resistance_box(p, box);
    p.end();
    EXPECT_TRUE(image.scaled(360, 224).save(QDir::currentPath() + QStringLiteral("/resistance_box_1234_5.png")));
}
