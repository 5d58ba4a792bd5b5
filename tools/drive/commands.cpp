/*
 * Turns one line of text into calls on the game and one line of JSON. `runCommand` takes the first
 * word, finds its handler in `kCommands` and hands it the remaining words. A handler checks its
 * arguments before it calls the game, so a line refused for its words changes nothing there. A
 * refusal travels as `BadCommand` and becomes an error line; other exceptions pass through to the
 * caller.
 */
#include "drive/commands.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "app/application.h"
#include "drive/json.h"

namespace tessaly {
namespace {

struct BadCommand : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The number must fill the whole word: "12x", "+5" and an int that overflows all give nothing.
// `from_chars` would read "inf" and "nan" as floats, so `isfinite` turns them away.
template <class Number>
std::optional<Number> parse(std::string_view word) {
  Number number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

/// The words of a command. Each command reads all of its own, and calls `end`, before it does anything.
class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  bool atEnd() { return (stream_ >> std::ws).eof(); }
  void end() {
    if (!atEnd()) throw BadCommand("too many arguments");
  }
  std::string word() {
    std::string word;
    if (!(stream_ >> word)) throw BadCommand("too few words");
    return word;
  }
  /// All that is left, blanks included.
  std::string rest() {
    // `word` skips the leading blanks and insists on at least one character. `getline` then adds
    // the remainder with its inner blanks, and the cut drops trailing ones, including the "\r" of
    // a Windows line end.
    std::string rest = word();
    if (std::string more; std::getline(stream_, more)) rest += more;
    return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
  }
  template <class Number>
  Number number() {
    const std::optional<Number> number = parse<Number>(word());
    if (!number) throw BadCommand(std::is_integral_v<Number> ? "expected a whole number" : "expected a number");
    return *number;
  }
  // Braces evaluate from left to right, so x is read before y. As plain function arguments the two
  // reads could happen in either order.
  Vec2 point() { return {number<float>(), number<float>()}; }

  /// Passes on the last argument that a command reads.
  template <class T>
  T last(T argument) {
    // The argument has been read by the time the body runs, so only surplus words can fail here.
    end();
    return argument;
  }

 private:
  std::istringstream stream_;
};

/// Nothing where there is nothing to say.
using Answer = std::optional<std::string>;

Answer screens(Game& /*game*/, Words& words) {
  words.end();
  std::vector<std::string> names;
  for (const ScreenEntry& entry : Screens::all()) names.emplace_back(entry.className);
  return json::screens(names);
}

// The action is a template argument, so that each instance has the plain signature that
// `Command::run` needs.
template <void (Game::*kAction)()>
Answer plain(Game& game, Words& words) {
  words.end();
  (game.*kAction)();
  return {};
}

Answer open(Game& game, Words& words) {
  const ScreenEntry* entry = Screens::find(words.last(words.word()));
  if (!entry) throw BadCommand("no such screen");
  game.open(entry->id);
  return {};
}

// The order decides the type: "1" is an int, while "1.0" and "1e3" fail as ints and become floats.
// "3000000000" overflows an int and has no point or exponent, so it is refused, not rounded to a
// float.
SettingValue parseSetting(std::string_view word) {
  if (word == "true" || word == "false") return word == "true";
  if (const auto whole = parse<int>(word)) return *whole;
  if (const auto real = parse<float>(word); real && word.find_first_of(".eE") != std::string_view::npos) return *real;
  throw BadCommand("expected true, false, an int or a float");
}

Answer set(Game& game, Words& words) {
  const std::string key = words.word();
  game.set(key, parseSetting(words.last(words.word())));
  return {};
}

Answer get(Game& game, Words& words) { return json::value(game.context().settings.find(words.last(words.word()))); }

Answer tick(Game& game, Words& words) {
  const int ticks = words.last(words.number<int>());
  if (ticks < 0) throw BadCommand("time only runs forwards");
  game.tick(ticks);
  return {};
}

template <TouchPhase kPhase>
Answer touch(Game& game, Words& words) {
  std::vector<Finger> fingers;
  // Each finger is a number and a place: "down 0 10 20 1 30 40" puts two fingers down in one call.
  // At least one is required, and an incomplete one throws before the game is touched.
  do {
    fingers.push_back({words.number<int>(), words.point()});
  } while (!words.atEnd());
  game.touch(kPhase, fingers);
  return {};
}

Answer tap(Game& game, Words& words) {
  game.tap(words.last(words.point()));
  return {};
}

Answer wheel(Game& game, Words& words) {
  // Read in a statement of its own, because the order in which a call's arguments are evaluated is
  // not fixed.
  const Vec2 at = words.point();
  game.wheel(at, words.last(words.point()));
  return {};
}

Answer tilt(Game& game, Words& words) {
  game.tilt(words.last(words.point()));
  return {};
}

Answer tree(Game& game, Words& words) {
  words.end();
  const std::optional<ScreenId> screen = game.screen();
  return json::tree(screen ? std::optional(Screens::find(*screen)->className) : std::nullopt, game.tree());
}

Answer events(Game& game, Words& words) {
  // Must come first: `Game::events` empties its lists, and a refused line should not lose them.
  words.end();
  return json::events(game.events());
}

Answer shot(Game& game, Words& words) {
  if (!game.shot(words.rest())) throw BadCommand("cannot write the picture");
  return {};
}

Answer video(Game& game, Words& words) {
  const std::string state = words.last(words.word());
  if (state == "finished") {
    game.finishVideo();
  } else if (state == "ready" || state == "unready") {
    game.setVideoReady(state == "ready");
  } else {
    throw BadCommand("expected ready, unready or finished");
  }
  return {};
}

struct Command {
  std::string_view name;
  Answer (*run)(Game& game, Words& words);
};

constexpr auto kCommands = std::to_array<Command>({
    {"screens", screens},
    {"launch", plain<&Game::launch>},
    {"open", open},
    {"set", set},
    {"get", get},
    {"tick", tick},
    {"down", touch<TouchPhase::Began>},
    {"move", touch<TouchPhase::Moved>},
    {"up", touch<TouchPhase::Ended>},
    {"tap", tap},
    {"wheel", wheel},
    {"tilt", tilt},
    {"tree", tree},
    {"events", events},
    {"shot", shot},
    {"video", video},
    {"promo", plain<&Game::promo>},
});

}  // namespace

// The `try` covers the whole body, so a blank line is answered with "too few words". A handler
// without an answer yields "{}", which keeps one line out for each line in.
std::string runCommand(Game& game, const std::string& line) try {
  Words words(line);
  const auto* command = std::ranges::find(kCommands, words.word(), &Command::name);
  if (command == kCommands.end()) throw BadCommand("no such command");
  return command->run(game, words).value_or("{}");
} catch (const BadCommand& bad) {
  return json::error(bad.what());
}

}  // namespace tessaly
