#include "modes/ncolumn/shake.h"

#include <array>

#include "engine/scene/actions.h"

namespace tessaly {
namespace {

struct Level {
  Text caption;
  const char* playCounter;
  int columns;
  float speedStep;
  float quakeStrength;
  Seconds quakeInterval;
  bool shuffleOnQuake;
  bool blackout;
};

constexpr auto kLevels = std::to_array<Level>({
    {{"SLIGHT", "轻震"}, "shake_slight", 4, 0.005f, 20, 3s, false, false},
    {{"STRONG", "强震"}, "shake_strong", 4, 0.003f, 40, 3s, true, false},
    {{"DOOM", "末日"}, "shake_doom", 6, 0.003f, 40, 1.2s, true, true},
});

}  // namespace

ModeTraits Mode28::traits() const {
  const Level& level = subMode_.pick(kLevels);
  return {
      .title = {"Shake Mode", "地震模式"},
      .caption = Caption{.text = level.caption, .offset = {{0.44f, 0.56f}, {0.5f, 0.64f}}},
      .playCounter = subMode_.isIn(kLevels) ? level.playCounter : "",
      .best = Record::highestScore(subMode_.key("bestNumMode28")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode28"),
                   .hint = {"The earthquake is happening, Watch out!", "地震了，快拿稳你的手机!"},
                   .hintSize = {33, 35}},
      .exits = {.returnPage = MenuPage::Second, .retry = Exits::kInstantRetry},
  };
}

StreamBoard::Rules Mode28::boardRules() const {
  const Level& level = subMode_.pick(kLevels);
  return StreamBoard::gridRules(level.columns, static_cast<float>(20 - 2 * level.columns), level.speedStep);
}

void Mode28::onFirstTap() {
  const Level& level = subMode_.pick(kLevels);
  quake_ = &add<Quake>({}, level.quakeStrength, [this, &level] {
    if (level.shuffleOnQuake) tileMoveX();
  });
  quake_->start(level.quakeInterval);
  if (!level.blackout) return;
  // Over the tiles, but under the lines between the columns.
  darkness_ = &board().add<Darkness>({.z = kGridDepth - 1}, Darkness::Cycle{.period = 4s, .daylight = 2s, .dusk = 1s});
  darkness_->start();
}

void Mode28::tileMoveX() {
  for (Node* tile : board().tiles()) {
    if (tile->y() <= 0 || tile->y() > kHeight) continue;
    tile->setX(board().drawColumnX());
    tile->setScale(0.1f);
    tile->run(sequence(scaleTo(0.1s, 1.2f), scaleTo(0.15s, 1.0f)));
  }
}

void Mode28::onEnd() {
  if (quake_) quake_->stop();
  if (darkness_) darkness_->lift();
}

}  // namespace tessaly
