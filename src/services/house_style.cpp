/*
 * Builds the names, colours and motions that screens share, choosing by language where pictures or
 * fonts differ.
 */
#include "services/house_style.h"

#include <fmt/core.h>

#include "engine/scene/actions.h"

namespace tessaly {

std::string localPicture(const Context& context, std::string_view stem, std::string_view suffix) {
  return fmt::format("{}{}{}.png", stem, Text{"", "CN"}.in(context.language), suffix);
}

MessageLook messageLook(const Context& context) {
  return {.card = kWhite,
          .edge = kHouseMist,
          .ink = kHouseInk,
          .button = kHouseBlue,
          .buttonInk = kWhite,
          .titleFont = headline(context, 38),
          .textFont = arial(30),
          .buttonFont = headline(context, 38),
          .cornerRadius = 36};
}

// It takes 0.4 seconds in all. The scales are absolute and end at 1, so a label that had another
// scale loses it.
ActionPtr labelPop() {
  return sequence(scaleTo(0.05s, 1.8f), scaleTo(0.15s, 0.8f), scaleTo(0.05s, 1.2f), scaleTo(0.05s, 0.9f),
                  scaleTo(0.05s, 1.05f), scaleTo(0.05s, 1.0f));
}

// The first step stops at 1.2, and the second settles to 1.0.
ActionPtr stampDown() { return sequence(scaleTo(0.15s, 1.2f, easeIn(2)), scaleTo(0.1s, 1.0f)); }

}  // namespace tessaly
