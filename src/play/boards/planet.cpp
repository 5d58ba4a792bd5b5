/*
 * Runs a ball round a planet by turning the node that holds it, and takes the blocks through
 * resting, armed, moving and raised. drawBatch arms slots, orbit raises armed blocks as the ball
 * nears them, and knockBack sends a raised one home. The last call in a block's action settles its
 * state, so states and sprites change together. blockAtBall and takeCoin bring corners through the
 * screen into the planet's units, which counts in the turn of the holder.
 */
#include "play/boards/planet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

// The pictures' sizes decide the orbit: the ball runs just outside the planet, where a raised block stands.
constexpr float kPlanetSize = 380;
constexpr float kBallSize = 80;
constexpr float kBallScale = 0.95f;
// 190 + 0.95 * 80 / 2 = 228, next to the 230 at which raised blocks are placed.
constexpr float kOrbit = kPlanetSize / 2 + kBallScale * kBallSize / 2;

// Degrees run clockwise from the top, hence the sine for x: 90 gives (radius, 0).
Vec2 onCircle(float radius, float degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {static_cast<float>(radius * std::sin(radians)), static_cast<float>(radius * std::cos(radians))};
}

}  // namespace

Planet::Planet(Context& context, const Rules& rules, int ball)
    : Node(context),
      rules_(rules),
      planet_(add<Sprite>({}, "superBigBall.png")),
      holder_(add<Node>({.z = 1})),
      ball_(holder_.add<VelocitySprite>({.at = Vec2{0, kOrbit}, .z = 1, .scale = kBallScale},
                                        PictureName{"sBall_" + std::to_string(ball) + ".png", "Swings.plist"})),
      scoreLabel_(add<Label>({.z = 10, .opacity = 100}, "0", arialBold(200))) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const float angle = 15.0f * static_cast<float>(slot);
    Block& block = blocks_[static_cast<std::size_t>(slot)];
    block = {.sprite = nullptr,
             .slotAngle = angle,
             .restPos = onCircle(150, angle),
             .raisedPos = onCircle(230, angle),
             .knockPos = onCircle(310, angle),
             .coinPos = onCircle(250, angle)};
    block.sprite = &add<Sprite>({.at = block.restPos, .rotation = angle}, "box65.png");
  }
}

void Planet::orbit(float angle) {
  holder_.setRotation(angle);
  // Whole degrees within the round. The block at 105° stays in while this is 15, where the
  // difference is exactly 90, and rises from 16 on.
  const int ballAngle = static_cast<int>(angle) % 360;
  for (Block& block : blocks_) {
    if (block.state != BlockState::Armed || block.slotAngle - static_cast<float>(ballAngle) >= 90) continue;
    // Leaving Armed at once keeps the next call from starting the same rise again.
    block.state = BlockState::Moving;
    block.sprite->run(sequence(moveTo(0.05s, block.raisedPos), call([&block] { block.state = BlockState::Raised; })));
  }
}

void Planet::drawBatch() {
  // The first batch has 3, the second and third 4, the fourth 5.
  if (drawCount_++ % 2 == 1) armCount_ = std::min(armCount_ + 1, kMostArmed);
  reseedFromClock(context());

  // There are seventeen slots to arm: a batch of eighteen arms them all.
  constexpr int kArmable = kSlots - kFirstArmableSlot;
  // The loop below wants distinct slots, so a count above the number of armable ones would never
  // be reached.
  const int count = std::min(armCount_, kArmable);
  std::vector<int> picks;
  while (std::ssize(picks) < count) {
    const int slot = rules_.slotDraw == SlotDraw::Scaled ? random().getRandomNumber(kFirstArmableSlot, kSlots)
                                                         : kFirstArmableSlot + random().next() % kArmable;
    if (std::ranges::find(picks, slot) != picks.end()) continue;
    picks.push_back(slot);
    blocks_[static_cast<std::size_t>(slot)].state = BlockState::Armed;
  }
  if (!rules_.laysCoins) return;

  const int coins = armCount_ <= 5 ? 1 : armCount_ <= 10 ? 2 : 3;
  std::vector<Block*> armed;
  for (Block& block : blocks_) {
    if (block.state == BlockState::Armed) armed.push_back(&block);
  }
  std::vector<int> chosen;
  // Three different entries are drawn even for a single coin, so at least three blocks must be
  // armed. armCount_ starts at 3 and never falls, which sees to that.
  while (chosen.size() < 3) {
    const int entry = random().getRandomNumber(0, static_cast<int>(armed.size()));
    if (std::ranges::find(chosen, entry) == chosen.end()) chosen.push_back(entry);
  }
  for (int coin = 0; coin < coins; ++coin) {
    Block& block = *armed[static_cast<std::size_t>(chosen[static_cast<std::size_t>(coin)])];
    // Back at rest, the block under the coin does not rise, and blockAtBall passes over it.
    block.state = BlockState::Resting;
    addCoin(block);
  }
}

void Planet::addCoin(const Block& block) {
  Sprite& coin =
      add<Sprite>({.at = block.raisedPos, .scale = 0.9f, .rotation = block.slotAngle, .opacity = 0}, "coin.png");
  coin.run(fadeIn(0.5s));
  coin.run(forever(sequence(moveTo(0.5s, block.coinPos), moveTo(0.5s, block.raisedPos))));
  coins_.push_back(&coin);
}

bool Planet::knockBack(std::function<void()> scored) {
  const auto raised = std::ranges::find(blocks_, BlockState::Raised, &Block::state);
  if (raised == blocks_.end()) return false;
  Block& block = *raised;
  // A tap during the flight now finds the next raised block instead. For blockAtBall this one
  // still counts until it is in.
  block.state = BlockState::Moving;
  block.sprite->run(sequence(moveTo(0.5s, block.knockPos, kSineOut), moveTo(0.5s, block.restPos, kSineIn),
                             call([&block, scored = std::move(scored)] {
                               block.state = BlockState::Resting;
                               scored();
                             })));
  return true;
}

Planet::Block* Planet::blockAtBall() {
  const Vec2 ball = cornerOf(ball_);
  for (Block& block : blocks_) {
    if (block.state != BlockState::Resting && (cornerOf(*block.sprite) - ball).length() < kBlockReach) return &block;
  }
  return nullptr;
}

std::optional<Vec2> Planet::takeCoin() {
  const Vec2 ball = cornerOf(ball_);
  for (auto coin = coins_.begin(); coin != coins_.end(); ++coin) {
    if ((cornerOf(**coin) - ball).length() >= kCoinReach) continue;
    // Read while the coin is still in the scene, because the way to the screen leads through its
    // parents.
    const Vec2 at = (*coin)->toScreen()({0, 0});
    (*coin)->remove();
    coins_.erase(coin);
    return at;
  }
  return std::nullopt;
}

void Planet::tint(Rgb color) {
  planet_.run(tintTo(0.5s, color));
  for (const Block& block : blocks_) block.sprite->run(tintTo(0.5s, color));
}

void Planet::freeze() {
  // The closing calls stop as well: a block caught on its way stays Moving, and a `scored` still
  // waiting does not come.
  for (const Block& block : blocks_) block.sprite->stopAllActions();
}

}  // namespace tessaly
