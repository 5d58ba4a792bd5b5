#pragma once

#include <optional>

#include "engine/nodes/layer.h"
#include "play/frame/part.h"

namespace tessaly {

/// A sheet over the game, unseen at first. It reaches half a window past every edge, so that no quake uncovers a
/// corner.
class Veil : public ColorLayer {
 public:
  /// One that does not `overhang` covers the window and no more.
  Veil(Context& context, Rgb color, bool overhangs = true);

  /// For good, wherever in its cycle it is: a blink under way or to come shows it no more.
  void lift();
};

/// Night that falls again and again, and each time is torn open by lightning.
class Darkness final : public Part {
 public:
  struct Rules {
    using Effect = Darkness;

    Seconds period;
    Seconds first = 0s;  ///< From the start of the run to the first night.
    Seconds dusk = 1s;   ///< The fall of night.
    Seconds night = 0s;  ///< Fully dark, before the lightning.
    /// With it, a night opens with its lightning, and the next falls this long after it. Without, it opens at dusk.
    std::optional<Seconds> daylight;
    int z = 15;
    bool onBoard = false;    ///< Over the tiles but under the lines between the columns.
    bool liftsAtEnd = true;  ///< Otherwise a night under way runs its course.
    bool overhangs = true;   ///< Half a window past every edge; otherwise the window alone.
  };

  Darkness(Context& context, PartHost& host, const Rules& rules);

  void begin() override;
  void stop() override;

  const Veil& veil() const { return veil_; }

 private:
  void lightningStart();
  void lightingAni();
  void lightingAni2();
  void lightingAni3();
  void nightfall();

  Rules rules_;
  Veil& veil_;
};

}  // namespace tessaly
