#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// HeartBeat: a stock of hearts in place of the one life. A tap wins one, a miss or a touch beside the tiles costs
/// five, and the run goes as far as the hearts last: eight metres a row.
class Mode19 final : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  static constexpr int kHeartsLost = 5;
  static constexpr int kMetresPerRow = 8;

  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override {
    return {.speed = {15, 0.003f}, .hitTolerance = {50, 50}, .gridDepth = 5};
  }
  void addReadouts() override;
  void Moved(ColorLayer& tile) override;
  void onEmptyTouch(Vec2 at) override;
  Fate onTileLeft(ColorLayer& tile) override;
  void onStep() override;
  void Win() override;

  void loseHearts();
  void showHearts();
  void pop(Vec2 at, std::string_view picture);

  int hearts_ = 15;
  int rowsPassed_ = 0;
  Label* heartsLabel_ = nullptr;
  Node* heartsPlate_ = nullptr;
};

}  // namespace tessaly
