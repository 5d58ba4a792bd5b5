// A ball that circles a planet, and the blocks that pop out of the planet in its way.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/nodes/label.h"
#include "play/boards/velocity_sprite.h"

namespace tessaly {

/// The planet, its ball and its 24 blocks, one every 15°, in the planet's own units: a planet that is scaled or turned
/// plays the same game, as its player sees it. Batches of blocks are armed; an armed block rises as the ball comes near
/// and stays out until a tap knocks it back in. The ball runs clockwise from the top, at the angle it is given.
class Planet final : public Node {
 public:
  static constexpr int kSlots = 24;
  /// Blocks ahead of the ball from 105° round to 345°; the first seven slots are never armed.
  static constexpr int kFirstArmableSlot = 7;
  static constexpr int kMostArmed = 18;
  /// Between the ball's lower left corner and a block's, or a coin's.
  static constexpr float kBlockReach = 60;
  static constexpr float kCoinReach = 30;

  enum class BlockState { Resting = -1, Armed = 0, Moving = -2, Raised = 1 };

  struct Block {
    Sprite* sprite;
    float slotAngle;
    Vec2 restPos, raisedPos, knockPos, coinPos;
    BlockState state = BlockState::Resting;
  };

  /// How a batch turns a draw of the generator into an armable slot: scaled down from the draw's whole range, or the
  /// remainder of the draw by the number of armable slots.
  enum class SlotDraw { Scaled, Remainder };

  struct Rules {
    bool laysCoins = true;
    SlotDraw slotDraw = SlotDraw::Scaled;
  };

  /// `ball` is one of the four small balls of the sheet.
  Planet(Context& context, const Rules& rules, int ball);

  /// The ball's angle, which grows without bound. Armed blocks that the ball is less than 90° before, or has passed
  /// in this round, rise.
  void orbit(float angle);
  /// Arms the next batch, of three blocks and one more every other batch, and lays coins in the place of a few.
  void drawBatch();
  /// The block that is out and has the lowest slot goes back in, and `scored` comes when it is in.
  bool knockBack(std::function<void()> scored);
  /// A block that is not resting is within reach of the ball.
  Block* blockAtBall();
  /// Takes the first coin within reach of the ball, and gives where it was on screen.
  std::optional<Vec2> takeCoin();
  void tint(Rgb color);
  /// Stops every block where it is.
  void freeze();
  void showScore(int score) { scoreLabel_.setText(std::to_string(score)); }

  VelocitySprite& ball() { return ball_; }
  const std::array<Block, kSlots>& blocks() const { return blocks_; }
  int armCount() const { return armCount_; }

 private:
  Vec2 cornerOf(const Node& node) const { return toLocal(node.toScreen()({0, 0})); }
  void addCoin(const Block& block);

  Rules rules_;
  Sprite& planet_;
  Node& holder_;
  VelocitySprite& ball_;
  Label& scoreLabel_;
  std::array<Block, kSlots> blocks_{};
  std::vector<Sprite*> coins_;
  int armCount_ = 3;
  int drawCount_ = 0;
};

}  // namespace tessaly
