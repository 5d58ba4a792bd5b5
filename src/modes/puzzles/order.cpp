/*
 * Shows a sequence of lit cells on a four by four grid and has the player tap them back in the
 * same order. A one-second timer fades the hint and then starts the run; gameChapter() draws a
 * sequence and schedules its show, and the last cell to go dark opens input. Each touch is checked
 * against sequence_[progress_]: right() advances and, at the end of the sequence, leads to the
 * next round, while wrong() ends the run. Tile states are only recorded by these steps and are
 * drawn by the tick.
 */
#include "modes/puzzles/order.h"

#include <algorithm>
#include <utility>

#include "engine/nodes/layer.h"
#include "engine/scene/actions.h"
#include "play/frame/readouts.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr Rgb kPanelColor{203, 178, 150};
constexpr int kSide = 4;
constexpr int kLongest = 7;
constexpr Size kCell{kWidth / kSide, kHeight / kSide};

}  // namespace

/// A cell of the grid: unseen while dark, in its colour while lit or wrong.
class Mode68::Tile final : public Sprite {
 public:
  Tile(Context& context, int index, Rgb lit) : Sprite(context, "mode67.png"), index_(index), litColor_(lit) {}

  int index() const { return index_; }
  void set(TileState state) { state_ = state; }
  // Dark returns early to keep the tile transparent; the other two states fall through to full
  // opacity. A change made with set() shows at the next tick.
  void update() {
    switch (state_) {
      case TileState::Dark: setOpacity(0); return;
      case TileState::Lit: setColor(litColor_); break;
      case TileState::Wrong: setColor(kRed); break;
    }
    setOpacity(255);
  }

 private:
  int index_;
  Rgb litColor_;
  TileState state_ = TileState::Dark;
};

ModeTraits Mode68::traits() const { return puzzleTraits({"Order Mode", "超体模式"}, MenuPage::Third); }

void Mode68::CreateTiles() {
  reseedFromClock(context());
  helpFinger_ = &add<Sprite>({.at = Vec2{kWidth / 2, 0.6f * kHeight}, .z = 9},
                             PictureName{"helpFinger_basic.png", "helpFingers.plist"});
  helpFinger_->add<Label>({.at = helpFinger_->size().center()}, tr({"Tap Tiles In Order", "按顺序点击块儿"}),
                          headline(context(), 38));
  scoreLabel_ = &addScoreLabel(*this, 10);
  addPlate(*this);

  for (int i = 1; i < kSide; ++i) {
    const float at = static_cast<float>(i);
    add<ColorLayer>({.at = Vec2{at * kCell.width, 0}, .z = 6}, Rgba{kBlack, 50}, Size{1, 14 * kHeight});
    add<ColorLayer>({.at = Vec2{0, at * kCell.height}, .z = 6}, Rgba{kBlack, 50}, Size{kWidth, 1});
  }
  for (int k = 0; k < kSide * kSide; ++k) {
    // Cells are filled row by row, so k = 6 is column 2, row 1, centred at 2.5 cell widths and 1.5
    // cell heights. The values in sequence_ index boxes_ in this order.
    const Vec2 at{static_cast<float>(k % kSide) * kCell.width + kCell.width / 2,
                  static_cast<float>(k / kSide) * kCell.height + kCell.height / 2};
    boxes_.push_back(&add<Tile>({.at = at, .scale = Scale{kCell.width, kCell.height}, .color = Rgb{150, 150, 150}}, k,
                                colorManage.tileColor()));
  }
  everyTick(&Mode68::update);
  every(1s, &Mode68::gameStart);
}

void Mode68::update() {
  for (Tile* tile : boxes_) tile->update();
}

void Mode68::gameStart() {
  // The first tick only removes the hint and the second starts the run. The timer keeps firing, so
  // started_ turns later ticks away.
  if (++startTicks_ == 1) {
    hideHelp();
    helpFinger_->run(fadeOut(0.5s));
    for (const auto& hint : helpFinger_->children()) hint->run(fadeOut(0.5s));
    return;
  }
  if (std::exchange(started_, true)) return;
  inputOpen_ = false;
  startRun();
  gameChapter();
}

void Mode68::gameChapter() {
  darkenAll();
  sequence_.fill(0);
  for (int i = 0; i < sequenceLength_; ++i) {
    // Redraws until the cell differs from the one before it. A cell may still return later: 5, 9,
    // 5 can occur, 5, 5 cannot.
    do {
      sequence_[i] = random().getRandomNumber(0, kSide * kSide);
    } while (i > 0 && sequence_[i] == sequence_[i - 1]);
  }
  // Taken before the show plays its notes; right() then steps on from here by one note per correct
  // tap.
  noteIndex_ = musicManage.noteCounter();
  for (int i = 0; i < sequenceLength_; ++i) {
    Tile& tile = *boxes_[static_cast<std::size_t>(sequence_[i])];
    const bool isLast = i == sequenceLength_ - 1;
    // Step i lights at 0.5 * i seconds and goes dark 0.4 s later, so steps never overlap. With
    // three steps the last lights at 1.0 s and input opens at 1.4 s.
    tile.run(sequence(delay(0.5s * i), call([this, &tile] {
                        musicManage.playMusic();
                        tile.set(TileState::Lit);
                      }),
                      delay(0.4s), call([this, &tile, isLast] {
                        tile.set(TileState::Dark);
                        showPieceEnd(isLast);
                      })));
  }
}

void Mode68::showPieceEnd(bool isLast) {
  if (isLast) inputOpen_ = true;
}

bool Mode68::onTouchBegan(const Touch& touch) {
  if (!inputOpen_) return false;
  // Only one tile is taken, even on a line between tiles: the one expected, where it was touched.
  Tile& expected = *boxes_[static_cast<std::size_t>(sequence_[progress_])];
  if (expected.covers(touch.at)) {
    expected.set(TileState::Lit);
    right();
    return true;
  }
  // A touch that covers no tile is taken but changes nothing.
  const auto touched = std::ranges::find_if(boxes_, [&](const Tile* tile) { return tile->covers(touch.at); });
  if (touched != boxes_.end()) wrong(**touched);
  return true;
}

void Mode68::right() {
  ++progress_;
  musicManage.playNoteAt(++noteIndex_);
  if (progress_ < sequenceLength_) return;

  // The sequence grows after a round whose counter, before the increment, is a multiple of 3. The
  // score is added after the growth and before the cap: a round of 4 that grows to 5 pays 5.
  if (chapterCounter_++ % 3 == 0) ++sequenceLength_;
  add<Label>({.at = Vec2{kWidth / 2, kReadoutPlace.y - 150}, .z = 10, .color = kRed}, tr({"GREAT!!", "碉堡了!!"}),
             headline(context(), 45))
      .run(sequence(labelPop(), delay(0.5s), fadeOut(0.3s), call([this] { gameChapter(); }), removeSelf()));
  score_ += sequenceLength_;
  scoreLabel_->setText(std::to_string(score_));
  sequenceLength_ = std::min(sequenceLength_, kLongest);
  progress_ = 0;
  // Keeps touches out while the praise label runs and the next sequence is shown; showPieceEnd()
  // opens input again.
  inputOpen_ = false;
}

// progress_ still points at the missed step, so the expected tile can be lit as the answer while
// the wrong one blinks. The two are never the same tile, because onTouchBegan() tests the expected
// one first.
void Mode68::wrong(Tile& tile) {
  tile.set(TileState::Wrong);
  inputOpen_ = false;
  finished_ = true;
  endRun();
  tile.run(sequence(blink(1s, 6), call([this] { GameOver(); })));
  musicManage.overSound();
  Tile& expected = *boxes_[static_cast<std::size_t>(sequence_[progress_])];
  expected.run(sequence(delay(0.5s), call([&expected] { expected.set(TileState::Lit); })));
}

void Mode68::onTouchEnded(const Touch& /*touch*/) {
  // Lifting the finger clears the tapped tile, but after a loss the red tile and the answer have
  // to stay visible.
  if (!finished_) darkenAll();
}

void Mode68::darkenAll() {
  for (Tile* tile : boxes_) tile->set(TileState::Dark);
}

void Mode68::GameOver() { showPanel(kPanelColor, score_, score_); }

}  // namespace tessaly
