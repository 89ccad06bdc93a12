/*
 * Turns a pass phrase into a DES key and wraps data in a length-prefixed, zero-padded frame before
 * DES-ECB. decipher runs the reverse and accepts the result only if the length and padding fit.
 * md5_hex is a separate digest helper.
 */
#include "model/cipher.h"

#include <QCryptographicHash>
#include <nettle/des.h>

#include "platform/text.h"

namespace {

std::uint8_t reverse_bits(std::uint8_t b) {
    std::uint8_t r = 0;
    for (int k = 0; k < 8; ++k)
        if (b & (1u << k)) r |= static_cast<std::uint8_t>(0x80u >> k);
    return r;
}

// Size of the little-endian length prefix at the start of every frame.
constexpr size_t kLengthBytes = 4;
constexpr size_t kBlock = DES_BLOCK_SIZE;

// Rounds the prefix plus the data up to whole blocks; 10 data bytes give (4 + 10 + 7) / 8 * 8 =
// 16.
size_t frame_size(size_t data_size) { return (kLengthBytes + data_size + kBlock - 1) / kBlock * kBlock; }

}  // namespace

DesKey des_key_from_bytes(const std::string& bytes) {
    DesKey key{};
    // Byte k is XORed into key byte k % 8, so phrases longer than eight bytes fold onto the same
    // key.
    for (size_t k = 0; k < bytes.size(); ++k) key[k % key.size()] ^= static_cast<std::uint8_t>(bytes[k]);
    for (std::uint8_t& b : key) b = reverse_bits(b);
    return key;
}

DesKey des_key_from_phrase(const std::string& phrase) { return des_key_from_bytes(utf8_to_gb18030(phrase)); }

std::string des_ecb(const std::string& blocks, const DesKey& key, bool encrypt) {
    // Returns empty on a partial block; encipher and decipher only ever pass whole blocks.
    if (blocks.size() % kBlock != 0) return {};
    des_ctx ctx;
    // Weak keys are refused by nettle's return value only; the schedule is set either way,
    // and a pass phrase may fold into one.
    des_set_key(&ctx, key.data());
    std::string out(blocks.size(), '\0');
    auto* dst = reinterpret_cast<std::uint8_t*>(out.data());
    const auto* src = reinterpret_cast<const std::uint8_t*>(blocks.data());
    if (encrypt) des_encrypt(&ctx, blocks.size(), dst, src);
    else des_decrypt(&ctx, blocks.size(), dst, src);
    return out;
}

std::string encipher(const std::string& bytes, const std::string& phrase) {
    std::string frame(frame_size(bytes.size()), '\0');
    const auto n = static_cast<std::uint32_t>(bytes.size());
    for (size_t k = 0; k < kLengthBytes; ++k) frame[k] = static_cast<char>((n >> (8 * k)) & 0xFF);
    frame.replace(kLengthBytes, bytes.size(), bytes);
    return des_ecb(frame, des_key_from_phrase(phrase), true);
}

bool decipher(const std::string& bytes, const std::string& phrase, std::string& out) {
    // An empty input has no length field to read, so it is refused before the frame is indexed.
    if (bytes.empty() || bytes.size() % kBlock != 0) return false;
    const std::string frame = des_ecb(bytes, des_key_from_phrase(phrase), false);
    std::uint64_t n = 0;
    for (size_t k = 0; k < kLengthBytes; ++k) n |= std::uint64_t(static_cast<std::uint8_t>(frame[k])) << (8 * k);
    // A wrong key or damaged bytes almost always give a length that does not fit the frame
    // exactly, or padding that is not zero.
    if (n > frame.size() - kLengthBytes || frame_size(static_cast<size_t>(n)) != frame.size()) return false;
    // Every byte after the data must be zero padding.
    for (size_t k = kLengthBytes + static_cast<size_t>(n); k < frame.size(); ++k)
        if (frame[k] != '\0') return false;
    out = frame.substr(kLengthBytes, static_cast<size_t>(n));
    return true;
}

std::string md5_hex(const std::string& bytes) {
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), QCryptographicHash::Md5);
    return digest.toHex().toStdString();
}
