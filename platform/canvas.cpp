#include "platform/canvas.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/atomic_file.h"
#include "platform/canvas_reach.h"
#include "platform/fonts.h"

QColor colour_from_bgr(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

int bgr_from_colour(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QImage with_transparent_colour(const QImage& image, int transparent) {
    if (transparent < 0 || image.isNull()) return image;
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = colour_from_bgr(transparent).rgb() & 0xFFFFFF;
    for (int j = 0; j < masked.height(); ++j) {
        auto* row = reinterpret_cast<QRgb*>(masked.scanLine(j));
        for (int i = 0; i < masked.width(); ++i)
            if ((row[i] & 0xFFFFFF) == key) row[i] = 0;
    }
    return masked;
}

QFont qfont_from_font(const Font& f) {
    QFont q(substitute_font_family(QString::fromStdString(f.face_name)));
    // Sizes are points at 96 dots per inch, as the program's pixel layout assumes, whatever
    // the screen's own resolution: measuring and drawing then agree on every display.
    q.setPixelSize(std::max(1, static_cast<int>(std::lround((f.size > 0 ? f.size : 9) * 96.0 / 72.0))));
    q.setBold(f.bold != 0);
    q.setItalic(f.italic != 0);
    q.setUnderline(f.underline != 0);
    q.setStrikeOut(f.strikeout != 0);
    return q;
}

namespace {
QSize canvas_size(int w, int h) {
    const int width = std::clamp(w, 1, kMaxCanvasSide);
    return QSize(width, std::clamp<long long>(h, 1, std::min<long long>(kMaxCanvasSide, kMaxCanvasPixels / width)));
}
}  // namespace

ImageCanvas::ImageCanvas(int w, int h) : blank_size_(canvas_size(w, h)) {}

QImage& ImageCanvas::pixels() const {
    if (blank_) {
        image_ = QImage(blank_size_, blank_format_);
        image_.fill(blank_colour_);
        blank_ = false;
    }
    return image_;
}

std::optional<QColor> ImageCanvas::uniform_colour() const {
    return blank_ ? std::optional<QColor>(blank_colour_) : std::nullopt;
}

void ImageCanvas::resize(int w, int h) {
    const QSize size = canvas_size(w, h);
    if (size == QSize(width(), height())) return;
    blank_size_ = size;
    blank_colour_ = Qt::white;
    blank_format_ = QImage::Format_RGB32;
    blank_ = true;
    image_ = QImage();
}

void ImageCanvas::set_pen(int width, int colour) { pen_width_ = width; pen_colour_ = colour; }
void ImageCanvas::set_pen_style_dash(bool dashed) { dashed_ = dashed; }
void ImageCanvas::set_fill(int colour) { fill_ = colour; }
void ImageCanvas::set_text_colour(int colour) { text_colour_ = colour; }
void ImageCanvas::set_font(const Font& font) { font_ = font; }
const Font& ImageCanvas::current_font() const { return font_; }

void ImageCanvas::clear(int colour) {
    // Nothing is filled yet; a picture shared with another canvas is let go, not copied.
    if (!blank_) {
        blank_size_ = image_.size();
        blank_format_ = image_.format();
    }
    blank_colour_ = colour_from_bgr(colour);
    blank_ = true;
    image_ = QImage();
}

void ImageCanvas::clear_to_transparent() {
    if (blank_ || !image_.isDetached() || image_.format() != QImage::Format_ARGB32_Premultiplied) {
        image_ = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
        blank_ = false;
    }
    image_.fill(Qt::transparent);
}

namespace {
struct PainterSetup {
    QPainter p;
    PainterSetup(QImage& img, int pen_width, int pen_colour, bool dashed, int fill, bool antialias) : p(&img) {
        QPen pen(colour_from_bgr(pen_colour));
        pen.setWidth(pen_width <= 1 ? 0 : pen_width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        if (dashed) pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        if (fill >= 0) p.setBrush(colour_from_bgr(fill));
        else p.setBrush(Qt::NoBrush);
        p.setRenderHint(QPainter::Antialiasing, antialias);
        // Smooth drawing centres strokes on the given coordinates; moving by half a pixel puts
        // pixel (x, y) under point (x, y), as plain drawing does, so shapes stay inside their boxes.
        if (antialias) p.translate(0.5, 0.5);
    }
};
}  // namespace

void ImageCanvas::line(int x1, int y1, int x2, int y2) {
    PainterSetup s(pixels(), pen_width_, pen_colour_, dashed_, -1, pen_width_ > 1);
    if (x1 == x2 && y1 == y2) {
        if (pen_width_ <= 1) return;
        // The round ends of a line of no length: a dot one pen width across.
        s.p.setPen(Qt::NoPen);
        s.p.setBrush(colour_from_bgr(pen_colour_));
        s.p.drawEllipse(QPointF(x1, y1), pen_width_ / 2.0, pen_width_ / 2.0);
        return;
    }
    if (pen_width_ <= 1) {
        // Leave out the end pixel.
        double dx = x2 - x1, dy = y2 - y1, len = std::max(std::abs(dx), std::abs(dy));
        s.p.drawLine(QPointF(x1, y1), QPointF(x2 - dx / len, y2 - dy / len));
    } else if (const QRectF reach = stroke_reach(width(), height(), pen_width_);
               dashed_ || (within_reach(reach, {x1, y1}) && within_reach(reach, {x2, y2}))) {
        s.p.drawLine(x1, y1, x2, y2);
    } else if (QPointF a(x1, y1), b(x2, y2); clip_segment(reach, a, b)) {
        s.p.drawLine(QLineF(a, b));
    }
}

void ImageCanvas::polyline(const std::vector<Point>& points) {
    if (points.size() < 2) return;
    if (pen_width_ <= 1) {
        // Segment by segment, so that only the last point is left out, as with line().
        for (size_t i = 1; i < points.size(); ++i) line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
        return;
    }
    PainterSetup s(pixels(), pen_width_, pen_colour_, dashed_, -1, true);
    // Round joins cost the stroker an arc (atan2, sincos) at every point of a freehand wire,
    // most of a redraw's time; on its gentle bends a mitred join looks the same, and the
    // miter limit bevels the rare sharp corner.
    QPen pen = s.p.pen();
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(2.0);
    s.p.setPen(pen);
    const QRectF reach = stroke_reach(width(), height(), pen_width_);
    // A dashed stroke is left whole, so that its dashes stay in step; Qt limits the dashes it makes.
    if (!dashed_ && !std::all_of(points.begin(), points.end(), [&](Point p) { return within_reach(reach, p); })) {
        QPolygonF line;
        for (const Point& pt : points) line << QPointF(pt.x, pt.y);
        stroke_runs_within(s.p, reach, line);
        return;
    }
    QPolygon poly;
    for (const Point& pt : points) poly << QPoint(pt.x, pt.y);
    s.p.drawPolyline(poly);
}

void ImageCanvas::polygon(const std::vector<Point>& points) {
    if (points.size() < 2) return;
    PainterSetup s(pixels(), pen_width_, pen_colour_, dashed_, fill_, true);
    QPolygon poly;
    for (const Point& pt : points) poly << QPoint(pt.x, pt.y);
    s.p.drawPolygon(poly);
}

void ImageCanvas::rectangle(int left, int top, int right, int bottom) {
    PainterSetup s(pixels(), pen_width_, pen_colour_, dashed_, fill_, false);
    s.p.drawRect(left, top, right - left - 1, bottom - top - 1);
}

void ImageCanvas::ellipse(int left, int top, int right, int bottom) {
    PainterSetup s(pixels(), pen_width_, pen_colour_, dashed_, fill_, true);
    s.p.drawEllipse(QRectF(left, top, right - left - 1, bottom - top - 1));
}

void ImageCanvas::arc(int left, int top, int right, int bottom, double start_deg, double span_deg) {
    PainterSetup s(pixels(), pen_width_, pen_colour_, dashed_, -1, true);
    s.p.drawArc(QRectF(left, top, right - left - 1, bottom - top - 1), static_cast<int>(start_deg * 16),
                static_cast<int>(span_deg * 16));
}

void ImageCanvas::rounded_rect(int left, int top, int right, int bottom, int rx, int ry) {
    PainterSetup s(pixels(), pen_width_, pen_colour_, dashed_, fill_, true);
    s.p.drawRoundedRect(QRectF(left, top, right - left - 1, bottom - top - 1), rx / 2.0, ry / 2.0);
}

namespace {
int clamped_to_int(double v) { return static_cast<int>(std::min<double>(v, INT_MAX)); }
}  // namespace

void ImageCanvas::text(int x, int y, const std::string& utf8) {
    QPainter p(&pixels());
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont f = qfont_from_font(font_);
    p.setFont(f);
    p.setPen(colour_from_bgr(text_colour_));
    QFontMetrics fm(f);
    // Whichever way the text is turned, nothing farther from its start than the picture's farthest
    // corner (and a character's size beyond) can be seen: a line is laid out only that far, and
    // lines are drawn only while they start that near (canvas_reach.h).
    double reach = 0;
    for (const QPoint corner : {QPoint(0, 0), QPoint(width(), 0), QPoint(0, height()), QPoint(width(), height())})
        reach = std::max(reach, std::hypot(double(corner.x()) - x, double(corner.y()) - y));
    reach += 2.0 * (fm.maxWidth() + fm.height());
    // Lines stack along the text's own direction, so turned text stays one block.
    p.translate(x, y);
    if (font_.angle != 0) p.rotate(font_.angle / -10.0);  // any int a file holds, the least too
    double line_y = 0;
    const QString text = QString::fromStdString(utf8);
    for_each_text_line(text, [&](QStringView line) {
        if (line_y > reach) return false;
        p.drawText(QPointF(0, line_y + fm.ascent()), reachable_start(fm, line, reach + line_y).toString());
        line_y += fm.height();
        return true;
    });
}

int ImageCanvas::text_width(const std::string& utf8) {
    QFontMetrics fm(qfont_from_font(font_));
    double w = 0;
    for_each_text_line(QString::fromStdString(utf8), [&](QStringView line) {
        w = std::max(w, text_line_advance(fm, line));
        return true;
    });
    return clamped_to_int(w);
}

int ImageCanvas::text_height(const std::string& utf8) {
    QFontMetrics fm(qfont_from_font(font_));
    const QString text = QString::fromStdString(utf8);
    return clamped_to_int(double(fm.height()) * (text.count(QStringLiteral("\r\n")) + 1));
}

void ImageCanvas::picture(int x, int y, const QImage& image, int transparent) {
    QPainter p(&pixels());
    p.drawImage(x, y, with_transparent_colour(image, transparent));
}

void ImageCanvas::copy_from(const Canvas& other) {
    if (auto* ic = dynamic_cast<const ImageCanvas*>(&other)) {
        image_ = ic->image_;
        blank_ = ic->blank_;
        blank_size_ = ic->blank_size_;
        blank_colour_ = ic->blank_colour_;
        blank_format_ = ic->blank_format_;
        return;
    }
    image_ = other.current_picture();
    blank_ = false;
}

QRect visible_part(const Canvas& canvas, const QRect& box) { return box & QRect(0, 0, canvas.width(), canvas.height()); }

void paint_over(Canvas& canvas, const QRect& area, const std::function<void(QPainter&)>& paint) {
    const QRect box = visible_part(canvas, area);
    if (box.isEmpty()) return;
    // One expression: the canvas's own picture is shared no longer than the copy takes, so
    // drawing back does not copy the whole canvas first.
    QImage under = canvas.current_picture().copy(box);
    {
        QPainter p(&under);
        p.translate(-box.x(), -box.y());
        paint(p);
    }
    canvas.picture(box.x(), box.y(), under);
}

bool ImageCanvas::save(const QString& path, const char* format) const {
    // Encoded first, then written whole: a failed write keeps the old picture.
    const QByteArray suffix = QFileInfo(path).suffix().toLatin1();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && pixels().save(&buffer, format ? format : suffix.constData()) &&
           write_file_atomically(path, bytes);
}

// --- RecordingCanvas -------------------------------------------------------------------------

namespace {
std::string pts(const std::vector<Point>& points) {
    std::string s;
    for (const Point& p : points) s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    return s;
}
}  // namespace

void RecordingCanvas::set_pen(int width, int colour) { calls.push_back("pen " + std::to_string(width) + " " + std::to_string(colour)); }
void RecordingCanvas::set_pen_style_dash(bool dashed) { calls.push_back(std::string("dash ") + (dashed ? "1" : "0")); }
void RecordingCanvas::set_fill(int colour) { calls.push_back("fill " + std::to_string(colour)); }
void RecordingCanvas::set_text_colour(int colour) { calls.push_back("textcolour " + std::to_string(colour)); }
void RecordingCanvas::set_font(const Font& f) {
    font = f;
    calls.push_back("font " + f.face_name + " " + std::to_string(f.size) + (f.bold ? " bold" : ""));
}
const Font& RecordingCanvas::current_font() const { return font; }
void RecordingCanvas::clear(int colour) { calls.push_back("clear " + std::to_string(colour)); }
void RecordingCanvas::line(int x1, int y1, int x2, int y2) {
    calls.push_back("line " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," + std::to_string(y2));
}
void RecordingCanvas::polyline(const std::vector<Point>& points) { calls.push_back("polyline" + pts(points)); }
void RecordingCanvas::polygon(const std::vector<Point>& points) { calls.push_back("polygon" + pts(points)); }
void RecordingCanvas::rectangle(int l, int t, int r, int b) {
    calls.push_back("rect " + std::to_string(l) + "," + std::to_string(t) + " " + std::to_string(r) + "," + std::to_string(b));
}
void RecordingCanvas::ellipse(int l, int t, int r, int b) {
    calls.push_back("ellipse " + std::to_string(l) + "," + std::to_string(t) + " " + std::to_string(r) + "," + std::to_string(b));
}
void RecordingCanvas::arc(int l, int t, int r, int b, double s, double span) {
    calls.push_back("arc " + std::to_string(l) + "," + std::to_string(t) + " " + std::to_string(r) + "," + std::to_string(b) +
                    " " + std::to_string(s) + " " + std::to_string(span));
}
void RecordingCanvas::rounded_rect(int l, int t, int r, int b, int, int) {
    calls.push_back("roundrect " + std::to_string(l) + "," + std::to_string(t) + " " + std::to_string(r) + "," + std::to_string(b));
}
void RecordingCanvas::text(int x, int y, const std::string& utf8) {
    calls.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " " + utf8);
}
int RecordingCanvas::text_width(const std::string& utf8) { return 7 * static_cast<int>(utf8.size()); }
int RecordingCanvas::text_height(const std::string&) { return 12; }
void RecordingCanvas::picture(int x, int y, const QImage& image, int) {
    calls.push_back("picture " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(image.width()) + "x" +
                    std::to_string(image.height()));
}
void RecordingCanvas::copy_from(const Canvas&) { calls.push_back("copy"); }
QImage RecordingCanvas::current_picture() const {
    QImage img(w_, h_, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}
