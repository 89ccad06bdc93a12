// The 59 symbol pictures: a contact sheet to look at, and the checks every picture must pass
// to join the leads the diagram draws up to it.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <set>

#include "diagram/symbols/symbol_pictures.h"
#include "test_app.h"

namespace {

// Dark means a grey level below 160 out of 255.
bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 160; }

// Pictures whose leads do not both run along row 12 to the picture's edges.
const std::set<int> kLeadsElsewhere = {};

}  // namespace

TEST(SymbolPictures, ContactSheetShowsEveryPicture) {
    ensure_app();
    // Each cell is 40 × 44 picture pixels scaled by 3. A picture sits 3 pixels in and 14 pixels
    // down inside its cell, leaving room for its index drawn 6 pixels above it.
    constexpr int kScale = 3, kColumns = 8, kCellW = 40 * kScale, kCellH = 44 * kScale;
    // Rounds up, so a partly filled last row still gets a row of cells.
    const int rows = (kDiagramSymbolCount + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kCellW, rows * kCellH, QImage::Format_RGB32);
    sheet.fill(QColor(235, 235, 235));
    QPainter p(&sheet);
    for (int i = 0; i < kDiagramSymbolCount; ++i) {
        const QImage& picture = diagram_symbol_picture(i);
        ASSERT_EQ(picture.size(), QSize(kSymbolWidth, kSymbolHeight)) << "symbol " << i;
        const int x = (i % kColumns) * kCellW + 3 * kScale, y = (i / kColumns) * kCellH + 14 * kScale;
        p.drawImage(QRect(x, y, kSymbolWidth * kScale, kSymbolHeight * kScale), picture);
        p.drawText(x, y - 6, QString::number(i));
    }
    p.end();
    const QString path = QDir::current().filePath("diagram_symbols_contact_sheet.png");
    ASSERT_TRUE(sheet.save(path));
    // The sheet's path goes into the test report as a property.
    RecordProperty("contact_sheet", path.toStdString());
}

TEST(SymbolPictures, EveryPictureIsBlackLineArtOnWhiteWithLeadsAtBothEdges) {
    ensure_app();
    for (int i = 0; i < kDiagramSymbolCount; ++i) {
        const QImage& picture = diagram_symbol_picture(i);
        int white = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                // Every pixel must be a shade of grey, with red, green and blue equal.
                EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << "symbol " << i << " has colour at " << x << "," << y;
                white += c == qRgb(255, 255, 255);
            }
        // Strictly more than half of the pixels must be pure white.
        EXPECT_GT(white, picture.width() * picture.height() / 2) << "symbol " << i << " is mostly white";
        // The set is empty, so the lead-edge check runs for every picture.
        if (kLeadsElsewhere.count(i)) continue;
        // The diagram's own leads end two pixels inside the picture on either side.
        for (int x : {0, 1, 2, 31, 32, 33}) EXPECT_TRUE(dark(picture, x, 12)) << "symbol " << i << " lead gap at column " << x;
    }
}

TEST(SymbolPictures, MirrorPicturesAreTheirOriginalsTurned) {
    ensure_app();
    // In each pair, the second picture must equal the first flipped left to right; mirrored(true,
    // false) flips horizontally only.
    const std::pair<int, int> mirrors[] = {{0, 1}, {19, 21}, {20, 22}, {23, 26}, {24, 27}, {25, 28}, {40, 41}, {42, 43}, {55, 56}, {57, 58}};
    for (auto [a, b] : mirrors) EXPECT_EQ(diagram_symbol_picture(a).mirrored(true, false), diagram_symbol_picture(b)) << a << " / " << b;
}

TEST(SymbolPictures, EveryPictureDiffersFromEveryOther) {
    ensure_app();
    // Starting j after i compares each unordered pair of pictures exactly once.
    for (int i = 0; i < kDiagramSymbolCount; ++i)
        for (int j = i + 1; j < kDiagramSymbolCount; ++j)
            EXPECT_NE(diagram_symbol_picture(i), diagram_symbol_picture(j)) << i << " and " << j;
}

TEST(SymbolPictures, PositionsOutsideTheListGiveNoPicture) {
    ensure_app();
    // Indices just below 0 and just past the last picture both give a null image.
    EXPECT_TRUE(diagram_symbol_picture(-1).isNull());
    EXPECT_TRUE(diagram_symbol_picture(kDiagramSymbolCount).isNull());
}

TEST(SymbolPictures, MalformedStrokesAreRefusedNamingTheCommand) {
    ensure_app();
    // Each stroke text here must be refused with std::invalid_argument, and the message must
    // contain the whole text.
    const char* bad[] = {"line 0 12 33", "blob 1 2", "circle 1 2 x", "text 1 2", "mirror 3", "rect 1 2 3 4 5"};
    for (const char* strokes : bad) {
        try {
            paint_symbol_strokes(strokes);
            // Reaching this line means the strokes were painted without an exception.
            ADD_FAILURE() << "accepted: " << strokes;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(strokes), std::string::npos) << e.what();
        }
    }
}
