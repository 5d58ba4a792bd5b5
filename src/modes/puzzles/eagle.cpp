/*
 * Shows a grid with one cell of a darker shade and counts how many are found before the clock runs
 * out. Board builds the cells, picks the odd one and remembers its rectangle, which the mode asks
 * about on a touch. A hit passes the next colour to the board, which either grows or recolours
 * itself. The clock is a tick method that waits for the first touch, is taken off the schedule
 * while the back dialog is open, and at zero leads through endTime to the result panel.
 */
#include "modes/puzzles/eagle.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/nodes/sprite.h"
#include "engine/scene/actions.h"
#include "play/frame/back_dialog.h"
#include "play/frame/readouts.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr auto kPanelColors = std::to_array<Rgb>({{0, 198, 234}, {138, 123, 194}, {203, 178, 150}});
constexpr Rgb kBackOrange{237, 153, 91};
constexpr std::string_view kSecondsMark = "\"";
constexpr int kLargestGrid = 9;
constexpr float kFirstShade = 0.7f;
constexpr float kPalestShade = 0.95f;
/// The board gains a row and a column after these many hits.
constexpr auto kGrowthLevels = std::to_array({0, 1, 2, 4, 6, 9, 15});

}  // namespace

/// Cells of one colour in n rows and n columns with a gap of one between them, and one of them darker.
class Mode70::Board final : public Node {
 public:
  Board(Context& context, Rgb colour, float side) : Node(context) {
    // The size must be set before build, because cellSize divides the node's width.
    setSize({side, side});
    build(colour);
  }

  /// One hit, with the colour of the next board.
  void changeTouch(Rgb colour) {
    // The level before the hit is what the growth list is checked against: the first hit (0) gives
    // 3 × 3, the third (2) gives 5 × 5 and the sixteenth (15) gives 9 × 9.
    const int before = level_++;
    // The nearer to 1, the harder the odd cell is to see. Level 10 gives about 0.774, level 34
    // reaches 0.95, and from there the factor stays put.
    if (level_ <= 35) shadeFactor_ = std::min(kPalestShade, static_cast<float>(0.7 + 0.0073529408 * level_));
    if (std::ranges::count(kGrowthLevels, before) > 0) {
      ++gridSize_;
      build(colour);
    } else {
      changeColor(colour);
    }
  }

  /// In the board's own space, edges included.
  bool isOdd(Vec2 at) const { return oddRect_.contains(at); }

 private:
  // There are n cells and n + 1 gaps of one, the outer edges included: a width of 605 with n = 4
  // leaves 600, so 150 a cell.
  float cellSize() const { return (width() - static_cast<float>(gridSize_) - 1) / static_cast<float>(gridSize_); }

  // Indices run up a column and then on to the next. With n = 4 and cells of 150, index 5 is
  // column 1, row 1, with its corner at (152, 152).
  Rect square(int index) const {
    const float cell = cellSize();
    const auto column = static_cast<float>(index / gridSize_);
    const auto row = static_cast<float>(index % gridSize_);
    return {{column * (cell + 1) + 1, row * (cell + 1) + 1}, {cell, cell}};
  }

  // gridSize_ must be set first, since it picks the picture and the cell count. The old pointers
  // in cells_ go together with the children they point to.
  void build(Rgb colour) {
    removeAllChildren();
    cells_.clear();
    const PictureName frame{fmt::format("fangkuai_yuan{:02}.png", gridSize_), "boardPieces.plist"};
    for (int index = 0; index < gridSize_ * gridSize_; ++index) {
      const Rect place = square(index);
      auto& cell = add<Sprite>({.at = place.origin, .anchor = anchor::kBottomLeft}, frame);
      cell.setScale({place.size.width / cell.width(), place.size.height / cell.height()});
      cells_.push_back(&cell);
    }
    changeColor(colour);
  }

  // Draws a new odd cell among those present and stores its rectangle, so colour and hit area
  // change together. Shaded channels are cut down to whole numbers.
  void changeColor(Rgb colour) {
    const int odd = random().next() % static_cast<int>(cells_.size());
    const auto shade = [this](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * shadeFactor_); };
    for (int index = 0; index < std::ssize(cells_); ++index) {
      cells_[static_cast<std::size_t>(index)]->setColor(
          index == odd ? Rgb{shade(colour.r), shade(colour.g), shade(colour.b)} : colour);
    }
    oddRect_ = square(odd);
  }

  std::vector<Sprite*> cells_;
  Rect oddRect_;
  int level_ = 0;
  int gridSize_ = 2;
  float shadeFactor_ = kFirstShade;
};

ModeTraits Mode70::traits() const {
  ModeTraits traits = puzzleTraits({"Eagle Mode", "鹰眼模式"}, MenuPage::Third);
  traits.exits.shareAlsoRates = true;
  traits.help->title.chinese = "找到不同颜色的方块吧！";
  return traits;
}

void Mode70::CreateTiles() {
  scoreLabel_ = &addScoreLabel(*this, 10);
  addPlate(*this);

  const Size backSize{596, kHeight / 9};
  backButton_ = &add<ColorLayer>({.at = Vec2{kWidth / 2 - backSize.width / 2, 120}, .z = 2}, kBackOrange, backSize);
  auto& back = add<Label>({.at = backButton_->center(), .z = 3}, tr({"Back", "返回"}), headline(context(), 50));
  back.add<Sprite>({.at = Vec2{-20, back.height() / 2}, .z = 1, .scale = 0.8f}, "button_back.png");

  // The board is square and takes the smaller of the screen less 40 and the space between score
  // and bar less 80, so both labels must already be placed.
  const float side = std::min(std::min(kWidth, kHeight) - 40,
                              scoreLabel_->y() - back.y() - scoreLabel_->height() / 2 - backSize.height / 2 - 80);
  board_ = &add<Board>({.at = Vec2{kWidth / 2, (scoreLabel_->y() + back.y()) / 2}}, nextColor(), side);

  helpFinger_ =
      &add<Sprite>({.at = board_->position(), .z = 9}, PictureName{"helpFinger_basic.png", "helpFingers.plist"});
  helpFinger_->add<Label>({.at = helpFinger_->size().center()}, tr({"Find Different Tile", "请找到不同的颜色"}),
                          headline(context(), 38));

  scoreLabel_->setText(fmt::format(" 60.000{}", kSecondsMark));
  everyTick(&Mode70::updateTime);
}

Rgb Mode70::nextColor() {
  colorManage.choose(colorManage.tilesColorMode(), kRandomColorNum);
  return colorManage.tileColor();
}

bool Mode70::onTouchBegan(const Touch& touch) {
  // The exchange lets the help fade on the first touch alone; later touches skip the block.
  if (!std::exchange(firstTouchDone_, true)) {
    hideHelp();
    helpFinger_->run(fadeOut(0.5s));
    for (const auto& hint : helpFinger_->children()) hint->run(fadeOut(0.5s));
  }
  clockRunning_ = true;
  startRun();
  const Vec2 at = toLocal(touch.at);
  // Moves the touch from the mode's space into the board's, whose position is its centre: a touch
  // on that centre becomes half the board's size.
  if (board_->isOdd(at - board_->position() + board_->size().center())) {
    board_->changeTouch(nextColor());
    musicManage.playMusic();
    ++score_;
  }
  if (backButton_->boundingBox().contains(at)) onBacktoMainDialog();
  return true;
}

// The time left is secondsLeft_ plus secondFraction_, at first 59 + 1 = 60.
void Mode70::updateTime() {
  if (!clockRunning_) return;
  secondFraction_ -= kFrameTime;
  if (secondFraction_ <= 0) {
    if (secondsLeft_ == 0) {
      scoreLabel_->setText(" 00:000");
      musicManage.overSound();
      endTime();
      unschedule(&Mode70::updateTime);
      return;
    }
    --secondsLeft_;
    // Added rather than set to 1, so what the last tick overshot is not lost.
    secondFraction_ += 1;
  }
  const int thousandths = static_cast<int>(secondFraction_ * 1000);
  // The zeros are padded by hand: 45 thousandths read .045 and 7 read .007.
  const char* format = thousandths > 99 ? " {}.{}{}" : thousandths >= 10 ? " {}.0{}{}" : "{}.00{}{}";
  scoreLabel_->setText(fmt::format(fmt::runtime(format), secondsLeft_, thousandths, kSecondsMark));
}

void Mode70::endTime() {
  scoreLabel_->setText("时间到!!!");
  endRun();
  // Three pulses of 0.3 s each, so the panel comes about 0.9 s after the run has ended.
  scoreLabel_->run(
      sequence(repeat(3, sequence(scaleTo(0.15s, 1.2f), scaleTo(0.15s, 0.8f))), call([this] { GameOver(); })));
}

void Mode70::onBacktoMainDialog() {
  // Both halves of the time stay as they are while the tick is unscheduled, so answering no
  // resumes from the same reading.
  unschedule(&Mode70::updateTime);
  setTouchMode(TouchMode::Off);
  add<BackDialog>({.z = BackDialog::kDepth}, BackDialog::Rules{.onYes = [this] { leaveForMenu(); },
                                                               .onNo =
                                                                   [this] {
                                                                     everyTick(&Mode70::updateTime);
                                                                     setTouchMode(TouchMode::OneByOne);
                                                                   }});
}

void Mode70::GameOver() {
  const Rgb color = kPanelColors[static_cast<std::size_t>(random().getRandomNumber(0, 3))];
  showPanel(color, score_, score_ / 2);
}

}  // namespace tessaly
