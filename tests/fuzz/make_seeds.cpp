// Writes the fuzz corpus: every text seed as it is and enciphered, each behind its mode byte.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "model/cipher.h"
#include "platform/text.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_seeds OUT_DIR SEED.txt...\n");
        return 2;
    }
    const std::string out_dir = argv[1];
    for (int k = 2; k < argc; ++k) {
        std::ifstream in(argv[k], std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Seeds named *hand*.txt are hand drawings (kind 2).
        const char kind_bit = std::string(argv[k]).find("hand") != std::string::npos ? 1 : 0;
        const std::string plain = std::string(1, kind_bit) + text;
        const std::string sealed = std::string(1, char(kind_bit | 2)) + encipher(utf8_to_gb18030(text), kDefaultPassPhrase);
        // The same file with a forged length in its frame: far beyond the data, and one byte short.
        const std::string frame = utf8_to_gb18030(text);
        const DesKey key = des_key_from_phrase(kDefaultPassPhrase);
        auto forged = [&](std::uint32_t length) {
            std::string f(4, '\0');
            for (int b = 0; b < 4; ++b) f[static_cast<size_t>(b)] = static_cast<char>((length >> (8 * b)) & 0xFF);
            f += frame;
            f.resize((f.size() + 7) / 8 * 8, '\0');
            return std::string(1, char(kind_bit | 2)) + des_ecb(f, key, true);
        };
        const std::string too_long = forged(0xFFFFFFF0u);
        const std::string short_by_one = forged(frame.empty() ? 0 : static_cast<std::uint32_t>(frame.size() - 1));
        for (const auto& [suffix, bytes] : {std::pair{"plain", plain}, std::pair{"sealed", sealed},
                                            std::pair{"forged_long", too_long},
                                            std::pair{"forged_short", short_by_one}}) {
            std::ofstream out(out_dir + "/seed" + std::to_string(k) + "_" + suffix, std::ios::binary);
            out << bytes;
        }
    }
    return 0;
}
