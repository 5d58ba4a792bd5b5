/*
 * Seeds `random` from the clock and leaves `twister` as it was.
 */
#include "engine/scene/context.h"

#include "engine/core/random.h"
#include "engine/ports/clock.h"

namespace tessaly {

void reseedFromClock(Context& context) {
  context.random.reseed(static_cast<std::uint64_t>(context.clock.secondsSince1970()));
}

}  // namespace tessaly
