/*
 * Stores a fresh coin flip under "isRight" and returns the matching sideways transition, whatever
 * transition was asked for.
 */
#include "modes/variants/side_entrance.h"

#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "services/navigation.h"

namespace tessaly {

Transition sideEntrance(Context& context, Transition /*asked*/) {
  const bool isRight = context.random.getRandomNumber(0, 2) == 0;
  context.settings.set("isRight", isRight);
  return isRight ? kFromRight : kFromLeft;
}

}  // namespace tessaly
