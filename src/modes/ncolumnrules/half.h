#pragma once

#include "play/families/stream_mode.h"
#include "play/frame/finger_hints.h"

namespace tessaly {

/// Half: the stream runs in the left half of the screen, and is played on the right half, which stands for it
/// shifted across or, in MIRROR, mirrored.
class Mode47 final : public StreamMode {
 public:
  using StreamMode::StreamMode;

  bool onTouchBegan(const Touch& touch) override;

 private:
  struct Variant {
    int columns;
    bool isMirror;
    Text caption;
    std::string_view counter;
  };
  static const Variant& variantOf(const SubModeChoice& subMode);

  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override;
  void CreateTiles() override;
  Vec2 pointOnBoard(Vec2 onScreen) const override;
  void onEmptyTouch(Vec2 at) override;
  void onRunStarted() override { fingers_.fadeAway(); }
  void Win() override { showPoints({65, 191, 199}); }

  /// The left edge of the pad's column that stands for the board's column at `x`.
  float padX(float x) const;

  const SubModeChoice subMode_{settings(), "modeNumHalf", 1};
  const Variant& variant_ = variantOf(subMode_);
  FingerHints fingers_;
};

}  // namespace tessaly
