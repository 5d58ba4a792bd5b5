#include "bench/screen_bench.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include <algorithm>

#include "app/application.h"
#include "bench/bare_window.h"
#include "bench/samples.h"
#include "bots/roster.h"

namespace tessaly {
namespace {

constexpr int kDrawnFrames = 900;
constexpr int kBareTicks = 3000;
constexpr int kBuilds = 21;
// A mode and Arcade take turns of this many frames, of which the first few after a change do not count.
constexpr int kTurnFrames = 30;
constexpr int kSettling = 2;

/// For the screens that are no games: drags up and down, which moves their lists and presses nothing.
class Browser final : public Bot {
 public:
  using Bot::Bot;

  void play() override {
    const int phase = ticks_++ % 90;
    const float way = static_cast<float>(phase) * (ticks_ / 90 % 2 == 0 ? 20.0f : -20.0f);
    const Vec2 finger{20, 700 + way};
    if (phase == 0) game.down(finger);
    if (phase < 12) game.move(finger);
    if (phase == 12) game.up(finger);
  }
  void blunder() override {}

 private:
  int ticks_ = 0;
};

}  // namespace

Rig::Rig(Desktop& desktop, ScreenId screen)
    : desktop_(desktop),
      screen_(screen),
      game_({}, {.graphics = &desktop.platform().graphics, .audio = &desktop.platform().audio}) {
  // As a rule the last sub-mode is the busiest.
  if (const Playable* mode = findPlayable(screen); mode && !mode->subModeKey.empty()) {
    game_.set(mode->subModeKey, mode->subModes.back());
  }
  open();
}

Seconds Rig::open() {
  const Playable* mode = findPlayable(screen_);
  bot_ = mode ? mode->makeBot(game_) : make<Browser>(game_);
  return timeOf([this] { game_.open(screen_); });
}

Seconds Rig::step() {
  if (game_.screen() != screen_ || showsPanel(game_)) open();
  const Seconds before = game_.busyTime();
  bot_->play();
  game_.tick();
  return game_.busyTime() - before;
}

Seconds Rig::draw() {
  SDL_PumpEvents();
  // As in the game, over the frame before.
  return timeOf(
      [this] { desktop_.window().show([this](Canvas& canvas) { game_.application().engine().draw(canvas); }, false); });
}

void printScreenHeadings() {
  fmt::print("{:<16}{:>10}{:>12}{:>12}{:>12}{:>10}{:>10}{:>10}{:>8}{:>8}{:>9}{:>12}\n", "screen", "tick µs",
             "frame p50", "frame p99", "frame max", "build ms", "kpixels", "blended", "draws", "batches", "peak MB",
             "Arcade p99");
}

ScreenRow printScreenRow(Desktop& desktop, const ScreenEntry& screen, Rig* arcade) {
  Rig rig(desktop, screen.id);
  rig.draw();  // In the game this frame is the first of a transition.
  const bool paired = arcade && findPlayable(screen.id) && screen.id != ScreenId::Arcade;

  // These come first, so that the worst frame includes each first use of a note, a picture or a glyph.
  Samples frames;
  Samples arcadeFrames;
  FrameCost cost;
  const auto measure = [&](Rig& measured, Samples& into, bool counts) {
    const Seconds tick = measured.step();
    const Seconds frame = tick + measured.draw();
    if (!counts) return;
    into.add(frame);
    if (&into == &frames) cost += desktop.window().graphics().lastCost();
  };
  if (!paired) {
    for (int i = 0; i < kDrawnFrames; ++i) measure(rig, frames, true);
  }
  // A mode takes turns with Arcade, so that both meet the same load of the machine. The first frames after each
  // change between the two draw the whole window and its backdrop anew, as after a change of screen: they do not
  // count, but for the mode's first turn, which holds its first uses.
  for (int turn = 0; paired && frames.size() < kDrawnFrames; ++turn) {
    for (int i = 0; i < kTurnFrames && frames.size() < kDrawnFrames; ++i) {
      measure(rig, frames, turn == 0 || i >= kSettling);
    }
    for (int i = 0; i < kTurnFrames && arcadeFrames.size() < kDrawnFrames; ++i) {
      measure(*arcade, arcadeFrames, i >= kSettling);
    }
  }
  Samples ticks;
  for (int i = 0; i < kBareTicks; ++i) ticks.add(rig.step());
  Samples builds;
  for (int i = 0; i < kBuilds; ++i) builds.add(rig.open());

  // Per frame: thousands of pixels, and draws.
  const auto perFrame = [](long total, double unit) { return static_cast<double>(total) / kDrawnFrames / unit; };
  const std::string alongside = paired ? fmt::format("{:.2f}", arcadeFrames.percentile(99)) : "";
  fmt::print("{:<16}{:>10.1f}{:>12.2f}{:>12.2f}{:>12.2f}{:>10.2f}{:>10.0f}{:>10.0f}{:>8.0f}{:>8.0f}{:>9.0f}{:>12}\n",
             screen.className, ticks.mean() * 1000, frames.median(), frames.percentile(99), frames.worst(),
             builds.median(), perFrame(cost.pixels, 1000), perFrame(cost.blendedPixels, 1000), perFrame(cost.draws, 1),
             perFrame(cost.batches, 1), peakMegabytes(), alongside);
  std::fflush(stdout);
  return {.className = screen.className,
          .p99 = frames.percentile(99),
          .arcadeP99 = paired ? std::optional(arcadeFrames.percentile(99)) : std::nullopt};
}

void printVerdict(std::span<const ScreenRow> rows) {
  std::vector<std::string> slower;
  for (const ScreenRow& row : rows) {
    if (row.arcadeP99 && row.p99 > *row.arcadeP99 * kMostOverArcade) {
      slower.push_back(fmt::format("{} {:.2f} ({:.1f} x)", row.className, row.p99, row.p99 / *row.arcadeP99));
    }
  }
  fmt::print("modes over {:.1f} x the frame p99 of Arcade's frames drawn between their own: {}\n", kMostOverArcade,
             slower.empty() ? "none" : fmt::format("{}", fmt::join(slower, ", ")));
}

}  // namespace tessaly
