#pragma once

#include "modes/physics/sweep.h"

namespace tessaly {

/// Sweep Mirror: Sweep, where the player's rows answer the target as its mirror image across the gap between them.
class Mode27b : public Mode27 {
 public:
  using Mode27::Mode27;

 protected:
  ModeTraits traits() const override;
  bool matches(const Rows& player, const Rows& target) const override {
    return Mode27::matches(player, {target[2], target[1], target[0]});
  }
  Rgba gridColor() const override { return kBlack; }
  float gridWidth() const override { return 1; }
  std::string_view matchHint() const override { return "helpFinger4_2"; }
};

}  // namespace tessaly
