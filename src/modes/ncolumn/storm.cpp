#include "modes/ncolumn/storm.h"

#include "engine/nodes/particles.h"

namespace tessaly {

ModeTraits Mode32::traits() const {
  const SubModeChoice subMode(settings(), "modeNumStorm", 1);
  return {
      .title = {"Storm Mode", "暴雪模式"},
      .playCounter = "storm",
      .best = Record::highestScore(subMode.key("bestNumMode32")),
      .help = Help{.beginnerKey = subMode.key("beginnerMode32"),
                   .hint = {"The Storm is coming,Tiles will get frozen", "暴风雪会产生大面积的冰冻哦"},
                   .hintSize = {31, 35}},
      .thanks = Thanks{.key = "isThanksMode32", .style = Thanks::Style::KeyOnly},
      .exits = {.returnPage = MenuPage::Second, .retry = Exits::kInstantRetry},
      .background = {240, 240, 240},
  };
}

void Mode32::CreateTiles() {
  WaveMode::CreateTiles();
  add<Particles>({.at = kWindow.at({0.6f, 1.3f}), .z = 9999}, "strom_s.plist");
}

StreamMode::Reach Mode32::onTileTouched(ColorLayer& tile, Vec2 at) {
  if (tile.tag() != Icing::kFrozen) return WaveMode::onTileTouched(tile, at);
  tile.removeAllChildren();
  tile.setTag(StreamBoard::kUntapped);
  addSplinters(*this, tile.center());
  musicManage.play(Effect::brokenSound);
  return Reach::GoOn;
}

void Mode32::Moved(ColorLayer& tile) {
  tile.removeAllChildren();
  WaveMode::Moved(tile);
}

}  // namespace tessaly
