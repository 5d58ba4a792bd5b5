/*
 * Scrolls four window-high panels of randomly placed boxes down past a ball that moves only
 * sideways. The panels are filled once, in CreateTiles, and then go round in a ring, so their
 * layouts repeat and a coin once taken does not come back. The step timer runs from the start but
 * does nothing until the first touch, which also starts the one-second score timer. Hitting a box
 * stops both timers, and the result opens when that box has finished blinking.
 */
#include "modes/dodge/narrow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/actions.h"
#include "play/frame/camera_shock.h"
#include "play/frame/plus_label.h"
#include "play/frame/readouts.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr float kBallY = 340;
constexpr float kBallReach = 15;
constexpr float kSwipeGain = 1.3f;
// Added to the fall speed on each tick, not each second: 60 ticks add about 5, so a run that
// starts at 400 falls at about 405 after them.
constexpr float kSpeedUp = 0.083335f;
constexpr float kTickSeconds = 0.016667f;
constexpr int kFailuresPerPanel = 100;

constexpr std::array kBallColors{Rgb{246, 1, 58}, Rgb{246, 91, 0}, Rgb{36, 200, 0}, Rgb{33, 89, 255}};
constexpr std::array kPanelColors{Rgb{0, 198, 234}, Rgb{138, 123, 194}, Rgb{203, 178, 150}};

/// Touching is overlapping.
bool meets(const Rect& a, const Rect& b) {
  return a.left() <= b.right() && b.left() <= a.right() && a.bottom() <= b.top() && b.bottom() <= a.top();
}

}  // namespace

ModeTraits Mode67::traits() const {
  return {
      .title = {"Narrow Mode", "夹缝模式"},
      .playCounter = "narrow",
      .best = Record::highestScore(subMode_.key("bestNumMode67")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode67"),
                   .shown = Help::FirstBuilds{subMode_.key("playNumberMode67"), 10},
                   .title = {"TESSALY", "在夹缝中生存吧"},
                   .hint = {"Swipe to avoid the boxes.", "左右滑动来躲避路上的方块"}},
      .exits = {.returnPage = MenuPage::Third},
      .takesSwipes = true,
      .panelDepth = 18,
      .newBestDepth = 22,
  };
}

void Mode67::CreateTiles() {
  ball_ = &add<Sprite>({.at = Vec2{kWidth / 2, kBallY}, .z = 9}, "ball67.png");
  // The upper bound of getRandomNumber is excluded, so this draws 1 to 4 and the index stays
  // within the four colours.
  ball_->setColor(kBallColors[static_cast<std::size_t>(random().getRandomNumber(1, 5) - 1)]);
  add<Sprite>({.at = Vec2{70, 190}, .z = 9}, "jiantou01.png");
  add<Sprite>({.at = Vec2{kWidth - 70, 190}, .z = 9}, "jiantou01.png").setFlippedX(true);
  add<Label>({.at = Vec2{kWidth / 2, 190}, .z = 9, .color = Rgb{253, 247, 230}}, tr({"SWIPE HERE", "在此滑动"}),
             Font{"Arial", 45});
  scoreLabel_ = &addScoreLabel(*this, 10);
  addPlate(*this);
  for (int panel = 0; panel < 4; ++panel) initBoxScene();
  // The strip lies above the panels (depth 1) and below the ball (depth 9), so boxes vanish behind
  // it once past. The ball's hit square reaches down to 340 - 15 = 325, above the strip's top at
  // 300, so a box wholly hidden can't be hit.
  add<ColorLayer>({.z = 8}, Rgb{0, 198, 234}, Size{kWidth, 300});
  everyTick(&Mode67::step);
}

void Mode67::initBoxScene() {
  // The first panel starts two thirds up the window, which leaves the ball a clear stretch, and
  // the others stack one window height apart. step relies on that spacing and on panels_ being
  // filled from the bottom up.
  const float y =
      panelsBuilt_ == 0 ? 2 * kHeight / 3 : panels_[static_cast<std::size_t>(panelsBuilt_ - 1)]->y() + kHeight;
  Node& panel = add<Node>({.at = Vec2{0, y}, .z = 1});
  panels_[static_cast<std::size_t>(panelsBuilt_++)] = &panel;

  const Rgb color = colorManage.tileColor();
  // Both are shared by all items of this panel: `placed` keeps them apart, and `failures` counts
  // on from one item to the next. As `placed` is still empty for the big box, its first draw
  // always fits.
  std::vector<Rect> placed;
  int failures = 0;
  // Edge boxes, and the first middle one, stand against a side.
  const auto addBox = [&](float size, Item kind, bool atSide) {
    place(panel.add<ColorLayer>({.tag = static_cast<int>(kind)}, color, Size{size, size}), kind, atSide, placed,
          failures);
  };
  addBox(2 * kWidth / 5, Item::Big, false);
  addBox(kWidth / 4, Item::Edge, true);
  for (int box = 0; box < 4; ++box) addBox(kWidth / 6, Item::Middle, box == 0);
  for (int box = 0; box < 4; ++box) addBox(kWidth / 10, Item::Small, false);
  Sprite& coin = panel.add<Sprite>({.tag = static_cast<int>(Item::Coin)}, "coin.png");
  if (place(coin, Item::Coin, false, placed, failures)) coin.run(bob(0.5s, {0, 25}));
}

// Draws random spots until one is clear of everything placed so far. The misses are counted over
// the whole panel: if earlier items used up 70, this one is given up after 30 more and the count
// starts again at 0. On false the item has been taken out of the panel and the caller must not
// touch it again.
bool Mode67::place(Node& item, Item kind, bool atSide, std::vector<Rect>& placed, int& failures) {
  // Coins are placed as small boxes.
  const float w = kind == Item::Coin ? kWidth / 10 : item.width();
  const auto draw = [&]() -> Vec2 {
    const auto between = [&](float lo, float hi) {
      return static_cast<float>(random().getRandomNumber(static_cast<int>(lo), static_cast<int>(hi)));
    };
    if (kind == Item::Big) return {between(w / 2, kWidth - w / 2), between(w / 2 + 60, kHeight - w / 2 - 60)};
    const float y = between(w / 2 + 10, kHeight - w / 2 - 10);
    if (!atSide) return {between(w / 2, kWidth - w / 2), y};
    return {(random().next() & 1) != 0 ? static_cast<float>(static_cast<int>(kWidth - w / 2))
                                       : static_cast<float>(static_cast<int>(w / 2)),
            y};
  };
  const auto put = [&](Vec2 centre) {
    // Colour layers are positioned by their lower left corner, sprites by their centre, while draw
    // gives centres for both.
    if (item.kind() == "color") {
      item.setPosition(centre - item.size().center());
    } else {
      item.setPosition(centre);
    }
  };

  while (true) {
    put(draw());
    const Rect box = item.boundingBox();
    // The size grows by as much as the origin moves back, so the right and top edges stay put and
    // the margin lies to the left and below. Side by side, a new box needs a gap of over 60 to the
    // right of an earlier one, and of over 100 to the left of it.
    const Rect wanted{box.origin - Vec2{60, 60}, {box.size.width + 60, box.size.height + 60}};
    const bool isFree = std::ranges::none_of(placed, [&](const Rect& earlier) {
      return meets(wanted, {earlier.origin - Vec2{100, 100}, {earlier.size.width + 100, earlier.size.height + 100}});
    });
    if (isFree) {
      placed.push_back(box);
      return true;
    }
    if (++failures == kFailuresPerPanel) {
      failures = 0;
      item.remove();
      return false;
    }
  }
}

bool Mode67::onTouchBegan(const Touch& /*touch*/) {
  if (startRun()) every(1s, &Mode67::rushScore);
  return true;
}

void Mode67::onTouchMoved(const Touch& touch) {
  if (hasEnded()) return;
  // A swipe of 10 moves the ball by 13. The clamp is on its centre, so half of the ball may leave
  // the window.
  const double x = ball_->x() + kSwipeGain * static_cast<double>(touch.at.x - touch.previous.x);
  ball_->setX(static_cast<float>(std::clamp(x, 0.0, static_cast<double>(kWidth))));
}

void Mode67::step() {
  if (!hasStarted() || hasEnded()) return;
  fallSpeed_ += kSpeedUp;
  // All panels move before the lowest is checked, so the height read from the top one is already
  // this tick's.
  for (Node* panel : panels_) panel->shift({0, -fallSpeed_ * kTickSeconds});
  Node& lowest = *panels_[static_cast<std::size_t>(bottomPanel_)];
  if (lowest.y() < -kHeight) {
    // The panel before the lowest in the ring is the top one: with 0 lowest it is (0 + 3) % 4 = 3.
    // Stacking on that panel's height, not on a fixed one, keeps the spacing at kHeight however
    // far the lowest has overshot.
    lowest.setY(panels_[static_cast<std::size_t>((bottomPanel_ + 3) % 4)]->y() + kHeight);
    bottomPanel_ = (bottomPanel_ + 1) % 4;
  }
  ballCollision();
}

void Mode67::ballCollision() {
  const Rect ball{ball_->position() - Vec2{kBallReach, kBallReach}, {2 * kBallReach, 2 * kBallReach}};
  for (Node* panel : panels_) {
    // Works on a copy of the children, as taking a coin removes it from the panel in the middle of
    // the walk.
    std::vector<Node*> items;
    for (const auto& child : panel->children()) items.push_back(child.get());
    for (Node* item : items) {
      const Rect box{item->toScreen()({0, 0}), item->boundingBox().size};
      if (!meets(ball, box)) continue;
      if (item->tag() != static_cast<int>(Item::Coin)) return crash(*item);
      musicManage.play(Effect::getScoreSound);
      ++coinsCollected_;
      addPlusLabel(*this, box.origin, 1);
      item->remove();
    }
  }
}

void Mode67::rushScore() { scoreLabel_->setText(std::to_string(++score_)); }

void Mode67::crash(Node& box) {
  if (!endRun()) return;
  unschedule(&Mode67::step, &Mode67::rushScore);
  box.setColor(kRed);
  // GameOver hangs on the box's own action, so the box must stay in the scene until it has
  // blinked.
  box.run(sequence(blink(1s, 8), call([this] { GameOver(); })));
  BiankuangCameraShock(*this);
  musicManage.overSound();
}

void Mode67::GameOver() {
  showResult({.color = kPanelColors[static_cast<std::size_t>(random().getRandomNumber(0, 3))],
              .score = score_,
              .diamonds = coinsCollected_});
}

}  // namespace tessaly
