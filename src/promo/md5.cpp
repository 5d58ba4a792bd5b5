/*
 * Hashes a whole message held in memory. MD5 pads a copy to full 64-byte blocks, md5Transform
 * folds the blocks one after the other into a state of four words, and that state is written out
 * in hexadecimal. Words are read and written with their lowest byte first, whatever the byte order
 * of the machine.
 */
#include "promo/md5.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace tessaly {
namespace {

using State = std::array<std::uint32_t, 4>;

constexpr State kInitialState{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
constexpr std::size_t kBlockBytes = 64;
constexpr std::size_t kLengthBytes = 8;

/// Sixteen steps, which visit the block's words from `firstWord` in strides.
struct Round {
  std::uint32_t (*mix)(std::uint32_t b, std::uint32_t c, std::uint32_t d);
  std::size_t firstWord;
  std::size_t stride;
  std::array<int, 4> shifts;
};

// The strides are odd, so each round visits all sixteen words once. The second, from 1 in strides
// of 5, takes words 1, 6, 11, 0 and so on.
constexpr auto kRounds = std::to_array<Round>({
    {[](auto b, auto c, auto d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](auto b, auto c, auto d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](auto b, auto c, auto d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](auto b, auto c, auto d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
});

/// The standard defines the constant of step 1 to 64 as the first 32 bits of its sine.
std::uint32_t sineConstant(int step) { return static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step)), 32)); }

// The bytes 01 02 03 04 give 0x04030201: each one enters at the bottom and is rotated to the top,
// pushing the earlier ones down. Without the cast, a char above 0x7f could be negative and set the
// upper bits too.
std::uint32_t wordAt(std::string_view block, std::size_t index) {
  std::uint32_t word = 0;
  for (const char byte : block.substr(4 * index, 4)) word = std::rotr(word | static_cast<std::uint8_t>(byte), 8);
  return word;
}

void appendLittleEndian(std::string& bytes, std::uint64_t value, std::size_t count) {
  for (; count > 0; --count, value >>= 8) bytes += static_cast<char>(value);
}

State md5Transform(const State& state, std::string_view block) {
  auto [a, b, c, d] = state;
  int step = 0;
  for (const Round& round : kRounds) {
    for (std::size_t i = 0; i < 16; ++i) {
      const std::uint32_t word = wordAt(block, (round.firstWord + i * round.stride) % 16);
      // The step is counted up before use, so the sine is taken of 1 to 64 and never of 0.
      const std::uint32_t sum = a + round.mix(b, c, d) + word + sineConstant(++step);
      a = d;
      d = c;
      c = b;
      // Here b still holds its old value, which c has just copied, so the rotated sum is added to
      // that.
      b += std::rotl(sum, round.shifts[i % 4]);
    }
  }
  return {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

std::string bin2hex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

}  // namespace

// The marker byte and the length are added even to an empty message. With 55 bytes they just fill
// one block; with 56 they no longer fit, and zeros pad the message to two.
std::string MD5(std::string_view message) {
  std::string padded = std::string(message) + '\x80';
  while ((padded.size() + kLengthBytes) % kBlockBytes != 0) padded += '\0';
  // The length is that of the message in bits, not of the padded copy.
  appendLittleEndian(padded, std::uint64_t{8} * message.size(), kLengthBytes);

  State state = kInitialState;
  for (std::string_view rest = padded; !rest.empty(); rest.remove_prefix(kBlockBytes)) {
    state = md5Transform(state, rest.substr(0, kBlockBytes));
  }

  std::string digest;
  for (const std::uint32_t word : state) appendLittleEndian(digest, word, sizeof word);
  return bin2hex(digest);
}

}  // namespace tessaly
