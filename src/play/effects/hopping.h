#pragma once

#include "play/frame/part.h"

namespace tessaly {

/// Again and again, the untapped tiles in a band of the window swell, shrink to nothing and spring up in another
/// column, each drawn on its own. On the way a tile can be neither tapped nor missed; it lands untapped.
class Hopping final : public Part {
 public:
  struct Rules {
    using Effect = Hopping;

    Seconds every = 1s;
    /// The band that a tile's lower edge must lie in: above `lowest`, at or below `highest`.
    float lowest;
    float highest;
  };

  Hopping(Context& context, PartHost& host, const Rules& rules) : Part(context, host), rules_(rules) {}

  void begin() override { every(rules_.every, &Hopping::Teleport); }
  /// Tiles on their way still land.
  void stop() override { unschedule(&Hopping::Teleport); }
  bool holds(const Node& tile) const override;

 private:
  void Teleport();
  void ResetX(ColorLayer& tile);

  Rules rules_;
};

}  // namespace tessaly
