#pragma once

#include "engine/nodes/layer.h"

namespace tessaly {

/// A sheet over the game, unseen at first. It reaches half a window past every edge, so that no quake uncovers a
/// corner.
class Veil : public ColorLayer {
 public:
  Veil(Context& context, Rgb color);

  /// For good, wherever in its cycle it is.
  void lift();
};

/// Night that falls again and again, and each time is torn open by lightning.
class Darkness final : public Veil {
 public:
  struct Cycle {
    Seconds period;
    Seconds daylight;  ///< From the end of the lightning until dusk.
    Seconds dusk;
  };

  Darkness(Context& context, const Cycle& cycle) : Veil(context, kBlack), cycle_(cycle) {}

  void start();

 private:
  void lightingAni();
  void lightingAni2();
  void lightingAni3();

  Cycle cycle_;
};

}  // namespace tessaly
