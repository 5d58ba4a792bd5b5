/*
 * Describes a tile stream shaken by earthquakes, in three strengths. Each strength is one row of a
 * table, and the methods look that row up through subMode_, so caption, columns, speed and effects
 * stay in step. They return descriptions and change no state.
 */
#include "modes/ncolumn/shake.h"

#include <array>

#include "play/effects/darkness.h"
#include "play/effects/quake.h"

namespace tessaly {
namespace {

struct Level {
  Text caption;
  const char* playCounter;
  int columns;
  float speedStep;
  float quakeStrength;
  Seconds quakeInterval;
  bool shuffles;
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
  // The counter name is left empty when the sub-mode is not in the table, so the name in the
  // picked row is not used for it.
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
  // More columns go with a lower speed: 4 give 20 - 8 = 12 and 6 give 20 - 12 = 8.
  return StreamBoard::gridRules(level.columns, static_cast<float>(20 - 2 * level.columns), level.speedStep);
}

Parts Mode28::parts() const {
  const Level& level = subMode_.pick(kLevels);
  Parts parts{Quake::Rules{.strength = level.quakeStrength, .every = level.quakeInterval, .shuffles = level.shuffles}};
  // Over the tiles, but under the lines between the columns.
  if (level.blackout) parts.emplace_back(Darkness::Rules{.period = 4s, .dusk = 1s, .daylight = 2s, .onBoard = true});
  return parts;
}

}  // namespace tessaly
