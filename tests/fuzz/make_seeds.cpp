// Writes the fuzz corpus: every text seed as it is and enciphered, each behind its mode byte.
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
        for (const auto& [suffix, bytes] : {std::pair{"plain", plain}, std::pair{"sealed", sealed}}) {
            std::ofstream out(out_dir + "/seed" + std::to_string(k) + "_" + suffix, std::ios::binary);
            out << bytes;
        }
    }
    return 0;
}
