/*
 * Converts between QImage and single-frame GIF bytes with giflib, using in-memory read and write
 * callbacks instead of files. Encoding first builds an exact palette from the picture's own
 * colours and falls back to median-cut quantisation, refined by per-entry means and a
 * nearest-entry pass. It then pads the palette to a power of two and writes the indices line by
 * line. Decoding loads the whole file and paints the first frame through its local or global
 * colour map.
 */
#include "platform/gif_image.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// giflib's write callback: appends the bytes to the QByteArray given to EGifOpen and reports all
// of them written.
int write_to_array(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

struct ReadState {
    const QByteArray* bytes;
    qsizetype at = 0;
};

// giflib's read callback: copies at most what remains after the cursor, so a truncated file gives
// a short read instead of reading past the end.
int read_from_array(GifFileType* gif, GifByteType* data, int length) {
    auto* s = static_cast<ReadState*>(gif->UserData);
    const int n = static_cast<int>(std::min<qsizetype>(length, s->bytes->size() - s->at));
    std::memcpy(data, s->bytes->constData() + s->at, static_cast<size_t>(n));
    s->at += n;
    return n;
}

// Exact palette when the picture has few enough colours; false otherwise.
bool exact_palette(const QImage& rgb, std::vector<GifColorType>& palette, std::vector<GifByteType>& indices) {
    std::unordered_map<QRgb, int> index_of;
    size_t i = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x, ++i) {
            // The alpha byte is masked off, so pixels that differ only in alpha share one entry.
            const QRgb c = line[x] & 0xFFFFFFu;
            auto [it, added] = index_of.try_emplace(c, static_cast<int>(palette.size()));
            if (added) {
                // A 257th distinct colour ends the exact path. The caller then quantises, which
                // resets the palette and rewrites every index.
                if (palette.size() == 256) return false;
                palette.push_back({static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                                   static_cast<GifByteType>(qBlue(c))});
            }
            indices[i] = static_cast<GifByteType>(it->second);
        }
    }
    return true;
}

// giflib's median cut works on five bits a channel; each entry then takes the mean of the
// picture's own colours mapped to it, so white stays white.
bool quantised_palette(const QImage& rgb, std::vector<GifColorType>& palette, std::vector<GifByteType>& indices) {
    const size_t n = indices.size();
    std::vector<GifByteType> r(n), g(n), b(n);
    size_t i = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x, ++i) {
            r[i] = static_cast<GifByteType>(qRed(line[x]));
            g[i] = static_cast<GifByteType>(qGreen(line[x]));
            b[i] = static_cast<GifByteType>(qBlue(line[x]));
        }
    }
    // Goes in as the largest palette wanted and comes back as the number of entries giflib used.
    int size = 256;
    palette.assign(256, GifColorType{0, 0, 0});
    if (GifQuantizeBuffer(static_cast<unsigned>(rgb.width()), static_cast<unsigned>(rgb.height()), &size, r.data(),
                          g.data(), b.data(), indices.data(), palette.data()) != GIF_OK)
        return false;
    // Per entry: red, green and blue sums and a pixel count, in 64-bit integers.
    std::vector<std::array<unsigned long long, 4>> sums(256, {0, 0, 0, 0});
    for (size_t k = 0; k < n; ++k) {
        auto& s = sums[indices[k]];
        s[0] += r[k];
        s[1] += g[k];
        s[2] += b[k];
        ++s[3];
    }
    // Rounded mean: adding half the count before dividing rounds to nearest. For example, reds 254
    // and 255 over a count of 2 give (509 + 1) / 2 = 255. Entries that no pixel uses keep giflib's
    // colour.
    for (size_t k = 0; k < 256; ++k)
        if (sums[k][3] > 0)
            palette[k] = {static_cast<GifByteType>((sums[k][0] + sums[k][3] / 2) / sums[k][3]),
                          static_cast<GifByteType>((sums[k][1] + sums[k][3] / 2) / sums[k][3]),
                          static_cast<GifByteType>((sums[k][2] + sums[k][3] / 2) / sums[k][3])};
    // Trimmed to the entries giflib reported, and at least one, so the search below skips unused
    // slots.
    palette.resize(static_cast<size_t>(std::max(size, 1)));
    // The median cut's boxes leave some colours with an entry far from them: each colour
    // takes its nearest entry instead (a colour's answer is kept, as drawings repeat colours).
    std::unordered_map<QRgb, GifByteType> nearest;
    for (size_t k = 0; k < n; ++k) {
        const QRgb c = qRgb(r[k], g[k], b[k]);
        // The first time a colour appears, every entry is compared by squared RGB distance and the
        // closest is stored; later pixels of that colour reuse it. Ties go to the lower entry,
        // because only a strictly smaller distance replaces the best.
        auto [it, added] = nearest.try_emplace(c, indices[k]);
        if (added) {
            long best = -1;
            for (size_t e = 0; e < palette.size(); ++e) {
                const long dr = long(r[k]) - palette[e].Red, dg = long(g[k]) - palette[e].Green,
                           db = long(b[k]) - palette[e].Blue;
                const long d = dr * dr + dg * dg + db * db;
                if (best < 0 || d < best) {
                    best = d;
                    it->second = static_cast<GifByteType>(e);
                }
            }
        }
        indices[k] = it->second;
    }
    return true;
}

}  // namespace

QByteArray encode_gif(const QImage& picture) {
    if (picture.isNull()) return {};
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    std::vector<GifByteType> indices(static_cast<size_t>(w) * static_cast<size_t>(h));
    std::vector<GifColorType> palette;
    if (!exact_palette(rgb, palette, indices) && !quantised_palette(rgb, palette, indices)) return {};
    // The colour table's size is a power of two, at least 2.
    int table = 2;
    while (table < static_cast<int>(palette.size())) table *= 2;
    // The extra entries are black and no index refers to them. For example, five colours give a
    // table of 8.
    palette.resize(static_cast<size_t>(table), GifColorType{0, 0, 0});
    ColorMapObject* map = GifMakeMapObject(table, palette.data());
    if (!map) return {};

    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, write_to_array, &error);
    bool ok = gif != nullptr;
    // The map's BitsPerPixel serves as the colour resolution, and the background is index 0.
    if (ok) ok = EGifPutScreenDesc(gif, w, h, map->BitsPerPixel, 0, map) == GIF_OK;
    // One non-interlaced image covers the whole screen, with no local map, so the global map
    // applies.
    if (ok) ok = EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y) ok = EGifPutLine(gif, indices.data() + static_cast<size_t>(y) * w, w) == GIF_OK;
    // Runs even after a failed step, so the encoder is always released. A failed close discards
    // the output.
    if (gif && EGifCloseFile(gif, &error) != GIF_OK) ok = false;
    GifFreeMapObject(map);
    return ok ? bytes : QByteArray();
}

QImage decode_gif(const QByteArray& bytes) {
    ReadState state{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&state, read_from_array, &error);
    if (!gif) return {};
    QImage out;
    // All frames are read into memory; only the first is drawn.
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
        const SavedImage& frame = gif->SavedImages[0];
        // A frame's own colour map takes precedence over the file's global one.
        const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& d = frame.ImageDesc;
        // A missing map, an empty frame or an interlaced frame leaves out null.
        if (map && d.Width > 0 && d.Height > 0 && !d.Interlace) {
            out = QImage(d.Width, d.Height, QImage::Format_RGB32);
            for (int y = 0; y < d.Height; ++y)
                for (int x = 0; x < d.Width; ++x) {
                    const int k = frame.RasterBits[static_cast<size_t>(y) * d.Width + x];
                    // An index beyond the map's colours paints black instead of reading past the
                    // table.
                    const GifColorType c = k < map->ColorCount ? map->Colors[k] : GifColorType{0, 0, 0};
                    out.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
                }
        }
    }
    // Releases the decoder whether or not reading succeeded.
    DGifCloseFile(gif, &error);
    return out;
}
