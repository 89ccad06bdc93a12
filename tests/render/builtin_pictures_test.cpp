// The built-in pictures other parts of the program look up by name.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <cstdlib>
#include <set>

#include "model/model_state.h"
#include "platform/pictures.h"
#include "render/builtin_pictures.h"
#include "test_app.h"

namespace {

TEST(BuiltinPictures, EveryNameIsRegisteredInItsSize) {
    ensure_app();
    load_builtin_pictures();
    struct Case {
        QString name;
        QSize size;
    };
    std::vector<Case> cases = {
        {kColourStripSmall, {130, 24}}, {kColourStripLarge, {195, 36}}, {kTickPicture, {12, 12}},
        {kQuestionPicture, {12, 12}},   {kScrollUp, {23, 24}},          {kScrollDown, {23, 24}},
        {kScrollUpLabel, {23, 24}},     {kScrollDownLabel, {23, 24}},   {kBrushCursor, {32, 32}},
        {kEraserCursor, {32, 32}},
    };
    for (const char* entry : component_box_types) cases.push_back({kBoxButtonPicturePrefix + QString::fromUtf8(entry), {71, 23}});
    for (const Case& c : cases) EXPECT_EQ(builtin_picture(c.name).size(), c.size) << c.name.toStdString();
}

TEST(BuiltinPictures, ColourStripsOfferTwentyDistinctColoursInTheSameLayout) {
    ensure_app();
    load_builtin_pictures();
    const QImage& small = builtin_picture(kColourStripSmall);
    const QImage& large = builtin_picture(kColourStripLarge);
    std::set<QRgb> colours;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < kStripColumns; ++col) {
            QRgb a = small.pixel(col * 13 + 6, row * 12 + 6);
            QRgb b = large.pixel(int((col + 0.5) * 19.5), row * 18 + 9);
            EXPECT_EQ(a, b) << row << "," << col;
            colours.insert(a);
            EXPECT_NE(a, QColor(Qt::white).rgb());  // a white wire would vanish on the white area
        }
    EXPECT_EQ(colours.size(), 20u);
}

// Wires take the colour of the pixel clicked, so every pixel of a cell must be that cell's colour,
// the cells split at x * columns / width and y * 2 / height.
TEST(BuiltinPictures, EveryPixelOfAStripHasItsCellsColour) {
    ensure_app();
    load_builtin_pictures();
    for (const QString& name : {kColourStripSmall, kColourStripLarge}) {
        const QImage& strip = builtin_picture(name);
        const int w = strip.width(), h = strip.height();
        auto first_x = [w](int x) {
            int f = x;
            while (f > 0 && (f - 1) * kStripColumns / w == x * kStripColumns / w) --f;
            return f;
        };
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) wrong += strip.pixel(x, y) != strip.pixel(first_x(x), y * 2 / h == 0 ? 0 : h / 2);
        EXPECT_EQ(wrong, 0) << name.toStdString();
    }
}

TEST(BuiltinPictures, CursorHotSpotsLieOnTheDrawing) {
    ensure_app();
    load_builtin_pictures();
    EXPECT_GT(qAlpha(builtin_picture(kBrushCursor).pixel(kBrushHotX, kBrushHotY)), 0);
    EXPECT_GT(qAlpha(builtin_picture(kEraserCursor).pixel(kEraserHotX, kEraserHotY)), 0);
}

TEST(BuiltinPictures, SheetForLooking) {
    ensure_app();
    load_builtin_pictures();
    QImage sheet(420, 330, QImage::Format_RGB32);
    sheet.fill(QColor(220, 226, 224));
    QPainter p(&sheet);
    for (size_t i = 0; i < component_box_types.size(); ++i) {
        const QImage& button = builtin_picture(kBoxButtonPicturePrefix + QString::fromUtf8(component_box_types[i]));
        p.drawImage(QPointF(10 + (i / 10) * 90, 10 + (i % 10) * 26), button);
    }
    p.drawImage(200, 10, builtin_picture(kColourStripSmall));
    p.drawImage(200, 40, builtin_picture(kColourStripLarge));
    p.drawImage(200, 90, builtin_picture(kTickPicture));
    p.drawImage(220, 90, builtin_picture(kQuestionPicture));
    p.drawImage(240, 90, builtin_picture(kScrollUp));
    p.drawImage(270, 90, builtin_picture(kScrollDown));
    p.drawImage(300, 90, builtin_picture(kBrushCursor));
    p.drawImage(340, 90, builtin_picture(kEraserCursor));
    p.end();
    EXPECT_TRUE(sheet.scaled(840, 660).save(QDir::currentPath() + "/builtin_pictures.png"));
}

// Each button paints its apparatus straight into the picture place left of the caption, through
// a scale and a clip: a wrong offset or scale leaves that place bare or paints into the caption.
TEST(BuiltinPictures, EveryBoxButtonShowsItsApparatusInThePicturePlace) {
    ensure_app();
    reset_model_state();
    load_builtin_pictures();
    const int picture_right = static_cast<int>(kBoxCaptionPlace.left());
    for (const char* entry : component_box_types) {
        const QImage& button = builtin_picture(kBoxButtonPicturePrefix + QString::fromUtf8(entry));
        ASSERT_FALSE(button.isNull()) << entry;
        // The ground is a light grey-green gradient; the apparatus is what stands out from it.
        int inked = 0;
        for (int y = 0; y < button.height(); ++y)
            for (int x = 0; x < picture_right; ++x) {
                const QColor c = button.pixelColor(x, y);
                const QColor ground = button.pixelColor(0, y);
                inked += std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                             std::abs(c.blue() - ground.blue()) > 60;
            }
        // Some of the place shows ink, and some ground is left around the whole apparatus.
        const int place = picture_right * button.height();
        EXPECT_GT(inked, place / 20) << entry;
        EXPECT_LT(inked, place * 4 / 5) << entry;
    }
}

// A setting that changes a sample's look changes its component-box button, drawn at the next
// start from that start's settings.
TEST(BuiltinPictures, BoxButtonsFollowTheSettingsOfTheirSamples) {
    ensure_app();
    reset_model_state();
    const QString rheostat = kBoxButtonPicturePrefix + QStringLiteral("变阻器");
    const QString resistor = kBoxButtonPicturePrefix + QStringLiteral("电阻");
    load_builtin_pictures();
    const QImage plain = builtin_picture(rheostat).copy();
    const QImage other = builtin_picture(resistor).copy();
    model().show_rheostat_letters = model().show_rheostat_letters ? 0 : 1;
    load_builtin_pictures();
    EXPECT_NE(builtin_picture(rheostat), plain);
    EXPECT_EQ(builtin_picture(resistor), other);
    reset_model_state();
    load_builtin_pictures();
}

}  // namespace

// Every component-box caption is shown whole in one size and a dark colour, the four-character
// ones included.
TEST(BuiltinPictures, BoxCaptionsAreWholeAndDark) {
    ensure_app();
    load_builtin_pictures();
    const QFontMetrics fm(box_caption_font());
    EXPECT_GE(box_caption_font().pixelSize(), 11);
    EXPECT_LT(qGray(kBoxCaptionColour.rgb()), 40);
    const QStringList captions = box_captions();
    ASSERT_EQ(captions.size(), 20);
    for (int k = 0; k < captions.size(); ++k) {
        const QString& caption = captions[k];
        EXPECT_LE(fm.horizontalAdvance(caption), kBoxCaptionPlace.width()) << caption.toStdString();
        // The drawn caption reaches near-black somewhere: it is not a light grey smear.
        const QImage& button =
            builtin_picture(kBoxButtonPicturePrefix + QString::fromUtf8(component_box_types[static_cast<size_t>(k)]));
        ASSERT_FALSE(button.isNull()) << caption.toStdString();
        int darkest = 255;
        for (int y = 0; y < button.height(); ++y)
            for (int x = static_cast<int>(kBoxCaptionPlace.left()); x < button.width(); ++x)
                darkest = std::min(darkest, qGray(button.pixel(x, y)));
        EXPECT_LT(darkest, 90) << caption.toStdString();
    }
}
