// The built-in pictures other parts of the program look up by name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <set>

#include "model/model_state.h"
#include "platform/picture_cache.h"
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

// The component-box buttons come from the picture cache when it holds them for their key. Each
// test starts on an empty cache folder of its own.
class BoxButtonCache : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QByteArray kept_folder = qgetenv("EL_CACHE_DIR");
    QString path = folder.filePath(QStringLiteral("box_buttons.cache"));
    void SetUp() override {
        ensure_app();
        reset_model_state();
        qputenv("EL_CACHE_DIR", folder.path().toUtf8());
    }
    void TearDown() override {
        qputenv("EL_CACHE_DIR", kept_folder);
        reset_model_state();
    }
    static QString name(size_t i) { return kBoxButtonPicturePrefix + QString::fromUtf8(component_box_types[i]); }
    // A fresh start's buttons, each a copy of its own.
    static std::vector<QImage> buttons() {
        load_builtin_pictures();
        std::vector<QImage> out;
        for (size_t i = 0; i < component_box_types.size(); ++i) out.push_back(builtin_picture(name(i)).copy());
        return out;
    }
};

TEST_F(BoxButtonCache, ButtonsReadBackAreTheButtonsDrawn) {
    const std::vector<QImage> drawn = buttons();
    ASSERT_TRUE(QFile::exists(path));
    const std::vector<QImage> read = buttons();
    for (size_t i = 0; i < drawn.size(); ++i) {
        ASSERT_FALSE(drawn[i].isNull()) << i;
        EXPECT_EQ(read[i], drawn[i]) << name(i).toStdString();
        EXPECT_EQ(read[i].format(), drawn[i].format());
    }
}

TEST_F(BoxButtonCache, UsedOnlyForItsKeyAndDrawnAgainWhenDamaged) {
    const std::vector<QImage> drawn = buttons();
    // Plain red buttons stored under the right key are what the box then shows.
    NamedPictures red;
    for (size_t i = 0; i < drawn.size(); ++i) {
        QImage img(drawn[i].size(), drawn[i].format());
        img.fill(Qt::red);
        red.emplace_back(name(i), img);
    }
    ASSERT_TRUE(write_picture_cache(path, box_buttons_key(), red));
    EXPECT_EQ(buttons()[5].pixel(30, 10), QColor(Qt::red).rgb());
    // A setting that changes a sample's look changes the key: the buttons are drawn again.
    model().show_rheostat_letters = model().show_rheostat_letters ? 0 : 1;
    const QByteArray other_key = box_buttons_key();
    const std::vector<QImage> redrawn = buttons();
    EXPECT_NE(redrawn[5].pixel(30, 10), QColor(Qt::red).rgb());
    EXPECT_TRUE(read_picture_cache(path, other_key));
    model().show_rheostat_letters = model().show_rheostat_letters ? 0 : 1;
    // Red under the right key again, then damaged: drawn again, as at first.
    ASSERT_TRUE(write_picture_cache(path, box_buttons_key(), red));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(f.size() / 2);
    f.close();
    EXPECT_EQ(buttons(), drawn);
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
