// Grey JPEG files of any size in a kilobyte or so, for tests of what a picture's header may claim.
#pragma once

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

/// `beforeTables` follows the start of the image. The data is zeros, which the decoder spreads over any size.
inline std::string grey(int width, int height, const std::string& beforeTables = "") {
  return "\xFF\xD8"s + beforeTables + segment('\xDB', '\0' + std::string(64, 1)) + frame(width, height) +
         segment('\xDA', "\x01\x01\0\0\x3F\0"s) + std::string(1024, '\0') + "\xFF\xD9";
}

/// 20000 pixels square, which would take gigabytes. A fill byte 0xFF follows the start; a reader that takes it for
/// the first byte of a marker reads the comment's marker as a length of 0xFEFF, and lands in the comment on the
/// header of a 16 × 16 frame.
inline std::string bomb() {
  constexpr std::size_t kCommentStart = 7;
  constexpr std::size_t kLanding = 6 + 0xFEFF - 2;
  std::string comment(0xFFFD, '\0');
  comment.replace(kLanding - kCommentStart, frame(16, 16).size(), frame(16, 16));
  return grey(20000, 20000, "\xFF"s + segment('\xFE', comment));
}

}  // namespace tessaly::jpeg
