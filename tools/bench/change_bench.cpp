#include "bench/change_bench.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/application.h"
#include "bench/bare_window.h"
#include "bench/samples.h"
#include "bench/system_mouse.h"
#include "bots/roster.h"
#include "menu/families.h"
#include "menu/menu_style.h"
#include "menu/mode_tiles.h"
#include "platform/pictures/limits.h"
#include "platform/sdl/input_mapper.h"
#include "platform/sdl/paced_loop.h"
#include "platform/sdl/viewport.h"
#include "services/house_style.h"
#include "services/navigation.h"

namespace tessaly {
namespace {

using Clock = std::chrono::steady_clock;

// One frame and a half: a frame of a change may take no longer.
constexpr double kLongestFrameOfAChange = 25;
constexpr double kOneFrame = 1000.0 / kTicksPerSecond;
// A player's tap holds the button down this long.
constexpr std::chrono::milliseconds kHold{40};
// The pointer comes to rest on the place before it presses, and the press falls anywhere between two ticks, as a
// player's does: the press comes this long after the bench decides on it, and up to a tick later.
constexpr std::chrono::milliseconds kPointerAtRest{30};
// A player looks at a screen this long before tapping on, and a change that takes longer has stuck.
constexpr Seconds kLook = 0.5s;
// The game's first screen has its pictures all on the renderer, as a player who has just started it finds it.
constexpr Seconds kFirstLook = 5s;
constexpr Seconds kLongestChange = 5s;
// Without a window manager the focus follows the pointer, and a window that loses it stands still until it comes back.
constexpr Seconds kLongestInBackground = 10s;
constexpr Seconds kLookBeforePlay = 1s;
// The panel's buttons fly in before they can be pressed, and so do a family's once its tile is pressed.
constexpr Seconds kPanelSettling = 1.2s;
constexpr Seconds kFamilyOpening = 0.5s;
// A player takes a moment to see that a dialog has opened.
constexpr int kTicksToNotice = 6;
constexpr std::size_t kWorstShown = 10;

enum class Kind { FirstVisit, Retry, Return, SecondVisit };
constexpr std::array kKindNames{"first visits", "retries", "returns", "second visits"};
constexpr std::array kKindName{"first visit", "retry", "return", "second visit"};

struct Change {
  double worst = 0;       ///< The longest frame after the press, in milliseconds.
  int skipped = 0;        ///< Ticks that no frame showed.
  double toMovement = 0;  ///< From the press to the first frame presented in which the new screen has moved, in ms.
};

struct Row {
  std::string_view screen;
  std::array<std::optional<Change>, 4> changes;
  Samples play;       ///< The frames between the changes.
  long waits = 0;     ///< Of those, the times that one waited for a picture.
  bool panel = true;  ///< The bot brought up each panel.
};

/// SDL stamps an event in whole milliseconds of a clock of its own, as it takes the event from the window system.
class EventClock {
 public:
  /// At the turn of SDL's millisecond, so that the two clocks are set against each other well within one.
  EventClock() {
    const Uint64 start = SDL_GetTicks64();
    Uint64 now = start;
    while (now == start) now = SDL_GetTicks64();
    zero_ = Clock::now() - std::chrono::milliseconds(now);
  }

  /// Halfway through the millisecond of its stamp.
  Clock::time_point arrivalOf(Uint32 timestamp) const {
    return zero_ + std::chrono::microseconds(std::int64_t{timestamp} * 1000 + 500);
  }

 private:
  Clock::time_point zero_;
};

/// The game in the desktop's window, run in the game's own loop: sixty ticks a second, and a frame after the ticks
/// that are due, several at once after a stall, unless it looks like the one on the display. Its input comes from the
/// window, as the game's does.
class PacedGame {
 public:
  struct Frame {
    double time;  ///< Of the moves, the ticks and the drawing, in milliseconds.
    int skipped;  ///< Ticks that were due and that this frame is the first to show, or that were dropped.
    long waits;
    bool drawn;
    Clock::time_point end;  ///< Once the frame, if any, was presented.
  };

  // The rating prompt would stand between a panel and the menu.
  explicit PacedGame(Desktop& desktop)
      : desktop_(desktop),
        game_({{"PingFen_TSY_v1_0", true}, {"PingFen_TSY_v4_0", true}},
              // Chance plays as in the game, whose pictures differ from one visit of a screen to the next.
              {.seed = std::random_device()(),
               .graphics = &desktop.platform().graphics,
               .audio = &desktop.platform().audio}),
        input_(desktop.window().size(), {.touch =
                                             [this](TouchPhase phase, Finger finger) {
                                               game_.touch(phase, {&finger, 1});
                                             },
                                         .tilt = [this](Vec2 tilt) { game_.tilt(tilt); },
                                         .wheel = [this](Vec2 at, Vec2 notches) { game_.wheel(at, notches); },
                                         .back = [] {},
                                         .takesSwipes = [this] { return game_.application().engine().takesSwipes(); }}),
        loop_(desktop.window(), {.tick =
                                     [this] {
                                       input_.beforeTick();
                                       (*move_)();
                                       game_.tick();
                                       return true;
                                     },
                                 .draw = [this](Canvas& canvas) { game_.application().engine().draw(canvas); },
                                 .input = [this](const SDL_Event& event) { hear(event); },
                                 .window =
                                     [this](const WindowNews& news) {
                                       if (news.size) input_.resize(*news.size);
                                     }}) {}

  Game& game() { return game_; }
  /// From now on ticks are due sixty a second.
  void restart() { loop_.restart(); }

  /// Waits for the next tick and runs those that are due, each after `move`, then draws. Unless `paced`, it runs one
  /// tick at once, and says nothing of the ticks due.
  Frame frame(const std::function<void()>& move, bool paced = true) {
    move_ = &move;
    PacedLoop::Pass pass;
    const Clock::time_point asked = Clock::now();
    do {
      // A signal to end closes the window as the player's close does.
      if (loop_.closed()) throw std::runtime_error("its window was closed");
      if (Clock::now() - asked > kLongestInBackground) {
        throw std::runtime_error("its window stood in the background with no ticks: give it the focus");
      }
      pass = paced ? loop_.pass() : loop_.passAtOnce();
    } while (pass.ticks == 0);
    return {.time = std::chrono::duration<double, std::milli>(pass.end - pass.start).count(),
            .skipped = paced ? pass.due - 1 : 0,
            .waits = pass.drawn ? desktop_.window().graphics().lastCost().picturesWaitedFor : 0,
            .drawn = pass.drawn,
            .end = pass.end};
  }

  /// Where a point of the game lies on the display.
  SDL_Point onDisplay(Vec2 at) {
    Window& window = desktop_.window();
    const Vec2 inWindow = Viewport(window.size()).toPixels()(at);
    SDL_Point corner{};
    SDL_GetWindowPosition(&window.sdlWindow(), &corner.x, &corner.y);
    return {corner.x + static_cast<int>(std::floor(inWindow.x)), corner.y + static_cast<int>(std::floor(inWindow.y))};
  }

  /// From now on, the arrival of the next press.
  void awaitPress() {
    pressed_.reset();
    clock_ = EventClock();
  }
  /// When the window received the press awaited, if it has.
  std::optional<Clock::time_point> pressed() const { return pressed_; }

 private:
  void hear(const SDL_Event& event) {
    if (event.type == SDL_MOUSEBUTTONDOWN && !pressed_) pressed_ = clock_.arrivalOf(event.button.timestamp);
    input_.handle(event);
  }

  Desktop& desktop_;
  Game game_;
  InputMapper input_;
  const std::function<void()>* move_ = nullptr;
  EventClock clock_;
  std::optional<Clock::time_point> pressed_;
  PacedLoop loop_;
};

/// How a player makes a change: presses on what shows these names, a picture or a text, one after the other, the
/// last of which begins it. The first lies on this page of the start screen. A change that no press makes is asked
/// for, and not measured.
struct Way {
  std::vector<std::string> presses;
  std::optional<MenuPage> page;
  Destination asked;
};

/// The buttons to the screens that are no modes, and back, where a player finds them: the start screen's, and the
/// start screen itself behind the shop.
struct Door {
  ScreenId screen;
  std::string_view in;
  std::string_view out;
};
constexpr std::array kDoors{
    Door{ScreenId::Shop, "button_extra", "Back"},  Door{ScreenId::ColorSelect, "button_color", "button_back2.png"},
    Door{ScreenId::Mixer, "button_mixer", "Back"}, Door{ScreenId::HalloweenSelect, "", "Back"},
    Door{ScreenId::Menu, "Back", "button_extra"},
};

/// The menu's pages of tiles, in order.
MenuPage pageOfTile(std::size_t index) {
  constexpr std::array kPages{MenuPage::First, MenuPage::Second, MenuPage::Third};
  return kPages.at(index / (kTileColumns * kTileRows));
}

/// The way in that the menu gives the mode, with its busiest sub-mode: its tile, or the tile of its family and then
/// the family's button. The mixer and the Halloween screen bring theirs in from above, and are asked for.
Way wayInto(const Context& context, const Playable& mode) {
  const int busiest = mode.subModes.back();
  const auto fits = [&](const Destination& way) { return way.screen == mode.screen; };
  const auto best = [&](const Destination& way) { return fits(way) && way.subMode.value == busiest; };
  std::optional<Way> found;
  const auto consider = [&](const Way& way, bool isBest) {
    if (!found || (isBest && found->asked.subMode.value != busiest)) found = way;
  };
  const std::span<const ModeTile> tiles = modeTiles();
  for (std::size_t index = 0; index < tiles.size(); ++index) {
    const ModeTile& tile = tiles[index];
    const std::string name(tile.name.english);
    if (const auto* way = std::get_if<Destination>(&tile.opens)) {
      if (fits(*way)) consider({{name}, pageOfTile(index), *way}, best(*way));
      continue;
    }
    const Family& family = familyOf(std::get<FamilyId>(tile.opens));
    for (std::size_t number = 1; const SubModeButton& button : buttonsOf(family.id)) {
      const std::string stem = fmt::format("{}_{}", family.icons, number++);
      const std::string icon = family.iconsHaveWords ? localPicture(context, stem) : stem + ".png";
      if (fits(button.opens)) consider({{name, icon}, pageOfTile(index), button.opens}, best(button.opens));
    }
  }
  if (found) return *found;
  Destination asked{mode.screen, {}, kFromTop};
  if (!mode.subModeKey.empty()) asked.subMode = {mode.subModeKey, busiest};
  return {{}, std::nullopt, asked};
}

/// A door's name is a text, a picture's file, or the stem of a picture that each language has of its own.
std::string nameOnScreen(const Context& context, std::string_view name) {
  return name.ends_with(".png") || name == "Back" ? std::string(name) : localPicture(context, name);
}

class Player {
 public:
  explicit Player(Desktop& desktop) : desktop_(desktop), paced_(desktop) {}

  Row visit(const ScreenEntry& screen) {
    Row row{.screen = screen.className};
    const Playable* mode = findPlayable(screen.id);
    const auto* door = std::ranges::find(kDoors, screen.id, &Door::screen);
    const ScreenId home = mode ? mode->home : screen.id == ScreenId::Menu ? ScreenId::Shop : ScreenId::Menu;
    Way in = mode ? wayInto(context(), *mode) : Way{{}, std::nullopt, {screen.id, {}, kFromRight}};
    if (!mode && door != kDoors.end() && !door->in.empty()) in.presses = {nameOnScreen(context(), door->in)};
    Way out{{}, std::nullopt, {home, {}, kFromLeft}};
    if (!mode && door != kDoors.end()) out.presses = {nameOnScreen(context(), door->out)};

    where_ = fmt::format("{}, on the way", screen.className);
    const bool first = !game().screen();
    if (first) game().open(home);
    if (game().screen() != home) change({{}, std::nullopt, {home, {}, kFromLeft}});
    look(row, first ? kFirstLook : kLook);

    row.changes[static_cast<int>(Kind::FirstVisit)] = change(in, Kind::FirstVisit, screen);
    if (mode) {
      row.panel = playToPanel(*mode, row);
      if (row.panel) {
        row.changes[static_cast<int>(Kind::Retry)] =
            change({{localPicture(context(), "button_again")}, std::nullopt, in.asked}, Kind::Retry, screen);
      }
      row.panel = row.panel && playToPanel(*mode, row);
      if (row.panel) out.presses = {localPicture(context(), "button_main")};
      row.changes[static_cast<int>(Kind::Return)] = change(out, Kind::Return, screen);
    } else {
      look(row);
      row.changes[static_cast<int>(Kind::Return)] = change(out, Kind::Return, screen);
    }
    look(row);
    row.changes[static_cast<int>(Kind::SecondVisit)] = change(in, Kind::SecondVisit, screen);
    look(row);
    return row;
  }

  /// Of the changes made by a press, the slowest to move, with their names.
  std::vector<std::pair<double, std::string>>& slowest() { return slowest_; }
  /// The changes that no press made, or that never moved.
  int unmeasured() const { return unmeasured_; }
  /// Where the longest step of picture work came, and the one that ran longest on the game's thread.
  const std::string& longestStepIn() const { return longestStepIn_; }
  const std::string& longestOnThreadIn() const { return longestOnThreadIn_; }

 private:
  Game& game() { return paced_.game(); }
  Context& context() { return game().context(); }

  /// A pass of the loop, noting where the longest step of picture work came.
  PacedGame::Frame frame(const std::function<void()>& move, bool paced = true) {
    const StepTimes longest = desktop_.window().graphics().longestPictureSteps();
    PacedGame::Frame frame = paced_.frame(move, paced);
    const StepTimes now = desktop_.window().graphics().longestPictureSteps();
    if (now.taken > longest.taken) longestStepIn_ = where_;
    if (now.onThread > longest.onThread) longestOnThreadIn_ = where_;
    return frame;
  }

  /// Runs the screen for a moment, as play.
  void look(Row& row, Seconds time = kLook) {
    for (auto ticks = ticksIn(time); ticks > 0;) ticks -= add(row, frame([] {}));
  }

  /// Gives the ticks that the frame took.
  static int add(Row& row, const PacedGame::Frame& frame) {
    row.play.add(std::chrono::duration<double, std::milli>(frame.time));
    row.waits += frame.waits;
    return frame.skipped + 1;
  }

  /// Looks at the screen, then blunders until its panel opens, at once: the time between the changes counts for little.
  bool playToPanel(const Playable& mode, Row& row) {
    where_ = fmt::format("{}, in play", row.screen);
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
    while (ticks < limit && !showsPanel(game())) add(row, frame(move, false));
    if (!showsPanel(game())) return false;
    paced_.restart();
    look(row, kPanelSettling);
    return true;
  }

  /// Presses what shows this name, holds and lets go, from the window system. False if it is not on screen.
  bool press(const std::string& name) {
    const std::optional<NodeView> target = game().find(name);
    if (!target) return false;
    paced_.awaitPress();
    std::uniform_int_distribution<std::int64_t> withinATick(
        0, std::chrono::duration_cast<std::chrono::microseconds>(kTick).count());
    mouse_.tap(paced_.onDisplay(target->box.center()), kPointerAtRest + std::chrono::microseconds(withinATick(phase_)),
               kHold);
    return true;
  }

  /// Makes a change the way a player does, and follows it until it is over. Nothing if no press made it.
  std::optional<Change> change(const Way& way, Kind kind, const ScreenEntry& screen) {
    where_ = fmt::format("{}, {}", screen.className, kKindName[static_cast<int>(kind)]);
    std::optional<Change> made = change(way);
    if (made) slowest_.emplace_back(made->toMovement, where_);
    unmeasured_ += made ? 0 : 1;
    return made;
  }

  std::optional<Change> change(const Way& way) {
    if (!way.presses.empty() && way.page && !game().find(way.presses.front())) {
      // The start screen opens where it was told to, as after a return from a mode of that page.
      game().set(kMenuPageKey, static_cast<int>(*way.page));
      change(Way{{}, std::nullopt, {ScreenId::Menu, {}, kFromLeft}});
    }
    for (std::size_t i = 0; i + 1 < way.presses.size(); ++i) {
      if (!press(way.presses[i])) return ask(way);
      for (auto ticks = ticksIn(kFamilyOpening); ticks > 0;) ticks -= frame([] {}).skipped + 1;
      mouse_.finish();
    }
    if (way.presses.empty() || !press(way.presses.back())) return ask(way);
    return follow();
  }

  std::optional<Change> ask(const Way& way) {
    bool asked = false;
    const std::function<void()> move = [&] {
      if (!std::exchange(asked, true)) go(context(), way.asked);
    };
    for (auto limit = ticksIn(kLongestChange); limit > 0 && (!asked || context().director.isChanging()); --limit) {
      frame(move);
    }
    return std::nullopt;
  }

  /// From the arrival of the press to the first frame presented in which the incoming screen has moved, and until
  /// the change is over.
  std::optional<Change> follow() {
    const Director& director = context().director;
    const Scene* outgoing = director.scene();
    Change change;
    int ticksShown = 0;
    std::optional<Clock::time_point> moved;
    const std::function<void()> move = [&] {
      if (director.scene() != outgoing) ++ticksShown;  // The tick that follows moves it from where it came in.
    };
    for (auto limit = ticksIn(kLongestChange); limit > 0; --limit) {
      const PacedGame::Frame frame = this->frame(move);
      const std::optional<Clock::time_point> pressedAt = paced_.pressed();
      if (!pressedAt || frame.end < *pressedAt) continue;
      change.worst = std::max(change.worst, frame.time);
      change.skipped += frame.skipped;
      if (!moved && ticksShown > 0 && frame.drawn) {
        moved = frame.end;
        change.toMovement = std::chrono::duration<double, std::milli>(frame.end - *pressedAt).count();
      }
      if (moved && !director.isChanging()) break;
    }
    mouse_.finish();
    if (!moved) return std::nullopt;
    return change;
  }

  Desktop& desktop_;
  PacedGame paced_;
  SystemMouse mouse_;
  std::minstd_rand phase_{std::random_device()()};  // A player's taps fall anywhere between ticks, run after run.
  std::vector<std::pair<double, std::string>> slowest_;
  int unmeasured_ = 0;
  std::string where_;
  std::string longestStepIn_;
  std::string longestOnThreadIn_;
};

std::string cell(const std::optional<Change>& change) {
  if (!change) return fmt::format("{:>18}", "-");
  return fmt::format("{:>7.1f}{:>4}{:>7.0f}", change->worst, change->skipped, change->toMovement);
}

void printSummary(std::span<const Row> rows) {
  fmt::print("{:<14}{:>9}{:>12}{:>12}{:>12}{:>10}{:>27}\n", "change", "changes", "worst ms", "> 16.7 ms", "> 25 ms",
             "skipped", "to movement p50, p95, max");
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
    fmt::print("{:<14}{:>9}{:>12.1f}{:>12}{:>12}{:>10}{:>17.0f}{:>5.0f}{:>5.0f}\n", kKindNames[kind], worst.size(),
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
      "changes with no frame over 16.7 ms: {:.0f} % of {}; over 25 ms: {}; from the press to the first movement: "
      "p50 {:.0f}, p95 {:.0f}, at most {:.0f} ms\n",
      100.0 * (all - allOverOne) / all, all, allOverLimit, allMovements.median(), allMovements.percentile(95),
      allMovements.worst());
  if (play.size() > 0) {
    fmt::print("play between the changes: the longest frame {:.1f} ms, frames that waited for a picture {}\n",
               play.worst(), waits);
  }
  const auto stuck = std::ranges::count(rows, false, &Row::panel);
  if (stuck > 0) fmt::print("screens whose panel the bot did not bring up: {}\n", stuck);
}

void printSlowest(std::vector<std::pair<double, std::string>>& changes) {
  std::ranges::sort(changes, std::greater<>());
  fmt::print("the slowest to move, in ms from the press:");
  for (std::size_t i = 0; i < std::min(kWorstShown, changes.size()); ++i) {
    fmt::print("{} {} {:.0f}", i == 0 ? "" : ";", changes[i].second, changes[i].first);
  }
  fmt::print("\n");
}

}  // namespace

void printChanges(Desktop& desktop, std::span<const ScreenEntry* const> screens) {
  fmt::print(
      "\nchanges as a player makes them, pressing for {} ms from the window system: the longest frame in ms, the "
      "frames skipped, and the ms from the press as the window receives it to the first presented frame in which the "
      "new screen has moved\n",
      kHold.count());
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
  printSlowest(player.slowest());
  if (player.unmeasured() > 0) {
    fmt::print("changes not measured, since no press makes them or they never moved: {}\n", player.unmeasured());
  }
  fmt::print("memory over the changes: {:.0f} MB before, {:.0f} MB after, at the peak {:.0f} MB\n", before,
             residentMegabytes(), peakMegabytes());
  const StepTimes steps = desktop.window().graphics().longestPictureSteps();
  const auto ms = [](std::chrono::microseconds time) { return static_cast<double>(time.count()) / 1000; };
  fmt::print(
      "work on pictures in a step of a pass of the loop: the longest {:.1f} ms from its start to its end, in {}; the "
      "longest on the game's thread {:.1f} ms, in {}; a step is to end by {:.1f} ms, or after its first piece, but for "
      "the time the system gives other threads in it\n",
      ms(steps.taken), player.longestStepIn(), ms(steps.onThread), player.longestOnThreadIn(), ms(picture::kWorkAStep));
}

}  // namespace tessaly
