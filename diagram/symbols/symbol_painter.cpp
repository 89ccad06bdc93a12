// One painter for every symbol's stroke text, and the cache of the painted pictures.
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "diagram/symbols/symbol_pictures.h"
#include "platform/fonts.h"

namespace {

// Pixel (x, y) is the square whose centre is (x + 0.5, y + 0.5): strokes through centres
// stay one pixel wide on rows and columns.
QPointF centre(double x, double y) { return {x + 0.5, y + 0.5}; }

// One stroke command: its name, every token that parses fully as a number and, for text, the one
// token that does not.
struct Command {
    std::string name;
    std::vector<double> numbers;
    std::string text;
};

// Numbers go through std::stod and must use the whole token, so 12px is refused. Only a text
// command may hold one non-number token, which becomes its text; a second one, or one in any other
// command, throws. A text token that parses fully as a number, such as 5, is stored as a number,
// so text 3 4 5 then fails the count check.
Command parse_command(const std::string& source) {
    std::istringstream in(source);
    Command c;
    in >> c.name;
    std::string token;
    while (in >> token) {
        try {
            size_t used = 0;
            const double v = std::stod(token, &used);
            if (used != token.size()) throw std::invalid_argument(token);
            c.numbers.push_back(v);
        } catch (const std::exception&) {
            if (c.name != "text" || !c.text.empty()) throw std::invalid_argument("symbol stroke \"" + source + "\": not a number: " + token);
            c.text = token;
        }
    }
    return c;
}

void need(const Command& c, const std::string& source, size_t count, bool more_pairs = false) {
    const size_t n = c.numbers.size();
    const bool ok = more_pairs ? n >= count && n % 2 == 0 : n == count;
    if (!ok) throw std::invalid_argument("symbol stroke \"" + source + "\": wrong count of numbers");
}

void arrow_head(QPainter& p, QPointF from, QPointF tip, double length) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len == 0) return;
    // u is the unit direction and n its normal. For from (0.5, 12.5), tip (10.5, 12.5) and length
    // 4, the base corners are (6.5, 14.5) and (6.5, 10.5). save/restore keeps the black fill from
    // reaching later outline strokes.
    const QPointF u = d / len, n(-u.y(), u.x());
    const double half = length / 2;
    const QPointF base = tip - u * length;
    p.save();
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({tip, base + n * half, base - n * half}));
    p.restore();
}

void paint_command(QPainter& p, const Command& c, const std::string& source) {
    const auto& v = c.numbers;
    if (c.name == "line") {
        need(c, source, 4, true);
        QPolygonF points;
        for (size_t i = 0; i + 1 < v.size(); i += 2) points << centre(v[i], v[i + 1]);
        p.drawPolyline(points);
    } else if (c.name == "rect" || c.name == "plate") {
        need(c, source, 4);
        // Placing the corners at pixel centres makes the edges run along columns l, r and rows t,
        // b, as the stroke text promises.
        const QRectF box(centre(v[0], v[1]), centre(v[2], v[3]));
        if (c.name == "rect") {
            p.drawRect(box);
        } else {
            p.save();
            p.setBrush(Qt::black);
            p.drawRect(box);
            p.restore();
        }
    } else if (c.name == "circle") {
        need(c, source, 3);
        p.drawEllipse(centre(v[0], v[1]), v[2], v[2]);
    } else if (c.name == "arc") {
        need(c, source, 5);
        const QPointF m = centre(v[0], v[1]);
        const QRectF box(m.x() - v[2], m.y() - v[2], 2 * v[2], 2 * v[2]);
        // QPainter measures arc angles in sixteenths of a degree; any fraction below one sixteenth
        // is cut.
        p.drawArc(box, static_cast<int>(v[3] * 16), static_cast<int>(v[4] * 16));
    } else if (c.name == "dot") {
        need(c, source, 2);
        p.save();
        p.setBrush(Qt::black);
        p.drawEllipse(centre(v[0], v[1]), 1.5, 1.5);
        p.restore();
    } else if (c.name == "arrow") {
        // Five numbers carry a head length. Any other count must be exactly four, which gives a
        // 4-pixel head.
        if (v.size() != 5) need(c, source, 4);
        const QPointF from = centre(v[0], v[1]), tip = centre(v[2], v[3]);
        p.drawLine(from, tip);
        arrow_head(p, from, tip, v.size() == 5 ? v[4] : 4.0);
    } else if (c.name == "triangle") {
        need(c, source, 6);
        p.save();
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({centre(v[0], v[1]), centre(v[2], v[3]), centre(v[4], v[5])}));
        p.restore();
    } else if (c.name == "plus" || c.name == "minus") {
        need(c, source, 2);
        // Each arm reaches 2 pixels on either side of the centre.
        p.drawLine(centre(v[0] - 2, v[1]), centre(v[0] + 2, v[1]));
        if (c.name == "plus") p.drawLine(centre(v[0], v[1] - 2), centre(v[0], v[1] + 2));
    } else if (c.name == "text") {
        need(c, source, 2);
        if (c.text.empty()) throw std::invalid_argument("symbol stroke \"" + source + "\": no text");
        QFont font(substitute_font_family(QStringLiteral("Arial")));
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        const QPointF m = centre(v[0], v[1]);
        // The letters are centred in a 16 × 16 box around the point. The font stays set on the
        // painter for later commands.
        p.drawText(QRectF(m.x() - 8, m.y() - 8, 16, 16), Qt::AlignCenter, QString::fromStdString(c.text));
    } else {
        throw std::invalid_argument("symbol stroke \"" + source + "\": unknown command");
    }
}

std::vector<std::string> split_commands(const std::string& strokes) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(strokes);
    while (std::getline(in, part, ';'))
        if (part.find_first_not_of(' ') != std::string::npos) out.push_back(part);
    return out;
}

// The picture a "mirror n" text turns, or -1.
int mirrored_index(const std::string& strokes) {
    // The prefix test spares a full parse for ordinary strokes. A text such as mirrorx 3 passes
    // it, returns -1 here and later throws as an unknown command.
    if (strokes.rfind("mirror", 0) != 0) return -1;
    const Command c = parse_command(strokes);
    if (c.name != "mirror") return -1;
    if (c.numbers.size() != 1) throw std::invalid_argument("symbol stroke \"" + strokes + "\": wrong count of numbers");
    return static_cast<int>(c.numbers[0]);
}

}  // namespace

QImage paint_symbol_strokes(const std::string& strokes) {
    QImage image(kSymbolWidth, kSymbolHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(Qt::black);
    pen.setWidthF(1.0);
    // Square ends reach the end pixel's far edge: a lead ending at the picture's edge is black
    // there, so the wire drawn up to it meets it in the line colour, not in a half-covered grey.
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Each command is parsed and painted in turn, so a bad one throws after the earlier ones are
    // painted, and no picture is returned.
    for (const std::string& source : split_commands(strokes)) paint_command(p, parse_command(source), source);
    return image;
}

const QImage& diagram_symbol_picture(int index) {
    static const QImage none;
    static std::array<QImage, kDiagramSymbolCount> cache;
    if (index < 0 || index >= kDiagramSymbolCount) return none;
    QImage& picture = cache[static_cast<size_t>(index)];
    // A null picture means it is not yet made; when making it throws, the entry stays null and the
    // next call tries again. A mirror builds its source picture first, through this same cache,
    // then flips it left to right.
    if (picture.isNull()) {
        const std::string& strokes = diagram_symbol_strokes(index);
        const int original = mirrored_index(strokes);
        if (original == index) throw std::invalid_argument("symbol " + std::to_string(index) + " mirrors itself");
        picture = original >= 0 ? diagram_symbol_picture(original).mirrored(true, false) : paint_symbol_strokes(strokes);
    }
    return picture;
}
