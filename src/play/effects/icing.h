#pragma once

#include <functional>
#include <optional>

#include "engine/nodes/sprite.h"
#include "play/frame/part.h"

namespace tessaly {

/// Again and again, blocks of ice slam onto the untapped tiles above the lowest row, and jolt the game as they land.
/// A falling block holds its tile, which can be neither tapped nor missed; a landed one takes a tap to break.
class Icing final : public Part {
 public:
  struct Rules {
    using Effect = Icing;

    Seconds every = 3s;
    std::optional<Seconds> first;  ///< From the start of the run; one interval where it is not given.
    /// A touch breaks the ice, and the tile can then be tapped. Otherwise the game decides what a touch does.
    bool breakable = true;
    /// Dresses a block as it starts to fall.
    std::function<void(ColorLayer& tile, Sprite& block)> onStrike;
    std::function<void(ColorLayer& tile)> onFrozen;
  };

  Icing(Context& context, PartHost& host, Rules rules) : Part(context, host), rules_(std::move(rules)) {}

  void begin() override;
  void stop() override { stopRepeating(); }
  bool takeTouch(ColorLayer& tile) override;
  bool holds(const Node& tile) const override;

 private:
  void Freeze();
  void freeze(ColorLayer& tile);
  void shake();

  Rules rules_;
};

/// Bursts of splinters at `at`, above a result panel even.
void addSplinters(Node& view, Vec2 at, std::string_view file = "bombParticleIce.plist");

}  // namespace tessaly
