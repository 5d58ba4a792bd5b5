// Fonts, picture names and small motions that every screen shares.
#pragma once

#include <string>
#include <string_view>

#include "engine/motion/action.h"
#include "engine/nodes/message_box.h"
#include "engine/ports/graphics.h"
#include "engine/scene/context.h"

namespace tessaly {

constexpr Font arial(float size) { return {"arial", size}; }
constexpr Font arialBold(float size) { return {"Arial-BoldMT", size}; }
/// The bold face of the player's language.
constexpr Font headline(const Context& context, float size) {
  return context.language == Language::Chinese ? Font{"STHeitiTC-Medium", size} : arialBold(size);
}

/// The palette of the pictures, where the code paints.
inline constexpr Rgb kHouseInk{35, 38, 74};
inline constexpr Rgb kHouseMist{223, 226, 242};
inline constexpr Rgb kHouseBlue{30, 150, 255};

/// The widest that a line of text across the window may be: wider ones shrink to it, and keep clear of the edges.
inline constexpr float kLineRoom = kWidth - 40;

/// A message box in the game's card and lettering.
MessageLook messageLook(const Context& context);

/// "lose" gives "lose.png" or, in Chinese, "loseCN.png". `suffix` goes after both: "button_yesCN_P.png".
std::string localPicture(const Context& context, std::string_view stem, std::string_view suffix = {});

/// A number that has just changed swells and wobbles back.
ActionPtr labelPop();
/// Something drops onto the screen from far above and lands at its own size. Give it `kStampScale` first.
ActionPtr stampDown();
inline constexpr float kStampScale = 12;

}  // namespace tessaly
