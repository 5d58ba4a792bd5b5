// Text from outside the game is bytes until it has been checked.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

/// Well-formed UTF-8: no stray, overlong or cut-short sequence, no surrogate and nothing past U+10FFFF.
bool isUtf8(std::string_view text);

/// A byte that goes on the character that an earlier one began.
constexpr bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

/// The text with each byte that begins no well-formed character replaced by U+FFFD.
std::string repairedUtf8(std::string_view text);

}  // namespace tessaly
