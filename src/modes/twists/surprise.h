#pragma once

#include <vector>

#include "engine/nodes/sprite.h"
#include "play/families/stream_mode.h"

namespace tessaly {

/// Surprise: every tenth row is a row of four question marks, and the one that the player picks hides a prize.
class Mode22 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 protected:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override { return {.speed = {14, 0.004f}, .hitTolerance = {80, 80}}; }
  /// One mark of each bonus row hides a bomb.
  virtual bool hidesBomb() const { return false; }

 private:
  void onTileMade(ColorLayer& tile, int row) override;
  bool takeTouch(Vec2 at) override;
  Fate onTileLeft(ColorLayer& tile) override;
  void Win() override { showPoints({211, 85, 217}); }

  void payBonus(Sprite& mark, Vec2 at);
  void explode(Sprite& mark);
  void ScoreAni(Vec2 at, std::string_view picture);
  void addSurpriseParticle(const Sprite& mark);
  Vec2 onBoard(const Sprite& mark) const { return bonusTile_->position() + mark.position(); }

  ColorLayer* bonusTile_ = nullptr;
  std::vector<Sprite*> marks_;  ///< Of the bonus row, while none of them has been picked.
};

/// Surprise with a bomb under one of the marks, faster and with a cap.
class Mode22b final : public Mode22 {
 public:
  using Mode22::Mode22;

 private:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override { return {.speed = {20, 0.003f, 33}, .hitTolerance = {80, 80}}; }
  bool hidesBomb() const override { return true; }
};

}  // namespace tessaly
