/*
 * Tests write_drawing_file and read_drawing_file end to end on disk. A fixture gives each test a
 * temporary folder, a settings store inside it holding the default pass phrase, and a model filled
 * with both sample drawings. Files are GB18030 text enciphered under the phrase, so the helpers
 * build bad files either by enciphering crafted text with the current phrase or by writing raw
 * bytes. Each refusal is checked for its false result, its exact message and an output text left
 * as it was. Failed saves are checked for leaving the earlier file readable.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/cipher.h"
#include "model/drawing_file.h"
#include "model/experiment_text.h"
#include "model/model_state.h"
#include "platform/atomic_file.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "sample_drawings.h"
#include "tests/common/full_disk.h"

#include <iostream>

namespace {

// The message expected for files that cannot be deciphered, decoded or parsed.
const std::string kCorrupt = "文件已损坏或不是本程序的文件，无法打开。";

class DrawingFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Settings of this test live in its own folder, never in the user's store.
        qputenv("EL_SETTINGS_DIR", dir_.path().toUtf8());
        SettingsStore::choose_location(dir_.path());
        SettingsStore::write(kPassPhraseKey, kDefaultPassPhrase);
        reset_model_state();
        samples::fill_experiment();
        samples::fill_hand_drawing();
    }
    // Resetting keeps the filled model from carrying into later tests, which share the model
    // state.
    void TearDown() override { reset_model_state(); }

    // File names are written as UTF-8 in the source and pass through QString, so Chinese names
    // work in paths.
    std::string path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)).toStdString(); }
    // Writes raw bytes with no cipher, for cases that must reach the reader exactly as given.
    void put(const std::string& p, const std::string& bytes) const {
        QFile f(QString::fromStdString(p));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // Seals text the way these tests expect a saved file to be sealed: GB18030 bytes under the
    // phrase the setting currently holds.
    std::string sealed_text(const std::string& utf8) const {
        return encipher(utf8_to_gb18030(utf8), file_pass_phrase());
    }

    QTemporaryDir dir_;
};

TEST_F(DrawingFile, BothKindsWriteAndReadBackTheirText) {
    for (Surface kind : {Surface::ExperimentArea, Surface::Board}) {
        // Each surface gets its own name and extension; the text read back must equal a fresh
        // serialisation of the same model.
        const std::string p = path(kind == Surface::ExperimentArea ? "实验.aie" : "手绘.aip");
        std::string message;
        ASSERT_TRUE(write_drawing_file(p, kind, message)) << message;
        std::string text;
        ASSERT_TRUE(read_drawing_file(p, kind, text, message)) << message;
        EXPECT_EQ(text, serialise_circuit_text(kind));
    }
}

TEST_F(DrawingFile, PassPhraseComesFromTheSetting) {
    EXPECT_EQ(file_pass_phrase(), kDefaultPassPhrase);
    const std::string p = path("a.aie");
    std::string message, text;
    // The file is sealed with whatever phrase the setting holds at write time. Switching back to
    // the default therefore makes the same file unreadable, and switching again makes it readable.
    SettingsStore::write(kPassPhraseKey, "另一个口令");
    ASSERT_TRUE(write_drawing_file(p, Surface::ExperimentArea, message));
    SettingsStore::write(kPassPhraseKey, kDefaultPassPhrase);
    EXPECT_FALSE(read_drawing_file(p, Surface::ExperimentArea, text, message));
    EXPECT_EQ(message, kCorrupt);
    SettingsStore::write(kPassPhraseKey, "另一个口令");
    EXPECT_TRUE(read_drawing_file(p, Surface::ExperimentArea, text, message));
}

TEST_F(DrawingFile, BadFilesAreRefusedWithAMessage) {
    std::string message;
    ASSERT_TRUE(write_drawing_file(path("good.aie"), Surface::ExperimentArea, message));
    QFile good(QString::fromStdString(path("good.aie")));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray g = good.readAll();
    const std::string sealed(g.constData(), static_cast<size_t>(g.size()));
    std::string flipped = sealed;
    // Flipping one bit mid-file corrupts one enciphered block, and that must be refused as
    // corruption rather than parsed.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 1);

    struct Case { const char* what; std::string bytes; Surface kind; };
    // The cases cover each stage a read passes through: cipher framing, GB18030 decoding, text
    // markers, field ranges, missing identifiers and a second supply on each surface.
    const Case cases[] = {
        {"empty", "", Surface::ExperimentArea},
        {"not enciphered", serialise_circuit_text(Surface::ExperimentArea), Surface::ExperimentArea},
        {"truncated", sealed.substr(0, sealed.size() - 8), Surface::ExperimentArea},
        {"one bit changed", flipped, Surface::ExperimentArea},
        {"other pass phrase", encipher(utf8_to_gb18030(serialise_circuit_text(Surface::ExperimentArea)), "别的"), Surface::ExperimentArea},
        {"not GB18030", encipher("\x81\x30", file_pass_phrase()), Surface::ExperimentArea},
        {"text with an unknown marker", sealed_text("1◆2◆‖"), Surface::ExperimentArea},
        {"ShapeCode outside 1-64", sealed_text("电源1■■0■电源■0■0■0■0■0■0■0■0■0■0■128■0■0■0■0■‖"), Surface::Board},
        {"parts without identifiers", sealed_text(samples::parallel_pair(Surface::ExperimentArea, "", "")), Surface::ExperimentArea},
        {"symbols without identifiers", sealed_text(samples::parallel_pair(Surface::Board, "", "")), Surface::Board},
        {"a second supply", sealed_text(samples::parallel_pair(Surface::ExperimentArea, "电阻1", "电灯1") +
                                        "电源2■■0■电源■0■0■0■0■6■0■0■0■0■0■28■0■0■0■0■‖"), Surface::ExperimentArea},
        {"a second supply on the board", sealed_text(samples::parallel_pair(Surface::Board, "电阻1", "电灯1") +
                                                     "电源5■■0■电源■0■0■9■9■6■0■0■0■0■0■1■0■0■0■0■‖"), Surface::Board},
    };
    // Every case reuses bad.aie, which put overwrites; text starts as a marker, so each refusal is
    // seen to leave it untouched.
    for (const Case& c : cases) {
        const std::string p = path("bad.aie");
        put(p, c.bytes);
        std::string text = "unchanged", msg;
        EXPECT_FALSE(read_drawing_file(p, c.kind, text, msg)) << c.what;
        EXPECT_EQ(msg, kCorrupt) << c.what;
        EXPECT_EQ(text, "unchanged") << c.what;
    }

    std::string text, msg;
    // 16 MiB plus one block of zeros is just over the size named in the message, and the refusal
    // names the size rather than corruption.
    put(path("大.aie"), std::string(16 * 1024 * 1024 + 8, '\0'));
    EXPECT_FALSE(read_drawing_file(path("大.aie"), Surface::ExperimentArea, text, msg));
    EXPECT_EQ(msg, "文件“大.aie”超过16 MB，不是本程序能打开的文件。");
    std::string zigzag;
    // i runs from 0 to 100000, giving 100001 points that alternate between -1000000 and 1000000,
    // one more than the 100000 the message names.
    for (int i = 0; i <= 100000; ++i) zigzag += (i % 2 ? "1000000┇0┇" : "-1000000┇0┇");
    put(path("长导线.aie"), sealed_text("0⊙" + zigzag + "⊙0⊙⊙⊙‖"));
    EXPECT_FALSE(read_drawing_file(path("长导线.aie"), Surface::ExperimentArea, text, msg));
    EXPECT_EQ(msg, "文件“长导线.aie”中有导线的点太多（超过100000个），无法打开。");
    // A missing file gets its own message naming the file, not the corruption message.
    EXPECT_FALSE(read_drawing_file(path("缺少.aie"), Surface::ExperimentArea, text, msg));
    EXPECT_EQ(msg, "无法读取文件“缺少.aie”。");
}

// Files refused for what they hold get a message that names it: the limit of the surface a
// wire broke, the identifier two parts share, the surface a drawing was made on.
TEST_F(DrawingFile, RefusalsNameWhatTheFileHolds) {
    std::string board_wire;
    // 10001 points against the 10000 the board's message names, a tenth of the limit checked on
    // the experiment area.
    for (int i = 0; i <= 10000; ++i) board_wire += std::to_string(i % 2) + "┇0┇";
    const std::string resistor = "电阻1■R1■1■电阻■0■0■10■20■0■5■0■0■0■0■13■0■0■0■0■‖";
    const std::string lamp_symbol = "电灯1■L1■1■电灯■0■0■3■3■0■10■0■6■0■0■21■0■0■0■0■‖";
    // The case expects these records to mark the text as board text even though it holds no
    // symbol.
    const std::string joined_wires = "1⊙1┇1┇2┇1┇⊙0⊙⊙⊙‖2⊙2┇1┇3┇1┇⊙0⊙⊙⊙‖2┇1▲假▲2┇▲1┇▲▲‖";
    struct Case {
        const char* name;
        std::string text;
        Surface opened_on;
        const char* message;
    };
    const Case cases[] = {
        {"长导线.aip", "0⊙" + board_wire + "⊙0⊙⊙⊙‖", Surface::Board,
         "文件“长导线.aip”中有导线的点太多（超过10000个），无法打开。"},
        {"同名.aie", resistor + resistor, Surface::ExperimentArea, "文件已损坏：有两个元件的标识都是“电阻1”，无法打开。"},
        {"同名.aip", lamp_symbol + lamp_symbol, Surface::Board, "文件已损坏：有两个元件的标识都是“电灯1”，无法打开。"},
        {"手绘.aie", lamp_symbol, Surface::ExperimentArea,
         "“手绘.aie”是电路手绘文件，不是电路实验文件，请在手绘板中打开。"},
        {"导线.aie", joined_wires, Surface::ExperimentArea,
         "“导线.aie”是电路手绘文件，不是电路实验文件，请在手绘板中打开。"},
        {"实验.aip", serialise_circuit_text(Surface::ExperimentArea), Surface::Board,
         "“实验.aip”是电路实验文件，不是电路手绘文件，请在主窗口中打开。"},
        {"手绘.aie", serialise_circuit_text(Surface::Board), Surface::ExperimentArea,
         "“手绘.aie”是电路手绘文件，不是电路实验文件，请在手绘板中打开。"},
    };
    // Both 手绘.aie cases write the same name in turn; put overwrites the file before each read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(path(c.name), sealed_text(c.text));
        std::string text = "unchanged", message;
        EXPECT_FALSE(read_drawing_file(path(c.name), c.opened_on, text, message));
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(text, "unchanged");
    }
    // Notes, arrows and free wires tell no surface: they open where asked.
    const std::string free_wire = "1⊙1┇1┇2┇1┇⊙0⊙⊙⊙‖";
    put(path("导线.aie"), sealed_text(free_wire));
    for (Surface surface : {Surface::ExperimentArea, Surface::Board}) {
        std::string text, message;
        EXPECT_TRUE(read_drawing_file(path("导线.aie"), surface, text, message)) << message;
        EXPECT_EQ(text, free_wire);
    }
}

TEST_F(DrawingFile, FailedSaveReportsAndLeavesWhatWasThere) {
    std::string message;
    // A missing folder is refused with a message naming only the file's base name, and the folder
    // is not created.
    EXPECT_FALSE(write_drawing_file(path("没有的文件夹/a.aie"), Surface::ExperimentArea, message));
    EXPECT_EQ(message, "无法保存文件“a.aie”：文件夹不存在。");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("没有的文件夹"))));

    // A folder of that name cannot be replaced by the file.
    ASSERT_TRUE(QDir(QString::fromStdString(path(""))).mkdir("占用.aie"));
    message.clear();
    EXPECT_FALSE(write_drawing_file(path("占用.aie"), Surface::ExperimentArea, message));
    EXPECT_FALSE(message.empty());
    // The failed save must leave the directory in place rather than replace it.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path("占用.aie"))).isDir());
}

}  // namespace

namespace {

// Saving onto a full disk, real or injected, keeps the old drawing, which still opens.
TEST_F(DrawingFile, SavingToAFullDiskKeepsTheOldDrawing) {
    // The injected fault runs in every case; the real full disk is used only when it could be
    // mounted, and otherwise the skip reason is printed.
    FullDisk disk;
    const std::string real = disk.path(QStringLiteral("实验.aie")).toStdString();
    const std::string injected = path("实验.aie");
    std::string message;
    for (const std::string& p : {injected, real}) {
        if (p == real && !disk.mounted()) {
            std::cout << "[ skipped  ] the full disk: " << FullDisk::skip_reason() << "\n";
            continue;
        }
        SCOPED_TRACE(p);
        // The first save must succeed, so that there is an old drawing to keep; saved records its
        // text.
        ASSERT_TRUE(write_drawing_file(p, Surface::ExperimentArea, message)) << message;
        const std::string saved = serialise_circuit_text(Surface::ExperimentArea);
        // Filling the real disk or injecting a flush fault makes the next save fail.
        if (p == real) disk.fill();
        else inject_write_fault(WriteFault::Flush);
        // Adding a part changes the model, so reading back the old text shows the failed save left
        // the file as it was.
        model().components.push_back(make_part("电阻").id("电阻7").build());
        EXPECT_FALSE(write_drawing_file(p, Surface::ExperimentArea, message));
        // The fault is cleared right after the failing save, so the read-back and later tests
        // write normally.
        inject_write_fault(WriteFault::None);
        EXPECT_EQ(message, p == real ? "无法保存文件“实验.aie”：磁盘空间不足，原来的文件没有改动。"
                                     : "无法保存文件“实验.aie”：写入时出错，原来的文件没有改动。");
        std::string text;
        ASSERT_TRUE(read_drawing_file(p, Surface::ExperimentArea, text, message)) << message;
        EXPECT_EQ(text, saved);
        // Removing the added part lets the next path start from the same model.
        model().components.pop_back();
    }
}

}  // namespace
