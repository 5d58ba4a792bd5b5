/*
 * Adds a gamble to the stream board: at regular row intervals a tile carries a sign that flips
 * between a bonus and a penalty. onTileMade creates the sign, the timer started with the run flips
 * it, and onTileTouched pays out whatever it shows at that moment. hardcoreSign_ and signShowsAdd_
 * link the three and must change together with the picture. Ordinary tiles go through the base
 * class and score in Moved.
 */
#include "modes/ncolumn/hardcore.h"

#include "engine/scene/actions.h"
#include "play/effects/warning_label.h"

namespace tessaly {
namespace {

const char* signPicture(bool showsAdd) { return showsAdd ? "hardcore_add.png" : "hardcore_sub.png"; }

}  // namespace

ModeTraits Mode40::traits() const {
  return {
      .title = {"Hardcore Mode", "必杀模式"},
      .playCounter = "ground",  // It has never had a counter of its own.
      .best = Record::highestScore(columns_.key("bestNumMode40")),
      .help = Help{.beginnerKey = columns_.key("beginnerMode40"),
                   .hint = {"Use all your fingers, do not miss one tile.", "燃烧吧小宇宙，不要放过任何一个彩块儿"},
                   .hintSize = {33, 35}},
      .thanks = Thanks{.key = columns_.key("isThanksMode40"), .size = {33, 36}},
      .exits = {.returnPage = MenuPage::Second, .retry = Exits::kInstantRetry},
  };
}

StreamBoard::Rules Mode40::boardRules() const {
  return StreamBoard::gridRules(columns_.value(), static_cast<float>(24 - 2 * columns_.value()), 0.004f);
}

int Mode40::drawByTheClock(int choices) {
  // The reseeding comes before each draw, so calls within one second reduce the same number: 7
  // gives 1 for two choices and also 1 for three.
  reseedFromClock(context());
  return random().next() % choices;
}

void Mode40::onTileMade(ColorLayer& tile, int row) {
  // The spacing grows with the grid: four columns make rows 10, 20 and 30 special, ten columns
  // rows 16 and 32.
  if (row % (columns_.value() + 6) != 0) return;
  StreamBoard::setState(tile, TileState::Special);
  signShowsAdd_ = drawByTheClock(2) == 0;
  hardcoreSign_ = &tile.add<Sprite>({.at = tile.size().center(), .z = 2, .scale = tile.width() / kStandardCell.width},
                                    signPicture(signShowsAdd_));
}

void Mode40::hardcoreChange() {
  // The timer keeps running between special tiles, when there is no sign to flip.
  if (!hardcoreSign_) return;
  signShowsAdd_ = !signShowsAdd_;
  hardcoreSign_->setPicture(signPicture(signShowsAdd_));
}

void Mode40::Moved(ColorLayer& /*tile*/) {
  musicManage.playMusic();
  // The draw is 0 to 2, so a tile brings 1 to 3 points.
  addScore(1 + drawByTheClock(3));
}

StreamMode::Reach Mode40::onTileTouched(ColorLayer& tile, Vec2 at) {
  if (!StreamBoard::is(tile, TileState::Special)) return StreamMode::onTileTouched(tile, at);
  board().markTapped(tile);
  // This removes the sign from the tile, so the pointer is cleared at once; the next flip would
  // otherwise reach a sign that is gone.
  tile.removeAllChildren();
  hardcoreSign_ = nullptr;
  signShowsAdd_ ? payBonus() : takePenalty();
  // Asked after the payout, because a penalty may just have ended the run.
  return hasEnded() ? Reach::Stop : Reach::GoOn;
}

void Mode40::payBonus() {
  musicManage.play(Effect::surpriseSound);
  addScore(kBonus);
  add<Label>({.at = WarningLabel::kPlace, .z = 9, .color = kGreen}, "+" + std::to_string(kBonus), arialBold(110))
      .run(sequence(together(moveBy(0.5s, {0, 50}), fadeOut(0.5s)), removeSelf()));
}

void Mode40::takePenalty() {
  addScore(-kPenalty);
  minusLabel_.pop();
  // Exactly 0 survives: 200 points drop to 0 and play goes on, while 150 drop to -50 and end it.
  if (score >= 0) return musicManage.play(Effect::dropSound);

  end(1.6s);
  scorePlate->setVisible(false);
  constexpr Vec2 kPlace = kWindow.at({0.5f, 0.6f});
  add<ColorLayer>({.z = 6}, Rgba{kBlack, 150});
  add<Sprite>({.at = kPlace, .z = 7}, "numBg4.png");
  // The blinking takes 1.5 seconds, which fits within the 1.6 given to end().
  add<Label>({.at = kPlace, .z = 8, .color = Rgb{148, 2, 208}}, std::to_string(score), arialBold(110))
      .run(blink(1.5s, 8));
}

}  // namespace tessaly
