#pragma once

#include <optional>

#include "play/frame/part.h"

namespace tessaly {

/// Swings the whole game half round about the middle of the window, again and again. The score's readout ends every
/// turn upright and where it was on screen, and the panel finds the game upright.
class Turning final : public Part {
 public:
  struct Rules {
    using Effect = Turning;

    Seconds every;
    std::optional<Seconds> first;  ///< From the start of the run; one interval where it is not given.
    Seconds turn = 0.3s;
    /// A turn that starts at 360° starts from 0°, so that the angle stays within one round. Without it the angle
    /// counts every turn, and only where it stands in the round shows.
    bool withinOneRound = true;
  };

  Turning(Context& context, PartHost& host, const Rules& rules) : Part(context, host), rules_(rules) {}

  void begin() override;
  /// A turn that is under way finishes.
  void stop() override { stopRepeating(); }
  void beforePanel() override;

 private:
  void Turn();

  Rules rules_;
};

}  // namespace tessaly
