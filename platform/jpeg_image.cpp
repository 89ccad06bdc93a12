/*
 * Decodes and encodes JPEG in memory with libjpeg. Its errors normally end the program, so an
 * error manager whose handlers longjmp back into guarded turns them into failure returns. Decoder
 * and Encoder own the libjpeg structs and release them on scope exit whether or not a step failed,
 * destroying only what was created.
 */
#include "platform/jpeg_image.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace {

// libjpeg's own error handler ends the program; this one jumps back to the caller instead.
struct ErrorManager {
    // Must stay the first member: libjpeg holds a pointer to it, and on_error casts that pointer
    // back to the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf back;
};

// Called for fatal errors, and for warnings through on_emit_message. It jumps to the setjmp of the
// latest guarded call on this manager.
[[noreturn]] void on_error(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(err->back, 1);
}

// Silences libjpeg's message printing.
void on_message(j_common_ptr) {}

// Warnings (a corrupt but readable stream) are treated as errors: a half-decoded face is
// worse than none.
void on_emit_message(j_common_ptr info, int level) {
    // Level -1 is a warning; positive levels are trace messages and are ignored.
    if (level < 0) on_error(info);
}

ErrorManager* install_errors(ErrorManager& err) {
    jpeg_std_error(&err.base);
    err.base.error_exit = on_error;
    err.base.output_message = on_message;
    err.base.emit_message = on_emit_message;
    return &err;
}

// Runs one step of libjpeg calls; false when libjpeg reported an error. The step must hold no
// C++ objects of its own, because the error jumps straight back here past its frame.
template <class Step>
bool guarded(ErrorManager& err, Step&& step) {
    // setjmp returns nonzero only when on_error has jumped back.
    if (setjmp(err.back)) return false;
    step();
    return true;
}

struct Decoder {
    jpeg_decompress_struct info{};
    ErrorManager err{};
    // Set inside the guarded step right after creation, so the destructor calls jpeg_destroy only
    // on a struct that was created.
    bool created = false;
    Decoder() { info.err = &install_errors(err)->base; }
    ~Decoder() {
        if (created) jpeg_destroy_decompress(&info);
    }
};

struct Encoder {
    jpeg_compress_struct info{};
    ErrorManager err{};
    bool created = false;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    Encoder() { info.err = &install_errors(err)->base; }
    ~Encoder() {
        if (created) jpeg_destroy_compress(&info);
        std::free(buffer);
    }
};

// Larger pictures than this are refused rather than allocated from a damaged header.
constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;

}  // namespace

QImage decode_jpeg(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    Decoder d;
    bool header_ok = false;
    if (!guarded(d.err, [&] {
            jpeg_create_decompress(&d.info);
            d.created = true;
            jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                         static_cast<unsigned long>(bytes.size()));
            header_ok = jpeg_read_header(&d.info, TRUE) == JPEG_HEADER_OK;
            if (!header_ok) return;
            // Asks libjpeg for three-channel RGB, which the row copy below assumes. Any other
            // component count is refused after this step.
            d.info.out_color_space = JCS_RGB;
            jpeg_start_decompress(&d.info);
        }))
        return {};
    if (!header_ok || d.info.output_components != 3) return {};
    const qint64 w = d.info.output_width, h = d.info.output_height;
    // For example, 8192 × 8192 is exactly the limit and accepted, while 8193 × 8192 is refused.
    if (w <= 0 || h <= 0 || w * h > kMaxPixels) return {};
    QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB888);
    if (image.isNull()) return {};
    unsigned char* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    if (!guarded(d.err, [&] {
            while (d.info.output_scanline < d.info.output_height) {
                // Rows are written straight into the QImage, stepping by its bytesPerLine so
                // padding at row ends is respected.
                JSAMPROW row = bits + stride * d.info.output_scanline;
                jpeg_read_scanlines(&d.info, &row, 1);
            }
            jpeg_finish_decompress(&d.info);
        }))
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

QByteArray encode_jpeg(const QImage& image, int quality) {
    if (image.isNull()) return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const unsigned char* bits = rgb.constBits();
    const qsizetype stride = rgb.bytesPerLine();
    Encoder e;
    if (!guarded(e.err, [&] {
            jpeg_create_compress(&e.info);
            e.created = true;
            jpeg_mem_dest(&e.info, &e.buffer, &e.size);
            e.info.image_width = static_cast<JDIMENSION>(rgb.width());
            e.info.image_height = static_cast<JDIMENSION>(rgb.height());
            e.info.input_components = 3;
            e.info.in_color_space = JCS_RGB;
            jpeg_set_defaults(&e.info);
            // Quality is clamped to 1–100: 0 becomes 1 and 150 becomes 100.
            jpeg_set_quality(&e.info, quality < 1 ? 1 : (quality > 100 ? 100 : quality), TRUE);
            jpeg_start_compress(&e.info, TRUE);
            while (e.info.next_scanline < e.info.image_height) {
                // The const_cast is needed because libjpeg's row type is non-const; the encoder
                // only reads the rows.
                JSAMPROW row = const_cast<JSAMPROW>(bits + stride * e.info.next_scanline);
                jpeg_write_scanlines(&e.info, &row, 1);
            }
            jpeg_finish_compress(&e.info);
        }))
        return {};
    // The bytes are copied out of libjpeg's buffer, which Encoder's destructor then frees.
    return QByteArray(reinterpret_cast<const char*>(e.buffer), static_cast<qsizetype>(e.size));
}
