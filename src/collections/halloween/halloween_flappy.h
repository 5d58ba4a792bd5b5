#pragma once

#include "collections/halloween/halloween_frame.h"
#include "modes/flyjump/flappy.h"

namespace tessaly {

/// Halloween Flappy: Flappy between black pillars under a clear night sky; a pillar passed fades away in a flutter of
/// bats.
class HMode3 final : public Mode17 {
 public:
  using Mode17::Mode17;

 private:
  ModeTraits traits() const override;
  Dress dress() const override { return halloweenDress(tiles_, PanelBackdrop::OnBoth); }
  // The subsoil lets the night show through.
  Scenery scenery() const override { return {.cloudOpacity = std::nullopt, .subsoilOpacity = 120}; }
  void passPillar(Node& pillar) override;
  void onPoint(const Node& pillar) override;

  HalloweenTiles tiles_{*this};
};

}  // namespace tessaly
