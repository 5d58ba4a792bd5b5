/*
 * Slides a row of boxes one screen width at a time and asks after each slide about the box that
 * has arrived in the middle. The first touch only starts the run; after that a right answer starts
 * the next slide, and the end of the slide reopens input and refills the timer bar. A wrong button
 * and an empty bar both lead to lose(). kinds_ and boxIndex_ must stay in step with the position
 * of the line.
 */
#include "modes/puzzles/memory.h"

#include <fmt/core.h>

#include "engine/nodes/layer.h"
#include "engine/scene/actions.h"
#include "play/frame/camera_shock.h"
#include "play/frame/readouts.h"

namespace tessaly {
namespace {

constexpr Rgb kPanelColor{175, 86, 216};
constexpr Rgb kPressed{150, 150, 150};
constexpr float kFullBar = 0.9f * kWidth;
constexpr float kBarHeight = 20;
/// A full bar empties in 0.75 s.
constexpr float kBarPerSecond = 1.2f * kWidth;
constexpr Vec2 kBarStart{kWidth / 20, 0.9f * kHeight};
constexpr int kKinds = 3;

}  // namespace

ModeTraits Mode69::traits() const {
  ModeTraits traits = puzzleTraits({"Memory", "记忆"}, MenuPage::Start);
  showHelpOnFirstBuilds(traits);
  return traits;
}

void Mode69::CreateTiles() {
  reseedFromClock(context());
  answerButtons_ = {
      &add<Sprite>({.at = Vec2{kWidth / 4, 200}, .z = 1, .tag = static_cast<int>(Answer::Same)}, "dui01.png"),
      &add<Sprite>({.at = Vec2{3 * kWidth / 4, 200}, .z = 1, .tag = static_cast<int>(Answer::Other)}, "cuo01.png")};
  add<ColorLayer>({}, Rgb{253, 247, 230});
  add<Sprite>({.at = kBarStart,
               .z = 2,
               .anchor = anchor::kLeft,
               .scale = Scale{kFullBar, kBarHeight},
               .color = Rgb{150, 150, 150}},
              "mode67.png");
  barLength_ = kFullBar;
  timerBar_ = &add<Sprite>(
      {.at = kBarStart, .z = 3, .anchor = anchor::kLeft, .scale = Scale{barLength_, kBarHeight}, .color = kRed},
      "mode67.png");

  boxTint_ = colorManage.tileColor();
  helpFinger_ = &add<Sprite>({.at = kCenter, .z = 9}, PictureName{"helpFinger_up.png", "helpFingers.plist"});
  scoreLabel_ = &addScoreLabel(*this, 10);
  addPlate(*this);

  boxLine_ = &add<Node>({.at = kCenter + Vec2{0, 30}, .z = 1});
  const int first = twister().between(1, kKinds);
  // The first two boxes share a kind, so the first question, asked with boxIndex_ at 1, has the
  // answer Same.
  addBox(first);
  addBox(first);
  addBox(twister().between(1, kKinds));
}

// Box n sits n screen widths along the line in the line's own coordinates, however far the line
// has slid: the fourth goes to 3 * kWidth and reaches the middle after three slides. The place is
// read from kinds_.size(), so the push has to come last.
void Mode69::addBox(int kind) {
  boxLine_->add<Sprite>({.at = Vec2{static_cast<float>(kinds_.size()) * kWidth, 0}, .color = boxTint_},
                        fmt::format("box0{}.png", kind));
  kinds_.push_back(kind);
}

// One box is added per slide, which keeps two waiting beyond the middle. With answerOpen_ false
// until the slide ends, a second tap cannot answer the same pair twice.
void Mode69::boxLineMove() {
  addBox(random().getRandomNumber(1, kKinds + 1));
  answerOpen_ = false;
  boxLine_->run(sequence(moveBy(0.3s, {-kWidth, 0}), call([this] { boxLineMovEnd(); })));
}

void Mode69::boxLineMovEnd() {
  answerOpen_ = true;
  ++boxIndex_;
  barLength_ = kFullBar;
}

bool Mode69::onTouchBegan(const Touch& touch) {
  if (!std::exchange(started_, true)) {
    helpFinger_->run(fadeOut(0.5s));
    startRun();
    boxLineMove();
    everyTick(&Mode69::update);
  }
  if (gameOver_ || !answerOpen_) return false;
  const Vec2 at = toLocal(touch.at);
  for (Sprite* button : answerButtons_) {
    if (!button->boundingBox().contains(at)) continue;
    button->setColor(kPressed);
    // The first boxLineMovEnd() has raised boxIndex_ to 1 before answers open, so the index minus
    // one cannot wrap.
    const Answer right = kinds_[boxIndex_] == kinds_[boxIndex_ - 1] ? Answer::Same : Answer::Other;
    if (button->tag() == static_cast<int>(right)) {
      boxLineMove();
      scoreLabel_->setText(std::to_string(++score_));
      musicManage.playMusic();
    } else {
      lose();
    }
  }
  return true;
}

void Mode69::onTouchEnded(const Touch& /*touch*/) {
  if (gameOver_) return;
  for (Sprite* button : answerButtons_) button->setColor(kWhite);
}

void Mode69::update() {
  if (gameOver_) return;
  // The bar drains only while an answer is awaited and holds its length during a slide.
  if (answerOpen_ && barLength_ > 0) barLength_ -= kFrameTime * kBarPerSecond;
  if (barLength_ <= 0) {
    lose();
    timerBar_->setScale({0, kBarHeight});
  } else {
    timerBar_->setScale({barLength_, kBarHeight});
  }
}

// Setting gameOver_ makes later touches and ticks return early, so the panel is scheduled once.
void Mode69::lose() {
  gameOver_ = true;
  endRun();
  after(1s, &Mode69::GameOver);
  musicManage.overSound();
  CameraShockBig(*this, 2.5f);
}

void Mode69::GameOver() { showPanel(kPanelColor, score_, score_); }

}  // namespace tessaly
