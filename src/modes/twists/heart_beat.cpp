/*
 * Replaces the score of the tile stream with a stock of hearts that taps fill and mistakes empty.
 * Moved, onEmptyTouch and onTileLeft change hearts_, and onStep alone ends the run once none are
 * left. Meanwhile onTileLeft counts the rows passed, from which Win works out the distance and the
 * diamonds.
 */
#include "modes/twists/heart_beat.h"

#include "engine/scene/actions.h"
#include "play/frame/readouts.h"

namespace tessaly {
namespace {

constexpr Rgb kHeartPink{255, 68, 166};

}  // namespace

ModeTraits Mode19::traits() const {
  return {
      .title = {"HeartBeat Mode", "心跳模式"},
      .titleLook = {.rise = 30},
      .playCounter = "heartbeat",
      .best = Record::highestScore("bestNumMode19"),
      .help =
          Help{.beginnerKey = "beginnerMode19",
               .shown = Help::FirstBuilds{"playNumberMode19", 10},
               .title = {"Don't Lose Your Heart!", "心跳加速中..."},
               .hint = {"One tile one heart. if miss, 5 hearts will be lost.", "一个块儿得一颗心，漏掉或点错 减5颗心."},
               .hintSize = {30, 34},
               .secondHint = Text{"When heart number is 0, the Game is Over!", "心的数量为0时，游戏结束."},
               .height = 250,
               .lines = {50, -15, -70}},
      .exits = {.returnPage = MenuPage::First},
  };
}

void Mode19::addReadouts() {
  StreamMode::addReadouts();
  // The hearts take the place of the score plate that the base has set up.
  scorePlate->setVisible(false);
  heartsLabel_ = &addScoreLabel(*this, kReadoutDepth, kReadoutPlace, kHeartPink);
  Sprite& plate = addPlate(*this, kReadoutPlace - Vec2{20, 0}, "numBg2.png");
  plate.setOpacity(230);
  plate.add<Sprite>({.at = Vec2{0.19f * plate.width(), plate.height() / 2 - 3}, .z = 1, .scale = 0.56f}, "heart.png");
  heartsPlate_ = &plate;
  showHearts();
}

void Mode19::showHearts() { heartsLabel_->setText(std::to_string(hearts_)); }

void Mode19::Moved(ColorLayer& /*tile*/) {
  musicManage.playMusic();
  ++hearts_;
  showHearts();
}

void Mode19::loseHearts() {
  // Not held at zero: 3 hearts become -2, which onStep treats like 0.
  hearts_ -= kHeartsLost;
  showHearts();
  musicManage.play(Effect::dropSound);
}

void Mode19::onEmptyTouch(Vec2 at) {
  // Touches before the start cost nothing.
  if (!hasStarted()) return;
  loseHearts();
  const Rect cell = board().cellAt(at);
  // The tag doubles as a tile state, by which onTileLeft tells this red block from a real tile.
  board()
      .addBlock({.at = cell.origin, .z = 1, .tag = static_cast<int>(TileState::WrongTouch)}, kErrorRed, cell.size)
      .run(blink(1s, 5));
  pop(at + Vec2{0, 80}, "jianfen.png");
}

StreamMode::Fate Mode19::onTileLeft(ColorLayer& tile) {
  // Comes first, so that the mark of a wrong touch counts neither as a row nor as a miss.
  if (StreamBoard::is(tile, TileState::WrongTouch)) return Fate::Drop;
  ++rowsPassed_;
  if (board().isUntapped(tile)) {
    loseHearts();
    const Vec2 above{tile.x() + tile.width() / 2, tile.y() + tile.height() + 160};
    pop(above, "dropped.png");
    pop(above + Vec2{0, 100}, "jianfen.png");
  }
  return Fate::Renew;
}

// The hearts are counted before the tiles move, so that a tap can still save the last of them.
void Mode19::onStep() {
  // The hearts are tested first, so end() is not called while any remain.
  if (hearts_ > 0 || !end(1.6s)) return;
  heartsLabel_->setVisible(false);
  heartsPlate_->setVisible(false);
  add<ColorLayer>({.z = 6}, Rgba{kBlack, 150});
  add<Sprite>({.at = kWindow.at({0.5f, 0.6f}) - Vec2{20, 0}, .z = 7}, "numBg3.png");
  // A fixed zero, since the count itself may be negative.
  add<Label>({.at = kWindow.at({0.5f, 0.6f}) + Vec2{20, 0}, .z = 8, .color = kHeartPink}, "0", arialBold(100))
      .run(blink(1.5s, 8));
}

// Grows, holds and shrinks a picture in 0.6 s altogether, after which it removes itself.
void Mode19::pop(Vec2 at, std::string_view picture) {
  add<Sprite>({.at = at, .z = 5, .scale = 0.1f}, picture)
      .run(sequence(scaleTo(0.06s, 1.6f), scaleTo(0.06s, 1.0f), delay(0.3s), scaleTo(0.1s, 1.5f), scaleTo(0.08s, 0.01f),
                    removeSelf()));
}

void Mode19::Win() {
  const int distance = rowsPassed_ * kMetresPerRow;
  ResultPanel& panel = showResult({.ending = ending(),
                                   .color = {184, 27, 19},
                                   .score = distance,
                                   .diamonds = rowsPassed_ / 5,
                                   .shared = rowsPassed_});
  const float numberWidth = 1.3f * digitsWidth(distance);
  // The number is centred on kScorePlace, so half its width puts the unit just past the last
  // digit, however long the number is.
  panel.add<Label>({.at = ResultPanel::kScorePlace + Vec2{numberWidth / 2 + 35, -18}, .z = 2}, "m", arial(70));
  const Label& title = panel.title();
  panel.add<Sprite>({.at = title.position() - Vec2{0, title.height() / 2 + 35}, .z = 2, .opacity = 200},
                    localPicture(context(), "distanceTag"));
}

}  // namespace tessaly
