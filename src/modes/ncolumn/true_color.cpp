/*
 * Runs a stream in which an untapped tile's tag is the index of its colour in kTrueColors, and
 * only tiles whose tag matches a current target may be tapped. CreateTiles draws the targets
 * before the base lays the tiles; the opening then presents them and ends in RealStart. In the
 * switching sub-modes a timer redraws the targets during the run. Touches and departing tiles are
 * both judged by isTarget at that moment, so a new target colour applies at once to tiles already
 * on the board.
 */
#include "modes/ncolumn/true_color.h"

#include <algorithm>

#include "play/frame/camera_shock.h"

namespace tessaly {
namespace {

struct Level {
  Text caption;
  const char* playCounter;
  bool twoColours;
  bool switching;
  float startSpeed;
  float speedStep;
};

constexpr auto kLevels = std::to_array<Level>({
    {{"CERTAIN", "色狼"}, "truecolor_certain", false, false, 15, 0.005f},
    {{"2 COLORS", "色鬼"}, "truecolor_2color", true, false, 15, 0.005f},
    {{"SWITCH", "色魔"}, "truecolor_switch", false, true, 14, 0.001f},
    {{"2 SWITCHES", "色仙"}, "truecolor_2switch", true, true, 12, 0.001f},
});

// Counted in calls of the one-second timer.
constexpr int kSwitchPeriod = 8;

}  // namespace

ModeTraits Mode30::traits() const {
  const Level& level = subMode_.pick(kLevels);
  const Thanks thanks{.key = subMode_.key("isThanksMode30"),
                      .style = Thanks::Style::PictureAndTwoLines,
                      .size = 35,
                      .picture = "thanks02.png",
                      .leavingTime = 0.5s};
  // Help keeps its default English title and replaces only the Chinese one. The thanks are left
  // out unless the sub-mode switches colours.
  return {
      .title = {"TrueColor Mode", "好色模式"},
      .caption = Caption{.text = level.caption, .offset = {{0.43f, 0.56f}, {0.5f, 0.64f}}},
      .playCounter = subMode_.isIn(kLevels) ? level.playCounter : "",
      .best = Record::highestScore(subMode_.key("bestNumMode30")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode30"),
                   .title = {Help{}.title.english, "请点指定的颜色!"},
                   .hint = {"Please get the tiles of certain color.", "阿弥陀佛，施主，色即是空，今天你空了吗？"},
                   .hintSize = {33, 32}},
      .thanks = level.switching ? std::optional(thanks) : std::nullopt,
      .exits = {.returnPage = MenuPage::Second, .retry = Exits::kInstantRetry},
  };
}

// A tapped tile is tagged 999, which matches no target as long as the palette is shorter than
// that.
StreamBoard::Rules Mode30::boardRules() const {
  const Level& level = subMode_.pick(kLevels);
  // The low tags are the colours.
  return {.speed = {level.startSpeed, level.speedStep, 46},
          .hitTolerance = {50, 50},
          .startFontSize = 48,
          .tappedTag = 999};
}

// The score comes first, and the targets over it at its depths: the first target's strip, then the whole of the
// second target, then the rest of the first.
void Mode30::CreateTiles() {
  layReadouts();
  const bool twoColours = subMode_.pick(kLevels).twoColours;
  const Vec2 debut = kCenter + Vec2{0, kHeight / 8};
  // Two targets stand a quarter of the width to either side of the centre; a single one stands in
  // the middle.
  const Vec2 apart{twoColours ? kWidth / 4 : 0, 0};
  const int first = drawColourBut({});
  targets_.emplace_back(*this, first, ColorTarget::Corner::Right);
  if (twoColours) {
    // Excluding the first colour keeps the two targets different.
    targets_.emplace_back(*this, drawColourBut({first}), ColorTarget::Corner::Left);
    targets_.back().addIndicator(debut - apart);
  }
  targets_.front().addIndicator(debut + apart);
  // Comes after the targets, because onTileMade reads targets_.front() for row 1.
  StreamMode::CreateTiles();
}

int Mode30::drawColourBut(const std::vector<int>& excluded) const {
  while (true) {
    // The upper bound itself is not drawn, so the result is a valid index. The excluded colours
    // must leave at least one free, or the loop would not end.
    const int colour = random().getRandomNumber(0, kTrueColors.size());
    if (std::ranges::count(excluded, colour) == 0) return colour;
  }
}

// Schedules the whole presentation at once, each delay counted from this call: the targets fly
// home at 0.8 s and the run starts 0.25 s later.
void Mode30::certainColorAni() {
  for (ColorTarget& target : targets_) target.certainColorAni();
  after(0.05s, [this] {
    for (ColorTarget& target : targets_) target.certainColorParticle();
  });
  after(0.15s, [this] { BiankuangCameraShock(*this); });
  after(0.3s, [this] { musicManage.play(Effect::newBestSound); });
  after(0.8s, [this] {
    for (ColorTarget& target : targets_) target.flyHome();
    musicManage.play(Effect::startInSound);
  });
  after(1.05s, &Mode30::RealStart);
}

void Mode30::onTileMade(ColorLayer& tile, int row) {
  // Row 1 takes the first target's colour, so there is a tile to tap at the start. Other rows may
  // draw any colour, those of the targets included.
  const int colour = row == 1 ? targets_.front().colour() : drawColourBut({});
  tile.setTag(colour);
  tile.setColor(kTrueColors.at(static_cast<std::size_t>(colour)));
}

bool Mode30::isTarget(const Node& tile) const {
  return std::ranges::count(targets_, tile.tag(), &ColorTarget::colour) > 0;
}

StreamMode::Reach Mode30::onTileTouched(ColorLayer& tile, Vec2 /*at*/) {
  if (board().isTapped(tile)) return Reach::GoOn;
  if (isTarget(tile)) return tap(tile);
  end(1.2s);
  board().steadyLineOf(tile, {.left = 0, .z = kGridDepth});
  tile.removeAllChildren();
  blinkFatal(tile);
  return Reach::Stop;
}

// Here the score stays.
void Mode30::onEmptyTouch(Vec2 at) {
  end(1.6s);
  markEmptyTouch(at);
}

// A tile of another colour is meant to be left alone, so it is renewed without a miss.
StreamMode::Fate Mode30::onTileLeft(ColorLayer& tile) { return isTarget(tile) ? miss(tile) : Fate::Renew; }

void Mode30::Moved(ColorLayer& tile) {
  StreamMode::Moved(tile);
  scorePlate->pop();
}

void Mode30::onRunStarted() {
  if (!subMode_.pick(kLevels).switching) return;
  countdown_ = kSwitchPeriod;
  every(1s, &Mode30::timedForchange);
}

void Mode30::timedForchange() {
  if (--countdown_ == 0) {
    countdown_ = kSwitchPeriod;
    autoChangeColors();
  }
  // Comes after the reset, so the display runs 7, 6, down to 1 and then 8 with the new colours,
  // without showing 0.
  for (ColorTarget& target : targets_) target.showCountdown(countdown_);
}

// Never to the colour of a tile in the two lowest rows, which could no longer be reached in time.
void Mode30::autoChangeColors() {
  std::vector<int> taken;
  for (const Node* tile : board().tiles()) {
    if (tile->y() <= tile->height()) taken.push_back(tile->tag());
  }
  // Each target avoids its own old colour and the new colours given before it. With targets 2 and
  // 5 and a low tile of 1, the first avoids {1, 2} and may become 4; the second then avoids {1, 4,
  // 5}, so 2 is free again.
  for (ColorTarget& target : targets_) {
    taken.push_back(target.colour());
    target.change(drawColourBut(taken));
    taken.back() = target.colour();
  }
}

}  // namespace tessaly
