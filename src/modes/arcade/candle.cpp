/*
 * Counts mistakes as penalties and shows them twice, as a darker board and a shorter light bar.
 * Missed tiles and empty touches both go through takePenalty until 25 are reached; from then on a
 * mistake ends the run, an empty touch through end and a missed tile through StreamMode.
 * updateDark, called every tick, puts up the full dark.
 */
#include "modes/arcade/candle.h"

#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr int kPenaltiesUntilDark = 25;
// 25 steps of 10 make 250, which still fits the eight bits of an opacity; updateDark sets the
// final 255.
constexpr int kDarkStep = 10;

}  // namespace

ModeTraits Mode33::traits() const {
  return {
      .title = {"Candle Mode", "烛光模式"},
      .playCounter = "candle",
      .best = Record::highestScore("bestNumMode33"),
      .help = Help{.beginnerKey = "beginnerMode33",
                   .shown = Help::FirstBuilds{"playNumberMode33", 10},
                   .title = {"There's only One Candle!", "只有一线光明！"},
                   .hint = {"If you miss a tile, 5% lights will be lost.", "每失误一次，蜡烛的光亮就更微弱一丝."},
                   .hintSize = {30, 34},
                   .secondHint = Text{"When completely dark, Can you keep going on?", "当蜡烛熄灭时，你还能继续吗？"},
                   .height = 250,
                   .lines = {50, -15, -70}},
      .thanks = Thanks{.key = "isThanksMode33", .style = Thanks::Style::KeyOnly},
      .exits = {.returnPage = MenuPage::Second},
  };
}

StreamBoard::Rules Mode33::boardRules() const {
  return {.speed = {18, 0.002f}, .hitTolerance = {30, 30}, .gridDepth = 5};
}

void Mode33::CreateTiles() {
  StreamMode::CreateTiles();
  // A child of the board, so that it lies over the tiles at depth 6 but under the wrong-touch
  // marks at 7.
  darknessLayer_ = &board().add<ColorLayer>({.z = 6}, Rgba{kBlack, 0});
}

// The candle's light stands in for the score.
void Mode33::addReadouts() {
  StreamMode::addReadouts();
  scorePlate->setVisible(false);

  const Vec2 barStart =
      add<Sprite>({.at = kReadoutPlace - Vec2{110, 0}, .z = 9}, "candlefire2.png").position() + Vec2{30, 0};
  add<Sprite>({.at = barStart, .z = 7, .anchor = anchor::kLeft, .opacity = 230}, "numBgCandle.png");
  // Anchored at its left end, so that scaling in x draws the bar back towards the candle.
  lightBar_ = &add<Sprite>({.at = barStart, .z = 8, .anchor = anchor::kLeft}, "numBgCandle2.png");
  darknessLabel_ =
      &add<Label>({.at = barStart + Vec2{lightBar_->width() / 2, 0}, .z = 8, .color = kRed, .visible = false},
                  tr({"Darkness", "蜡烛灭了"}), arialBold(46));
}

bool Mode33::isDark() const { return penalties_ >= kPenaltiesUntilDark; }

// Callers test isDark() first. The tenth penalty gives opacity 100 and a bar of 1 - 10/25 = 0.6; a
// twenty-sixth would wrap the opacity to 260 - 256 = 4 and turn the bar's scale negative.
void Mode33::takePenalty() {
  ++penalties_;
  darknessLayer_->setOpacity(static_cast<std::uint8_t>(penalties_ * kDarkStep));
  lightBar_->setScale({1 - static_cast<float>(penalties_) / kPenaltiesUntilDark, 1});
  musicManage.play(Effect::dropSound);
}

void Mode33::updateDark() {
  if (!isDark()) return;
  darknessLayer_->setOpacity(255);
  darknessLabel_->setVisible(true);
  lightBar_->setVisible(false);
}

void Mode33::onEmptyTouch(Vec2 at) {
  if (!hasStarted()) return;
  if (isDark()) {
    end(1s);
  } else {
    takePenalty();
  }
  const Rect cell = board().cellAt(at);
  board()
      .addBlock({.at = cell.origin, .z = 7, .tag = static_cast<int>(TileState::WrongTouch)}, kErrorRed, cell.size)
      .run(blink(1s, 5));
}

StreamMode::Fate Mode33::onTileLeft(ColorLayer& tile) {
  // Marks from onEmptyTouch leave the board like tiles; they are tested first, or each would cost
  // a second penalty.
  if (StreamBoard::is(tile, TileState::WrongTouch)) return Fate::Drop;
  if (isDark() || board().isTapped(tile)) return StreamMode::onTileLeft(tile);
  takePenalty();
  RedTag(tile.position() + Vec2{tile.width() / 2, tile.height() + 160});
  return Fate::Renew;
}

void Mode33::RedTag(Vec2 at) {
  add<Sprite>({.at = at, .z = 7, .scale = 0.1f}, "dropped.png")
      .run(sequence(scaleTo(0.06s, 1.6f), scaleTo(0.06s, 1.0f), delay(0.3s), scaleTo(0.1s, 1.5f), scaleTo(0.08s, 0.01f),
                    removeSelf()));
}

void Mode33::onRunEnded() {
  // Without this, a tick in the dark would show the label again.
  unschedule(&Mode33::updateDark);
  darknessLayer_->setVisible(false);
  darknessLabel_->setVisible(false);
}

void Mode33::Win() {
  showPoints({176, 62, 62}).add<Sprite>({.at = Vec2{kWidth / 2, 0}, .z = 1, .anchor = Vec2{0.5f, 0}}, "candleBg.png");
}

}  // namespace tessaly
