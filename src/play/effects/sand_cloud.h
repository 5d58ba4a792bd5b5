#pragma once

#include "engine/nodes/sprite.h"
#include "play/frame/part.h"

namespace tessaly {

/// A cloud of sand that sweeps down over the tiles and back up out of sight, again and again, from a second after the
/// run starts. Touches pass it by. It is gone when the run ends.
class SandCloud final : public Part {
 public:
  struct Rules {
    using Effect = SandCloud;

    float speed = 10;
    int z = 7;
  };

  SandCloud(Context& context, PartHost& host, const Rules& rules);

  void begin() override {
    after(1s, [this] { everyTick(&SandCloud::cloudMoving); });
  }
  void stop() override;

 private:
  void cloudMoving();

  Sprite& cloud_;
  float speed_;
  float top_;  ///< Where it waits, out of sight.
};

}  // namespace tessaly
