#pragma once
// Drawing surface in the manner the program draws: a current pen (width, colour), fill and
// text style, and simple shape calls. Colours are ints 0x00BBGGRR.
//
// Pixel rules (the drawing code relies on them; tests/platform pins them):
// - Point (x, y) is pixel (x, y). Pen width 0 and 1 both draw a one-pixel line.
// - A one-pixel line() leaves out its end pixel, so a line from p to p draws nothing; a
//   polyline leaves out only its last point. A wider line is centred on the points and has
//   round ends that include both end points, so a line from p to p is a dot one pen width across.
// - rectangle(), ellipse(), arc() and rounded_rect() take the box left, top, right, bottom with
//   right and bottom exclusive: a one-pixel outline touches columns left … right − 1 and rows
//   top … bottom − 1; a fill stays inside the same box.
// - Lines of one pixel and rectangles are drawn hard-edged; curves, polygons and wide lines are
//   smoothed within the same pixels (only where an arc ends between two pixels may the
//   smoothing tint a neighbour).
// - Text is placed by the top-left corner of its first line; font sizes are points at 96 dpi.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw_records.h"

class QPainter;

QColor colour_from_bgr(int bgr);
int bgr_from_colour(const QColor& c);
// A copy of the picture with every pixel of the transparent colour (0x00BBGGRR) made clear;
// transparent < 0 leaves it as it is.
QImage with_transparent_colour(const QImage& image, int transparent);
// The Qt font for a font record: installed family for the face, point size taken at 96 dpi.
QFont qfont_from_font(const Font& font);

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void set_pen(int width, int colour) = 0;
    virtual void set_pen_style_dash(bool dashed) = 0;
    // fill < 0 means no fill (hollow shapes).
    virtual void set_fill(int colour) = 0;
    virtual void set_text_colour(int colour) = 0;
    virtual void set_font(const Font& font) = 0;
    virtual const Font& current_font() const = 0;

    virtual void clear(int colour) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void polyline(const std::vector<Point>& points) = 0;
    virtual void polygon(const std::vector<Point>& points) = 0;
    virtual void rectangle(int left, int top, int right, int bottom) = 0;
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
    // Arc of the ellipse in the box, counter-clockwise from start_deg over span_deg (0° at 3 o'clock).
    virtual void arc(int left, int top, int right, int bottom, double start_deg, double span_deg) = 0;
    // rx, ry: width and height of the ellipse that rounds each corner.
    virtual void rounded_rect(int left, int top, int right, int bottom, int rx, int ry) = 0;
    // Text placed by its top-left corner; "\r\n" separates lines.
    virtual void text(int x, int y, const std::string& utf8) = 0;
    virtual int text_width(const std::string& utf8) = 0;
    virtual int text_height(const std::string& utf8) = 0;
    // Draws a picture with its top-left at (x, y); pixels equal to transparent (0x00BBGGRR,
    // or -1 for none) are left out.
    virtual void picture(int x, int y, const QImage& image, int transparent = -1) = 0;
    virtual void copy_from(const Canvas& other) = 0;
    // The current picture (a copy).
    virtual QImage current_picture() const = 0;
};

// The largest picture a canvas holds: a side of at most kMaxCanvasSide pixels and at most
// kMaxCanvasPixels in all (256 MB; two 8K screens side by side fit). A larger size asked for is
// held to these before anything is allocated, whatever asked for it.
inline constexpr int kMaxCanvasSide = 32767;
inline constexpr long long kMaxCanvasPixels = 1LL << 26;

// Canvas painting with QPainter onto a QImage.
class ImageCanvas : public Canvas {
public:
    ImageCanvas(int w = 1, int h = 1);
    void resize(int w, int h);
    int width() const override { return blank_ ? blank_size_.width() : image_.width(); }
    int height() const override { return blank_ ? blank_size_.height() : image_.height(); }
    void set_pen(int width, int colour) override;
    void set_pen_style_dash(bool dashed) override;
    void set_fill(int colour) override;
    void set_text_colour(int colour) override;
    void set_font(const Font& font) override;
    const Font& current_font() const override;
    void clear(int colour) override;
    void line(int x1, int y1, int x2, int y2) override;
    void polyline(const std::vector<Point>& points) override;
    void polygon(const std::vector<Point>& points) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void arc(int left, int top, int right, int bottom, double start_deg, double span_deg) override;
    void rounded_rect(int left, int top, int right, int bottom, int rx, int ry) override;
    void text(int x, int y, const std::string& utf8) override;
    int text_width(const std::string& utf8) override;
    int text_height(const std::string& utf8) override;
    void picture(int x, int y, const QImage& image, int transparent = -1) override;
    void copy_from(const Canvas& other) override;
    QImage current_picture() const override { return pixels(); }
    // Every pixel made clear: the canvas gains an alpha channel, to draw a picture that is laid
    // over another (resize() makes it opaque again).
    void clear_to_transparent();
    // Direct access for code that paints with QPainter on a canvas of its own; code that draws
    // on a canvas it is handed goes through paint_over().
    QImage& image() { return pixels(); }
    const QImage& image() const { return pixels(); }
    bool save(const QString& path, const char* format = nullptr) const;

    int pen_width() const { return pen_width_; }
    int pen_colour() const { return pen_colour_; }

    // The one colour of the whole picture while it is no more than that (new, resized or just
    // cleared), else nothing. Such a picture is made only when something reads or draws on it,
    // so a canvas that shows an empty drawing never fills one.
    std::optional<QColor> uniform_colour() const;

private:
    QImage& pixels() const;

    mutable QImage image_;
    mutable bool blank_ = true;
    QSize blank_size_;
    QColor blank_colour_ = Qt::white;
    QImage::Format blank_format_ = QImage::Format_RGB32;
    int pen_width_ = 1;
    int pen_colour_ = 0;
    bool dashed_ = false;
    int fill_ = -1;
    int text_colour_ = 0;
    Font font_;
};

// The part of `box` that lies on the canvas: the most of it that a picture laid on the canvas can
// show. A picture made for a box taken from a drawing is made for this part only, so no drawing
// can make it larger than the canvas.
QRect visible_part(const Canvas& canvas, const QRect& box);

// Paints with a QPainter of its own onto a copy of the canvas's pixels under `area` and draws them
// back with picture(): code that paints with QPainter reaches a canvas through the canvas's own
// calls, and a recording canvas records it as one picture. The painter's coordinates are the
// canvas's; nothing outside `area` is changed.
void paint_over(Canvas& canvas, const QRect& area, const std::function<void(QPainter&)>& paint);

// Canvas that records its calls as text lines, for tests.
class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(int w = 800, int h = 600) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    void set_pen(int width, int colour) override;
    void set_pen_style_dash(bool dashed) override;
    void set_fill(int colour) override;
    void set_text_colour(int colour) override;
    void set_font(const Font& font) override;
    const Font& current_font() const override;
    void clear(int colour) override;
    void line(int x1, int y1, int x2, int y2) override;
    void polyline(const std::vector<Point>& points) override;
    void polygon(const std::vector<Point>& points) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void arc(int left, int top, int right, int bottom, double start_deg, double span_deg) override;
    void rounded_rect(int left, int top, int right, int bottom, int rx, int ry) override;
    void text(int x, int y, const std::string& utf8) override;
    int text_width(const std::string& utf8) override;
    int text_height(const std::string& utf8) override;
    void picture(int x, int y, const QImage& image, int transparent = -1) override;
    void copy_from(const Canvas& other) override;
    // A white picture of the canvas size (nothing is really drawn).
    QImage current_picture() const override;

    std::vector<std::string> calls;
    Font font;

private:
    int w_, h_;
};
