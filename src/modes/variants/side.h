#pragma once

#include "engine/scene/director.h"
#include "play/families/stream_mode.h"

namespace tessaly {

/// Side: the stream runs sideways, in from the right or, turned over, from the left, as the coin of its entrance has
/// fallen. The first run of a version comes from the right, under its help.
class Mode18 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 protected:
  static constexpr Rgb kPanelColor{209, 50, 185};

  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override;
  void Win() override { showPoints(kPanelColor); }
};

/// Side's turning copy: sideways, and turning over every five seconds from the first tap. No menu leads to it.
class Mode18c final : public Mode18 {
 public:
  using Mode18::Mode18;

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  StreamBoard::Rules boardRules() const override;
  void Win() override;
};

/// Whoever opens Side flips its coin for the side, stored as "isRight"; it moves in from that side, or fades in when
/// it is played again.
Transition sideEntrance(Context& context, Transition asked);

}  // namespace tessaly
