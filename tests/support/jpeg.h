// Grey JPEG files of any size, for tests of what a picture's header may claim and of what its data hold.
#pragma once

#include <optional>
#include <string>

namespace tessaly::jpeg {

using namespace std::literals;

inline std::string bigEndian(std::size_t number) {
  return {static_cast<char>(number >> 8 & 0xFF), static_cast<char>(number & 0xFF)};
}

inline std::string segment(char marker, const std::string& payload) {
  return "\xFF"s + marker + bigEndian(payload.size() + 2) + payload;
}

/// The header of a frame with one channel.
inline std::string frame(int width, int height) {
  return segment('\xC0', "\x08"s + bigEndian(height) + bigEndian(width) + "\x01\x01\x11\x00"s);
}

/// The data of a flat grey picture of `blocks` blocks of 8 × 8, in the decoder's usual tables: each block is the code
/// of no change of its brightness, two bits, and of its end, four, so that four blocks take three bytes.
inline std::string flatBlocks(std::size_t blocks) {
  std::string data((blocks * 6 + 7) / 8, '\0');
  for (std::size_t block = 0; block < blocks; ++block) {
    for (const std::size_t bit : {2, 4}) {  // 00 1010
      const std::size_t at = block * 6 + bit;
      data[at / 8] = static_cast<char>(data[at / 8] | 0x80 >> at % 8);
    }
  }
  return data;
}

/// `beforeTables` follows the start of the image. The data is that of a whole picture, unless given.
inline std::string grey(int width, int height, const std::string& beforeTables = "",
                        std::optional<std::string> data = std::nullopt) {
  const auto blocks = static_cast<std::size_t>((width + 7) / 8) * static_cast<std::size_t>((height + 7) / 8);
  return "\xFF\xD8"s + beforeTables + segment('\xDB', '\0' + std::string(64, 1)) + frame(width, height) +
         segment('\xDA', "\x01\x01\0\0\x3F\0"s) + data.value_or(flatBlocks(blocks)) + "\xFF\xD9";
}

/// 20000 pixels square, which would take gigabytes. A fill byte 0xFF follows the start; a reader that takes it for
/// the first byte of a marker reads the comment's marker as a length of 0xFEFF, and lands in the comment on the
/// header of a 16 × 16 frame.
inline std::string bomb() {
  constexpr std::size_t kCommentStart = 7;
  constexpr std::size_t kLanding = 6 + 0xFEFF - 2;
  std::string comment(0xFFFD, '\0');
  comment.replace(kLanding - kCommentStart, frame(16, 16).size(), frame(16, 16));
  return grey(20000, 20000, "\xFF"s + segment('\xFE', comment), std::string(1024, '\0'));
}

}  // namespace tessaly::jpeg
