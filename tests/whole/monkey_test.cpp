// A monkey plays the whole game. Each seed is a test of its own, so a failure names the seed that repeats it;
// TESSALY_MONKEYS=500 lets that many loose.
#include <climits>
#include <cstdlib>
#include <limits>
#include <map>

#include "app/application.h"
#include "bots/roster.h"
#include "support/play.h"

namespace tessaly {
namespace {

// Its choices all come from `random_`, and the game gets the same seed, so a seed repeats the same
// run. Even seeds play in English and odd ones in Chinese.
class Monkey {
 public:
  explicit Monkey(int seed)
      : random_(static_cast<std::uint64_t>(seed)),
        game_({}, {.language = seed % 2 == 0 ? Language::English : Language::Chinese,
                   .seed = static_cast<std::uint64_t>(seed)}) {
    game_.launch();
  }

  void jumpSomewhere() { game_.open(random_.pick(Screens::all()).id); }

  // One random act. Of the 14 equally likely rolls, 11, 12 and 13 fall to the default and let time
  // pass: as a rule 1 to 10 ticks, and one time in eight up to 120.
  void fiddle() {
    switch (roll(14)) {
      case 0:
      case 1: return game_.tap(anywhere());
      case 2:
      case 3: return tapSomething();
      case 4: return touchWithSeveral();
      case 5:
      case 6: return drag();
      case 7: return game_.tilt({2 * random_.spread(), 2 * random_.spread()});
      case 8: return game_.application().engine().setInBackground(roll(4) == 0);
      case 9: return roll(2) == 0 ? game_.setVideoReady(roll(2) == 0) : game_.finishVideo();
      case 10: return playProperly();
      default: return game_.tick(1 + roll(roll(8) == 0 ? 120 : 10));
    }
  }

  /// Stores a value that is out of range or of the wrong type.
  void damageASetting() {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<SettingValue> junk{-1, 0, 1, 3, 11, 99, 999, INT_MAX, INT_MIN, -1.5f, 3e38f, kNan, true, false};
    // Half the time, and whenever nothing is stored yet, the key comes from a fixed list and the
    // modes' sub-mode keys, so settings that the game has not written so far are damaged too.
    std::vector<std::string> keys = game_.storedKeys();
    if (keys.empty() || roll(2) == 0) {
      keys = {"coins",          "soundMode",     "numMusic",          "tileNum",  "sceneNum",
              "tilesColorMode", "tilesColorNum", "pageNum",           "modeNums", "versionText1",
              "viewVideoTimes", "adsPopUpTime",  "maxRetryNumforRate"};
      for (const Playable& mode : roster()) {
        if (!mode.subModeKey.empty()) keys.emplace_back(mode.subModeKey);
      }
    }
    game_.set(random_.pick(keys), random_.pick(junk));
    // The damage may have hit the coins. Taking the balance anew keeps expectNoDebt() from blaming
    // the game for it.
    balance_ = game_.stored<int>("coins");
  }

  // Only a change made by the game is judged. If damage sets the coins to -1 and they stay there,
  // the balances are equal and nothing is checked; if the game then makes it -11, the test fails.
  // An empty optional compares as less than 0, so a balance that vanishes fails as well.
  void expectNoDebt() {
    const std::optional<int> balance = game_.stored<int>("coins");
    if (balance == std::exchange(balance_, balance)) return;
    EXPECT_GE(balance, 0);
  }

  /// From whatever state it is in, the screen can still be played to its end and left.
  void expectAWayOut() {
    // Undoes what the monkey may have left behind: a game in the background, fingers still down, a
    // tilt. With any of these the bot would not start from a normal state.
    game_.application().engine().setInBackground(false);
    // The exchange empties the map at the same time, so no later drag can move a finger that has
    // been lifted.
    for (const auto& [id, at] : std::exchange(fingers_, {})) game_.up(at, id);
    game_.tilt({});
    game_.wait(0.5s);

    const ScreenId screen = game_.screen().value();
    SCOPED_TRACE(Screens::find(screen)->className);
    // A mode is first lost to its panel, as the random taps below look for a way off the screen
    // and do not play.
    if (const Playable* mode = findPlayable(screen)) {
      ASSERT_TRUE(mode->makeBot(game_)->loseToPanel(mode->longestLoss));
    }
    // Wheel is built without a way out: only a jump leaves it.
    const bool hasNoExit = screen == ScreenId::Wheel;
    // At most 5000 random taps, three ticks apart, look for an exit. The loop ends as soon as a
    // change of screen is under way, without waiting for the new screen.
    for (int taps = 0; taps < 5000 && !hasNoExit && !game_.context().director.isChanging() && game_.screen() == screen;
         ++taps) {
      game_.tick(3);
      game_.tap(anywhere());
    }
    const Events events = game_.events();
    EXPECT_TRUE(game_.context().director.isChanging() || game_.screen() != screen || hasNoExit)
        << "it no longer answers";
    EXPECT_THAT(events.missing, testing::IsEmpty());
  }

  // Gives 0 to `sides` - 1. The upper end has to stay out, since drag() uses the result as an
  // offset into the fingers.
  int roll(int sides) { return random_.getRandomNumber(0, sides); }

 private:
  /// Now and then a little outside the window, as a drag with a mouse can be.
  Vec2 anywhere() { return kCenter + kWindow.at({0.52f * random_.spread(), 0.52f * random_.spread()}); }

  // Any node drawn may be hit, whether or not it answers touches.
  void tapSomething() {
    const std::vector<NodeView> views = game_.onScreen();
    game_.tap(random_.pick(views).box.center());
  }

  // Each of four fingers joins with an even chance, so the event can also be empty. A finger that
  // is already down may begin again elsewhere, and the map then keeps the newer place.
  void touchWithSeveral() {
    std::vector<Finger> event;
    for (int id = 1; id <= 4; ++id) {
      if (roll(2) == 0) event.push_back({id, fingers_[id] = anywhere()});
    }
    game_.touch(TouchPhase::Began, event);
  }

  // Needs a finger left down by touchWithSeveral(). It moves in up to seven steps, a tick after
  // each, and the map follows its place. One time in three it stays down for a later drag;
  // otherwise it is lifted or, one time in five, cancelled.
  void drag() {
    if (fingers_.empty()) return;
    const auto finger = std::next(fingers_.begin(), roll(static_cast<int>(fingers_.size())));
    const Vec2 step{60 * random_.spread(), 60 * random_.spread()};
    for (int steps = roll(8); steps > 0; --steps, game_.tick()) game_.move(finger->second += step, finger->first);
    if (roll(3) == 0) return;
    game_.touch(roll(5) == 0 ? TouchPhase::Cancelled : TouchPhase::Ended, {{Finger{finger->first, finger->second}}});
    // The entry goes last, because the touch above still reads its id and place through the
    // iterator.
    fingers_.erase(finger);
  }

  /// Without this no run would last long enough to get anywhere.
  void playProperly() {
    const std::optional<ScreenId> screen = game_.screen();
    const Playable* mode = findPlayable(screen.value());
    if (!mode) return;
    // Plays for 0 to 5 seconds, and stops sooner if the panel opens or the game leaves the screen
    // that the bot was made for.
    mode->makeBot(game_)->playUntil([&] { return game_.screen() != screen || showsPanel(game_); }, 1s * roll(6));
  }

  Random random_;
  Game game_;
  // The fingers now down, by id, with the place each was last sent to.
  std::map<int, Vec2> fingers_;
  // The balance at the last look; empty while no coins are stored.
  std::optional<int> balance_;
};

class MonkeyWithSeed : public testing::TestWithParam<int> {};

// Up to 25 visits, ended by the first failure. Each makes up to 79 random moves, checks the
// balance after every one, and proves that the screen can be left. The settings are damaged only
// after that, so the next visit is the one that has to cope with it.
TEST_P(MonkeyWithSeed, BreaksNothing) {
  Monkey monkey(GetParam());
  for (int visit = 0; visit < 25 && !HasFailure(); ++visit) {
    for (int moves = monkey.roll(80); moves > 0; --moves) {
      monkey.fiddle();
      monkey.expectNoDebt();
    }
    monkey.expectAWayOut();
    monkey.expectNoDebt();
    for (int damage = monkey.roll(6); damage > 0; --damage) monkey.damageASetting();
    // Two times in three the next visit begins on a random screen, otherwise wherever the way out
    // has led.
    if (monkey.roll(3) > 0) monkey.jumpSomewhere();
  }
}

// Unset gives the seeds 0 to 23, and 500 gives 0 to 499. Text that is not a number counts as 0.
int monkeyCount() {
  const char* wanted = std::getenv("TESSALY_MONKEYS");
  return wanted ? std::atoi(wanted) : 24;
}

INSTANTIATE_TEST_SUITE_P(, MonkeyWithSeed, testing::Range(0, monkeyCount()));

}  // namespace
}  // namespace tessaly
