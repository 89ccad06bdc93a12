/*
 * Draws each apparatus kind through a table of painter functions and keeps the results in a static
 * hash keyed by a look string. apparatus_look_key folds the kind, the states and whatever else
 * changes a kind's picture into that string. apparatus_image looks the key up, or paints a
 * margin-padded transparent image on a miss and stores it. A second pair of functions picks what
 * is drawn outside the picture, the multimeter's leads and the flask's callout, along with its
 * box.
 */
#include "render/pictures/apparatus_pictures.h"

#include <QHash>
#include <cmath>
#include <string>

#include "model/apparatus_geometry.h"
#include "model/model_state.h"
#include "render/apparatus_look.h"

namespace {

using Painter = void (*)(QPainter&, const Component&);

struct KindPainter {
    const char* kind;
    Painter paint;
};

// Kinds must match exactly; both lamp kinds share paint_lamp and the five meter kinds share
// paint_meter. An unlisted kind has no painter, so it gets neither a picture nor a cache entry.
const KindPainter kPainters[] = {
    {"电源", paint_supply},       {"开关", paint_switch},        {"双掷", paint_double_throw},
    {"电灯", paint_lamp},         {"温变电灯", paint_lamp},      {"电铃", paint_bell},
    {"电阻", paint_resistor},     {"电阻箱", paint_resistance_box}, {"变阻器", paint_rheostat},
    {"电动机", paint_motor},      {"流表双", paint_meter},       {"压表双", paint_meter},
    {"流计单", paint_meter},      {"流表单", paint_meter},       {"压表单", paint_meter},
    {"多用表", paint_multimeter}, {"二极管", paint_diode},       {"接线柱", paint_terminal_post},
    {"电阻测试", paint_bench},    {"电热烧瓶", paint_flask},
};

Painter painter_of(const std::string& kind) {
    for (const KindPainter& k : kPainters)
        if (kind == k.kind) return k.paint;
    return nullptr;
}

QHash<QString, QImage>& cache() {
    static QHash<QString, QImage> images;
    return images;
}

// When the cache reaches 400 images it is emptied entirely before the next insert, not trimmed.
constexpr int kCacheLimit = 400;

}  // namespace

// Fields are joined with '|'. Needle angles are multiplied by 5 and rounded, so a change under a
// fifth of a degree reuses the picture; e.g. 12.34 gives lround(61.7) = 62. The flask temperature
// is kept in quarter degrees.
QString apparatus_look_key(const Component& c) {
    QString key = QString::fromStdString(c.kind) + '|' + QString::number(c.state) + '|' +
                  QString::number(c.aux_state);
    const std::string& k = c.kind;
    if (k == "电灯" || k == "温变电灯")
        key += '|' + QString::number(static_cast<int>(lamp_band(c))) + '|' +
               QString::number(model().lamp_no_blackening);
    else if (k == "电铃")
        key += bell_ringing(c) ? "|r" : "|s";
    else if (k == "电动机")
        key += '|' + QString::number(c.frame_or_shape) + '|' + QString::number(motor_speed_band(c));
    else if (is_meter_kind(k))
        key += '|' + QString::number(std::lround(meter_needle_angle(c) * 5)) + '|' +
               QString::number(c.rated_current_or_range) + '|' + QString::number(c.rated_voltage_or_range);
    else if (k == "多用表")
        key += '|' + QString::number(std::lround(multimeter_needle_angle(c) * 5)) + '|' +
               QString::number(std::lround(c.resistance));
    else if (k == "二极管")
        key += '|' + QString::number(c.emf_or_zero_angle) + (diode_lit(c) ? "|on" : "|off");
    else if (k == "电阻箱") {
        key += '|';
        // Each decade digit becomes one character, e.g. digits 0,1,2,3,4 give "|01234".
        for (int digit : resistance_box_digits(c.resistance)) key += QChar(u'0' + digit);
    }
    else if (k == "变阻器")
        key += '|' + QString::number(model().show_rheostat_letters);
    else if (k == "电热烧瓶")
        key += '|' + QString::number(std::lround(flask_temperature(c) * 4)) + '|' + QString::number(c.resistance, 'g', 8);
    else if (k == "电阻测试")
        key += '|' + QString::number(c.emf_or_zero_angle) + '|' + QString::number(c.rated_current_or_range);
    return key;
}

void paint_apparatus(QPainter& p, const Component& c) {
    if (Painter paint = painter_of(c.kind)) {
        // save and restore keep the render hints and any transform set by the kind's painter from
        // reaching the caller's painter.
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        paint(p, c);
        p.restore();
    }
}

const QImage& apparatus_image(const Component& c) {
    static const QImage none;
    const ApparatusGeometry* g = apparatus_geometry(c);
    // Kinds without geometry or a painter all share this one static null image.
    if (!g || !painter_of(c.kind)) return none;
    QString key = apparatus_look_key(c);
    auto& images = cache();
    auto it = images.find(key);
    if (it != images.end()) return it.value();
    // Emptying the hash destroys the images held by earlier references, which is why a returned
    // reference lasts only until the next call.
    if (images.size() >= kCacheLimit) images.clear();
    // The image is the geometry size plus the margin on each side; e.g. 152×114 with a margin of
    // 16 gives 184×146. The translation puts the painter's origin at (16, 16).
    QImage image(g->width + 2 * kPictureMargin, g->height + 2 * kPictureMargin, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.translate(kPictureMargin, kPictureMargin);
        paint_apparatus(p, c);
    }
    // The returned reference points at the copy stored in the hash, not at the local image.
    return images.insert(key, image).value();
}

namespace {

struct Extra {
    void (*paint)(QPainter&, const Component&);
    QRectF (*bounds)(const Component&);
};

const Extra* extra_of(const Component& c) {
    static const Extra leads{paint_multimeter_leads, multimeter_leads_bounds};
    static const Extra callout{paint_flask_callout, flask_callout_bounds};
    if (c.kind == "多用表") return &leads;
    // A multimeter always has leads; a flask has its callout only while aux_state is 1.
    if (c.kind == "电热烧瓶" && c.aux_state == 1) return &callout;
    return nullptr;
}

}  // namespace

void paint_apparatus_extras(QPainter& p, const Component& c) {
    const Extra* extra = extra_of(c);
    if (!extra) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    extra->paint(p, c);
    p.restore();
}

QRect apparatus_extras_bounds(const Component& c) {
    const Extra* extra = extra_of(c);
    // toAlignedRect rounds the fractional box outward to whole pixels; a kind without extras gets
    // a null QRect.
    return extra ? extra->bounds(c).toAlignedRect() : QRect();
}

