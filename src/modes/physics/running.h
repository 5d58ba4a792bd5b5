#pragma once

#include <array>
#include <vector>

#include "engine/nodes/sprite.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// Running: the player's tile runs in one of three lanes while red tiles come down them ever faster. A quick swipe
/// changes lane; every red tile that passes is a point, and one that meets the runner ends the run.
class Mode16 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  /// The red tiles carry these tags.
  enum class RedTile { Coming = 0, Passed = 1 };

 protected:
  ModeTraits traits() const override;
  void CreateTiles() override;

 private:
  void addRedTile(int lane, float y);
  void moveTo(int lane);
  void setMoveFlagTrue() { moveReady_ = true; }
  void AutoMoved();
  void Tick();
  void crash(ColorLayer& tile);
  void Win();

  ColorLayer* runner_ = nullptr;
  std::vector<ColorLayer*> tiles_;
  std::array<Sprite*, 2> verges_{};
  std::array<Sprite*, 2> arrows_{};
  std::optional<ScorePlate> scorePlate_;
  int score_ = 0;
  float speed_ = 15;
  bool moveReady_ = true;
  bool released_ = true;
};

}  // namespace tessaly
