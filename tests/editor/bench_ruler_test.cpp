// The resistance bench's picture agrees with its length: the clips' jaw edges stand on the
// ruler marks that the panel's length names.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

#include "editor/bench_geometry.h"
#include "model/apparatus_geometry.h"
#include "render/pictures/apparatus_pictures.h"
#include "render/pictures/picture_kit.h"

namespace {

QImage bench_picture(int left, int right) {
    Component bench;
    bench.kind = "电阻测试";
    bench.id_name = "电阻测试1";
    bench.state = left;
    bench.aux_state = right;
    bench.emf_or_zero_angle = 1;
    bench.rated_current_or_range = 0.1;
    QImage image(579, 49, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint_bench(p, bench);
    return image;
}

// Columns of row y that show the jaw pointers' colour.
std::vector<int> pointer_columns(const QImage& image, int y) {
    std::vector<int> out;
    const QColor want = kit::kBenchPointer;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) + std::abs(c.blue() - want.blue()) < 60)
            out.push_back(x);
    }
    return out;
}

// Where the ruler mark of `cm` lies, as the ink-weighted middle of the columns around it.
double ruler_mark_x(const QImage& image, int cm) {
    const double expected = kBenchRulerZeroX + 0.5 + cm * kBenchPxPerCm;
    const int y = 43;
    double weight = 0.0, sum = 0.0;
    const int background = image.pixelColor(static_cast<int>(expected) + 3, y).green();
    for (int x = static_cast<int>(expected) - 2; x <= static_cast<int>(expected) + 2; ++x) {
        const double w = std::max(0, background - image.pixelColor(x, y).green());
        weight += w;
        sum += w * (x + 0.5);
    }
    return weight > 0 ? sum / weight : -1.0;
}

}  // namespace

TEST(BenchRuler, ClipJawsStandOnTheRulerMarksOfThePanelsLength) {
    struct Case {
        const char* name;
        int left;
        int right;
        double panel_cm;
    };
    const Case cases[] = {
        {"a new bench", kBenchNewLeftClip, get_bench_clip_x_right(50, kBenchNewLeftClip), 50.0},
        {"22 cm typed", kBenchNewLeftClip, get_bench_clip_x_right(22, kBenchNewLeftClip), 22.0},
        {"dragged to 22.3", 106, 106 + 160, compute_bench_wire_length(106, 106 + 160)},
        {"dragged wide apart", kBenchLeftClipMin, kBenchRightClipLimit,
         compute_bench_wire_length(kBenchLeftClipMin, kBenchRightClipLimit)},
        {"closed up", 200, 200 + kBenchClipGap, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = bench_picture(c.left, c.right);
        image.save(QDir::currentPath() + QStringLiteral("/bench_%1_%2.png").arg(c.left).arg(c.right));
        // The pointers below the jaws, between the jaws and the ruler's baseline.
        const std::vector<int> columns = pointer_columns(image, 40);
        ASSERT_FALSE(columns.empty());
        ASSERT_LE(columns.size(), 2u) << "closed up, both pointers share a column";
        const int pointers[] = {columns.front(), columns.back()};
        EXPECT_EQ(pointers[0], c.left + kBenchLeftJawEdge);
        EXPECT_EQ(pointers[1], c.right + kBenchRightJawEdge);
        // Read off the printed ruler: each pointer's place between the marks either side of it.
        auto ruler_reading = [&](int column) {
            const double x = column + 0.5;
            const int cm = static_cast<int>(std::floor((x - kBenchRulerZeroX - 0.5) / kBenchPxPerCm));
            const double a = ruler_mark_x(image, cm), b = ruler_mark_x(image, cm + 1);
            return cm + (x - a) / (b - a);
        };
        EXPECT_NEAR(ruler_reading(pointers[1]) - ruler_reading(pointers[0]), c.panel_cm, 0.16)
            << "the panel's length rounds to tenths";
    }
    EXPECT_NEAR(compute_bench_wire_length(106, 266), 22.3, 1e-9) << "the drag case above is the 22.3 cm one";
}
