/*
 * Builds a column of rows inside one world layer and keeps it endless by replacing a row that has
 * sunk below the window with a new one on top. Rows, cars and hopper all hang on that layer, so a
 * hop moves the hopper one way and the layer the other. Touches start the hops and change the
 * score, while the tick carAutoMoved drives the cars, finds the hit and recycles rows. CreateTiles
 * must make the layer and the hopper before the first row and tick. A hit goes through crash,
 * which stops the tick and leads to Win.
 */
#include "modes/physics/crossy.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/scene/actions.h"
#include "play/frame/camera_shock.h"

namespace tessaly {
namespace {

constexpr Rgba kGrassColor1{189, 244, 102, 255};
constexpr Rgba kGrassColor2{181, 236, 94, 255};
constexpr Rgba kRoadColor{82, 88, 101, 255};
constexpr Rgba kLaneMarkColor{124, 133, 152, 255};
constexpr Size kLaneMark{kWidth / 6, 10};
constexpr std::array kPanelStripes{Rgb{164, 230, 82}, Rgb{153, 219, 74}};

constexpr float kHopperScale = 0.7f;
constexpr int kHopperDepth = 8;
constexpr int kRowDepth = 1;
// Cars lie above the hopper's depth of 8, so a car that hits it is drawn over it.
constexpr int kRightwardDepth = 222;
constexpr int kLeftwardDepth = 333;

/// Each kind of car, drawn from nine: its share of them and its speed against the base.
struct CarKind {
  int tag;
  double speedFactor;
};
constexpr auto kCarKinds = std::to_array<CarKind>({{9991, 1}, {9992, 1.2}, {9993, 1.6}, {9994, 2}, {9995, 0.8}});
// Indexes into kCarKinds: kinds 0, 1, 2 and 4 take two places each and kind 3 one, so the fastest
// car is the rarest.
constexpr std::array kCarOfDraw{0, 0, 1, 1, 2, 2, 3, 4, 4};

}  // namespace

ModeTraits Mode50::traits() const {
  return {
      .title = {"Crossy Mode", "过马路模式"},
      .playCounter = "crossy",
      .best = Record::highestScore(subMode.key("bestNumMode50")),
      .help = Help{.beginnerKey = subMode.key("beginnerMode50"),
                   .title = {"Cross the Road!", "不要被车撞到噢!"},
                   .hint = {"Watch out for the cars.", "红灯停，绿灯行，黄灯停下等一等:)"},
                   .hintSize = 34},
      .thanks = Thanks{.key = "isThanksMode50", .size = {33, 36}},
      .exits = {.returnPage = MenuPage::Third, .retry = Exits::kInstantRetry},
      .takesSwipes = true,
  };
}

void Mode50::CreateTiles() {
  worldLayer_ = &add<Layer>({});
  hopper_ = &worldLayer_->add<SmallBall>({.z = kHopperDepth, .anchor = Vec2{0.5f, 0}, .scale = kHopperScale});
  // The anchor is at the hopper's foot, so half its scaled height is taken off to centre it on the
  // sixth row, at 440 with rows of 80. The seven forced grass rows keep cars off that row and the
  // one ahead.
  hopper_->setPosition({kWidth / 2, 5.5f * rowHeight - kHopperScale / 2 * hopper_->height()});
  for (int row = 0; row < 7; ++row) CreateRoads(true);
  for (int row = 0; row < 15; ++row) CreateRoads(false);
  scorePlate_.emplace(*this);
  everyTick(&Mode50::carAutoMoved);
}

void Mode50::CreateRoads(bool forceGrass) {
  const ColorLayer* last = rows_.empty() ? nullptr : rows_.back();
  // Reads the row below the new one; this holds until rows_ grows at the end of the method. A
  // third grass row finds GrassAfterGrass below it and becomes Grass again, so the two greens
  // alternate however long the meadow is.
  const auto isLast = [last](Row kind) { return last && last->tag() == static_cast<int>(kind); };
  const bool isGrass = forceGrass || random().getRandomNumber(0, 4) == 0;
  const bool isSecondGrass = isGrass && isLast(Row::Grass);
  const Row kind = !isGrass ? Row::Road : isSecondGrass ? Row::GrassAfterGrass : Row::Grass;
  const Rgba color = !isGrass ? kRoadColor : isSecondGrass ? kGrassColor2 : kGrassColor1;
  auto& row = worldLayer_->add<ColorLayer>({.at = Vec2{0, nextRowY_}, .z = kRowDepth, .tag = static_cast<int>(kind)},
                                           color, Size{kWidth, rowHeight});

  if (kind == Row::Road) {
    const int drawn = kCarOfDraw.at(random().getRandomNumber(0, 9));
    auto& car = worldLayer_->add<Sprite>({.z = kRightwardDepth, .tag = kCarKinds.at(drawn).tag},
                                         fmt::format("roadCar_{}.png", drawn));
    // Starts are spread in steps of 100 around carWrapX: a draw of 0 gives -290, a draw of 2 gives
    // -90. A car that drives left gets the mirrored place.
    car.setPosition(
        {carWrapX + 100.0f * static_cast<float>(random().getRandomNumber(0, 5) - 2), nextRowY_ + rowHeight / 2});
    const bool drivesRight = random().getRandomNumber(0, 2) != 0;
    if (!drivesRight) {
      car.setFlippedX(true);
      car.setX(kWidth - car.x());
      car.setZ(kLeftwardDepth);
    }
    cars_.push_back({&car, static_cast<float>(carSpeed * kCarKinds.at(drawn).speedFactor), drivesRight});
    if (isLast(Row::Road)) {
      for (int i = 0; i < 3; ++i) {
        // Three marks a sixth of the window wide, with gaps as wide and half a gap at either side.
        // They sit half their height below the row's edge, across the border of the two roads.
        row.add<ColorLayer>(
            {.at = Vec2{kWidth / 12 + 2 * kLaneMark.width * static_cast<float>(i), -kLaneMark.height / 2}, .z = 1},
            kLaneMarkColor, kLaneMark);
      }
    }
  }
  rows_.push_back(&row);
  nextRowY_ += rowHeight;
}

void Mode50::carAutoMoved() {
  const float rightEdge = kWidth - carWrapX;
  for (const Car& car : std::vector(cars_)) {
    Sprite& sprite = *car.sprite;
    // A car wraps 90 beyond the far edge and comes back at a drawn distance outside the near one,
    // -170 for a draw of 0, so the traffic doesn't settle into a fixed rhythm.
    if (car.drivesRight) {
      sprite.shift({car.speed, 0});
      if (sprite.x() >= rightEdge)
        sprite.setX(carWrapX + 20.0f * static_cast<float>(random().getRandomNumber(0, 5) - 4));
    } else {
      sprite.shift({-car.speed, 0});
      if (sprite.x() <= carWrapX)
        sprite.setX(kWidth - (carWrapX + 20.0f * static_cast<float>(random().getRandomNumber(0, 5) - 4)));
    }
    // hasEnded keeps a second car in the same tick from crashing again.
    if (!hasEnded() && sprite.boundingBox().intersects(hopper_->boundingBox())) crash(sprite);
  }

  // With rows of 80 this is -320, which the first row reaches after four hops forward. Once rows
  // are being recycled, the lowest one kept is at -240, just enough for the three hops back that
  // hopBack allows.
  const float gone = -4 * rowHeight;
  // Walks a copy, because the body erases from rows_ and CreateRoads appends to it.
  for (ColorLayer* row : std::vector(rows_)) {
    if (worldLayer_->y() + row->y() > gone) continue;
    std::erase(rows_, row);
    row->remove();
    CreateRoads(false);
  }
  // Cars are children of the world layer and don't go with their row. Being centred on it, they
  // leave half a row later.
  std::erase_if(cars_, [&](const Car& car) {
    if (worldLayer_->y() + car.sprite->y() > gone) return false;
    car.sprite->remove();
    return true;
  });
}

void Mode50::crash(Sprite& car) {
  endRun();
  unschedule(&Mode50::carAutoMoved);
  hopper_->stopAllActions();
  car.run(blink(1.2s, 8));
  musicManage.overSound();
  BiankuangCameraShock(*this);
  after(1.2s, &Mode50::Win);
}

bool Mode50::onTouchBegan(const Touch& /*touch*/) {
  // Clearing both points makes a touch without movement a tap, which hops forward.
  touchPrevious_ = touchCurrent_ = {};
  hopper_->setScale({kHopperScale, 0.5f});
  hideHelp();
  startRun();
  return true;
}

void Mode50::onTouchMoved(const Touch& touch) {
  // Only the latest movement is kept, so the end of a swipe decides its direction.
  touchPrevious_ = toLocal(touch.previous);
  touchCurrent_ = toLocal(touch.at);
}

void Mode50::onTouchEnded(const Touch& /*touch*/) {
  hopper_->run(scaleTo(hopTime, kHopperScale));
  const float dx = touchCurrent_.x - touchPrevious_.x;
  const float dy = touchCurrent_.y - touchPrevious_.y;
  // The larger axis wins: (-10, 4) hops left and (2, -8) hops back. Taps, upward swipes and exact
  // diagonals fall through to the hop forward.
  if (dx < -3 && std::abs(dx) > std::abs(dy)) return hopSideways(-1);
  if (dx > 3 && std::abs(dy) < std::abs(dx)) return hopSideways(1);
  if (dy < -5 && std::abs(dx) < std::abs(dy)) return hopBack();
  hopForward();
}

void Mode50::hopSideways(float direction) {
  const float reach = kHopperScale / 2 * hopper_->width() + rowHeight;
  const bool hasRoom = direction < 0 ? hopper_->x() >= reach : hopper_->x() <= kWidth - reach;
  if (hasRoom) {
    // Overshoots by a fifth of a row and settles back: 96 out, 16 back, 80 in all.
    hopper_->run(sequence(moveBy(hopTime - 0.05s, {direction * 1.2f * rowHeight, 0}),
                          moveBy(0.05s, {-direction * 0.2f * rowHeight, 0})));
  }
  musicManage.playMusic();
}

void Mode50::hopBack() {
  // Three hops back are allowed until three hops forward, with none back between them, clear the
  // count in hopForward.
  if (backHops_ > 2) return;
  ++backHops_;
  forwardHops_ = 0;
  hop({0, -rowHeight});
  --score;
  showScore();
}

void Mode50::hopForward() {
  if (++forwardHops_ > 2) backHops_ = 0;
  ++score;
  showScore();
  scorePlate_->pop();
  hop({0, rowHeight});
}

void Mode50::hop(Vec2 way) {
  // Both moves end after hopTime and cancel out, so the hopper is back at its place in the window.
  hopper_->run(sequence(moveBy(hopTime - 0.05s, way * 1.1f), moveBy(0.05s, way * -0.1f)));
  worldLayer_->run(moveBy(hopTime, -way));
  musicManage.playMusic();
}

void Mode50::showScore() { scorePlate_->show(score); }

void Mode50::Win() {
  // Hops back from the start can leave the score at -3, hence the floor of zero for the diamonds.
  ResultPanel& panel = showResult({.color = kRoadColor.rgb, .score = score, .diamonds = std::max(0, score / 2)});
  const int stripes = static_cast<int>(kHeight / rowHeight + 1);
  for (int i = 0; i < stripes; ++i) {
    panel.add<ColorLayer>({.at = Vec2{0, static_cast<float>(i) * rowHeight}, .z = 1}, kPanelStripes.at(i % 2),
                          Size{kWidth, rowHeight});
  }
}

}  // namespace tessaly
