#pragma once

#include <optional>

#include "play/frame/part.h"

namespace tessaly {

/// Jolts the whole game again and again.
class Quake final : public Part {
 public:
  struct Rules {
    using Effect = Quake;

    float strength;
    Seconds every;
    std::optional<Seconds> first;  ///< From the start of the run; one interval where it is not given.
    bool shuffles = false;         ///< The tiles in view land in other columns, in the middle of each jolt.
  };

  Quake(Context& context, PartHost& host, const Rules& rules) : Part(context, host), rules_(rules) {}

  void begin() override;
  /// A jolt that is under way finishes, with its aftershock.
  void stop() override { stopRepeating(); }

 private:
  void Earthquake();
  void tileMoveX();

  Rules rules_;
};

/// Throws every tile in view into a column drawn at random, and lets it land there.
void shuffleTiles(TileField& field);

}  // namespace tessaly
