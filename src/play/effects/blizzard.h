#pragma once

#include "engine/nodes/particles.h"
#include "play/frame/part.h"

namespace tessaly {

/// Snow that drives across the whole game from the moment it is built, over everything, the panel too.
class Blizzard final : public Part {
 public:
  struct Rules {
    using Effect = Blizzard;
  };

  Blizzard(Context& context, PartHost& host, const Rules& /*rules*/) : Part(context, host) {
    host.view().add<Particles>({.at = kWindow.at({0.6f, 1.3f}), .z = 9999}, "strom_s.plist");
  }
};

}  // namespace tessaly
