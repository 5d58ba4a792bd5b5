#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// CatchMe, SINGLE: once a second the untapped tile in the band above the middle hops to another column.
class Mode21 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 protected:
  ModeTraits traits() const override;
  Parts parts() const override;
  StreamBoard::Rules boardRules() const override { return {.speed = {13, 0.001f}, .hitTolerance = {80, 80}}; }
  void Win() override { showPoints(kPanelColor, 2); }

  static constexpr Rgb kPanelColor{245, 126, 34};
};

/// CatchMe, DOUBLE: the band is two rows high, and a point is a diamond.
class Mode21b final : public Mode21 {
 public:
  using Mode21::Mode21;

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  void Win() override { showPoints(kPanelColor, 1); }
};

}  // namespace tessaly
