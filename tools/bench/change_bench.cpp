#include "bench/change_bench.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <variant>

#include "app/application.h"
#include "bench/bare_window.h"
#include "bench/samples.h"
#include "bots/roster.h"
#include "menu/mode_tiles.h"
#include "platform/sdl/paced_loop.h"
#include "services/house_style.h"
#include "services/navigation.h"

namespace tessaly {
namespace {

using Clock = std::chrono::steady_clock;

// One frame and a half: a frame of a change may take no longer.
constexpr double kLongestFrameOfAChange = 25;
constexpr double kOneFrame = 1000.0 / kTicksPerSecond;
// A player looks at a screen this long before tapping on, and a change that takes longer has stuck.
constexpr Seconds kLook = 0.5s;
constexpr Seconds kLongestChange = 5s;
constexpr Seconds kLookBeforePlay = 1s;
// The panel's buttons fly in before they can be pressed.
constexpr Seconds kPanelSettling = 1.2s;
// A player takes a moment to see that a dialog has opened.
constexpr int kTicksToNotice = 6;

enum class Kind { FirstVisit, Retry, Return, SecondVisit };
constexpr std::array kKindNames{"first visits", "retries", "returns", "second visits"};

struct Change {
  double worst = 0;       ///< The longest frame, in milliseconds.
  int skipped = 0;        ///< Ticks that no frame showed.
  double toMovement = 0;  ///< From the tap to the end of the first frame in which the new screen has moved, in ms.
};

struct Row {
  std::array<std::optional<Change>, 4> changes;
  Samples play;       ///< The frames between the changes.
  long waits = 0;     ///< Of those, the times that one waited for a picture.
  bool panel = true;  ///< The bot brought up each panel.
};

/// The game in the desktop's window, run in the game's own loop: sixty ticks a second, and a frame after the ticks
/// that are due, several at once after a stall, unless it looks like the one on the display.
class PacedGame {
 public:
  struct Frame {
    double time;  ///< Of the moves, the ticks and the drawing, in milliseconds.
    int skipped;  ///< Ticks that were due and that this frame is the first to show, or that were dropped.
    long waits;
    Clock::time_point end;
  };

  // The rating prompt would stand between a panel and the menu.
  explicit PacedGame(Desktop& desktop)
      : desktop_(desktop),
        game_({{"PingFen_TSY_v1_0", true}, {"PingFen_TSY_v4_0", true}},
              {.graphics = &desktop.platform().graphics, .audio = &desktop.platform().audio}),
        loop_(desktop.window(), {.tick =
                                     [this] {
                                       (*move_)();
                                       game_.tick();
                                       return true;
                                     },
                                 .draw = [this](Canvas& canvas) { game_.application().engine().draw(canvas); }}) {}

  Game& game() { return game_; }
  /// From now on ticks are due sixty a second.
  void restart() { loop_.restart(); }

  /// Waits for the next tick and runs those that are due, each after `move`, then draws. Unless `paced`, it runs one
  /// tick at once, and says nothing of the ticks due.
  Frame frame(const std::function<void()>& move, bool paced = true) {
    move_ = &move;
    PacedLoop::Pass pass;
    do {
      pass = paced ? loop_.pass() : loop_.passAtOnce();
    } while (pass.ticks == 0);
    return {.time = std::chrono::duration<double, std::milli>(pass.end - pass.start).count(),
            .skipped = paced ? pass.due - 1 : 0,
            .waits = pass.drawn ? desktop_.window().graphics().lastCost().picturesWaitedFor : 0,
            .end = pass.end};
  }

 private:
  Desktop& desktop_;
  Game game_;
  const std::function<void()>* move_ = nullptr;
  PacedLoop loop_;
};

/// The way in that the menu gives the mode, with its busiest sub-mode; the mixer and the Halloween screen bring
/// theirs in from above.
Destination wayInto(const Playable& mode) {
  std::optional<Destination> found;
  const auto consider = [&](const Destination& way) {
    if (way.screen == mode.screen && !found) found = way;
  };
  for (const ModeTile& tile : modeTiles()) {
    if (const auto* way = std::get_if<Destination>(&tile.opens)) {
      consider(*way);
    } else {
      for (const SubModeButton& button : buttonsOf(std::get<FamilyId>(tile.opens))) consider(button.opens);
    }
  }
  Destination way = found.value_or(Destination{mode.screen, {}, kFromTop});
  if (!mode.subModeKey.empty()) way.subMode = {mode.subModeKey, mode.subModes.back()};
  return way;
}

class Player {
 public:
  explicit Player(Desktop& desktop) : paced_(desktop) {}

  Row visit(const ScreenEntry& screen) {
    Row row;
    const Playable* mode = findPlayable(screen.id);
    const Destination way = mode ? wayInto(*mode) : Destination{screen.id, {}, kFromRight};
    const ScreenId home = mode ? mode->home : screen.id == ScreenId::Menu ? ScreenId::Shop : ScreenId::Menu;
    const Destination back{home, {}, kFromLeft};
    if (!game().screen()) game().open(home);
    if (game().screen() != home) change([&] { go(context(), back); });
    look(row);

    row.changes[static_cast<int>(Kind::FirstVisit)] = change([&] { go(context(), way); });
    if (mode) {
      row.panel = playToPanel(*mode, row);
      if (row.panel) row.changes[static_cast<int>(Kind::Retry)] = change(pressing("button_again"));
      row.panel = row.panel && playToPanel(*mode, row);
      row.changes[static_cast<int>(Kind::Return)] =
          row.panel ? change(pressing("button_main")) : change([&] { go(context(), back); });
    } else {
      look(row);
      row.changes[static_cast<int>(Kind::Return)] = change([&] { go(context(), back); });
    }
    look(row);
    row.changes[static_cast<int>(Kind::SecondVisit)] = change([&] { go(context(), way); });
    look(row);
    return row;
  }

 private:
  Game& game() { return paced_.game(); }
  Context& context() { return game().context(); }

  std::function<void()> pressing(std::string_view stem) {
    return [this, picture = localPicture(context(), stem)] { game().press(picture); };
  }

  /// Runs the screen for a moment, as play.
  void look(Row& row, Seconds time = kLook) {
    for (auto ticks = ticksIn(time); ticks > 0;) ticks -= add(row, paced_.frame([] {}));
  }

  /// Gives the ticks that the frame took.
  static int add(Row& row, const PacedGame::Frame& frame) {
    row.play.add(std::chrono::duration<double, std::milli>(frame.time));
    row.waits += frame.waits;
    return frame.skipped + 1;
  }

  /// Looks at the screen, then blunders until its panel opens, at once: the time between the changes counts for little.
  bool playToPanel(const Playable& mode, Row& row) {
    look(row, kLookBeforePlay);
    const std::unique_ptr<Bot> bot = mode.makeBot(game());
    int ticks = 0;
    const auto move = [&] {
      if (++ticks % kTicksToNotice == 0) {
        if (const std::optional<Vec2> no = stayInGameButton(game())) return game().tap(*no);
      }
      bot->blunder();
    };
    const std::int64_t limit = ticksIn(mode.longestLoss);
    while (ticks < limit && !showsPanel(game())) add(row, paced_.frame(move, false));
    if (!showsPanel(game())) return false;
    paced_.restart();
    look(row, kPanelSettling);
    return true;
  }

  /// Taps, and follows the change that the tap begins until it is over. Nothing if it begins none.
  std::optional<Change> change(const std::function<void()>& tap) {
    const Director& director = context().director;
    const Scene* outgoing = director.scene();
    Change change;
    Clock::time_point tapped;
    bool done = false;
    int ticksShown = 0;
    bool moved = false;
    const auto move = [&] {
      if (!std::exchange(done, true)) {
        tapped = Clock::now();
        tap();
      } else if (director.scene() != outgoing) {
        ++ticksShown;  // The tick that follows moves it from where it came in.
      }
    };
    paced_.restart();
    for (auto limit = ticksIn(kLongestChange); limit > 0; --limit) {
      const PacedGame::Frame frame = paced_.frame(move);
      change.worst = std::max(change.worst, frame.time);
      change.skipped += frame.skipped;
      if (!moved && ticksShown > 0) {
        moved = true;
        change.toMovement = std::chrono::duration<double, std::milli>(frame.end - tapped).count();
      }
      if (!director.isChanging()) break;
    }
    if (!moved) return std::nullopt;
    return change;
  }

  PacedGame paced_;
};

std::string cell(const std::optional<Change>& change) {
  if (!change) return fmt::format("{:>18}", "-");
  return fmt::format("{:>7.1f}{:>4}{:>7.0f}", change->worst, change->skipped, change->toMovement);
}

void printSummary(std::span<const Row> rows) {
  fmt::print("{:<14}{:>9}{:>12}{:>12}{:>12}{:>10}{:>16}{:>12}\n", "change", "changes", "worst ms", "> 16.7 ms",
             "> 25 ms", "skipped", "to movement p50", "p95, max");
  Samples allMovements;
  int all = 0;
  int allOverOne = 0;
  int allOverLimit = 0;
  for (std::size_t kind = 0; kind < kKindNames.size(); ++kind) {
    Samples worst;
    Samples movements;
    int overOne = 0;
    int overLimit = 0;
    int skipped = 0;
    for (const Row& row : rows) {
      const std::optional<Change>& change = row.changes[kind];
      if (!change) continue;
      worst.add(std::chrono::duration<double, std::milli>(change->worst));
      movements.add(std::chrono::duration<double, std::milli>(change->toMovement));
      allMovements.add(std::chrono::duration<double, std::milli>(change->toMovement));
      overOne += change->worst > kOneFrame ? 1 : 0;
      overLimit += change->worst > kLongestFrameOfAChange ? 1 : 0;
      skipped += change->skipped;
    }
    if (worst.size() == 0) continue;
    all += worst.size();
    allOverOne += overOne;
    allOverLimit += overLimit;
    fmt::print("{:<14}{:>9}{:>12.1f}{:>12}{:>12}{:>10}{:>16.0f}{:>7.0f}{:>5.0f}\n", kKindNames[kind], worst.size(),
               worst.worst(), overOne, overLimit, skipped, movements.median(), movements.percentile(95),
               movements.worst());
  }
  if (all == 0) return;
  Samples play;
  long waits = 0;
  for (const Row& row : rows) {
    if (row.play.size() > 0) play.add(std::chrono::duration<double, std::milli>(row.play.worst()));
    waits += row.waits;
  }
  fmt::print(
      "changes with no frame over 16.7 ms: {:.0f} % of {}; over 25 ms: {}; from the tap to the first movement: "
      "p95 {:.0f}, at most {:.0f} ms\n",
      100.0 * (all - allOverOne) / all, all, allOverLimit, allMovements.percentile(95), allMovements.worst());
  if (play.size() > 0) {
    fmt::print("play between the changes: the longest frame {:.1f} ms, frames that waited for a picture {}\n",
               play.worst(), waits);
  }
  const auto stuck = std::ranges::count(rows, false, &Row::panel);
  if (stuck > 0) fmt::print("screens whose panel the bot did not bring up: {}\n", stuck);
}

}  // namespace

void printChanges(Desktop& desktop, std::span<const ScreenEntry* const> screens) {
  fmt::print(
      "\nchanges as a player makes them: the longest frame in ms, the frames skipped, and the ms from the tap to "
      "the first movement\n");
  fmt::print("{:<16}{:>18}{:>18}{:>18}{:>18}{:>10}{:>7}\n", "screen", "first visit", "retry", "return", "second visit",
             "play max", "waits");
  const double before = residentMegabytes();
  Player player(desktop);
  std::vector<Row> rows;
  for (const ScreenEntry* screen : screens) {
    Row row = player.visit(*screen);
    fmt::print("{:<16}{}{}{}{}{:>10.1f}{:>7}{}\n", screen->className, cell(row.changes[0]), cell(row.changes[1]),
               cell(row.changes[2]), cell(row.changes[3]), row.play.size() > 0 ? row.play.worst() : 0.0, row.waits,
               row.panel ? "" : "  no panel");
    std::fflush(stdout);
    rows.push_back(std::move(row));
  }
  printSummary(rows);
  fmt::print("memory over the changes: {:.0f} MB before, {:.0f} MB after, at the peak {:.0f} MB\n", before,
             residentMegabytes(), peakMegabytes());
  fmt::print("work on pictures in a pass of the loop: the longest {:.1f} ms\n",
             static_cast<double>(desktop.window().graphics().longestPictureStep().count()) / 1000);
}

}  // namespace tessaly
