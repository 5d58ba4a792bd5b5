// Every count that the game keeps and raises, from whatever a damaged or hostile file holds.
#include <climits>
#include <functional>

#include "bots/roster.h"
#include "bots/step_bots.h"
#include "support/play.h"

namespace tessaly {
namespace {

/// A stored count and the screen that raises it. `raise` plays that screen once and returns what the count's rule
/// decided: 1 or 0 for whether a prompt, an interstitial or a help showed, the diamonds for a reward video, and -1
/// where the run never reached its panel.
struct Counter {
  const char* name;
  // The key under which the count is stored; the test writes it before the game starts and reads
  // it back afterwards.
  const char* key;
  std::function<int(Game&)> raise;
};

// Plays Timed until it is lost. The 1 says only that the results panel came; callers go on to look
// for what they need there.
int finishTimed(Game& game) {
  game.open(ScreenId::Timed);
  StepBot bot(game);
  return bot.loseToPanel() ? 1 : -1;
}

// With the limit at 5, a stored 4 becomes the fifth result: the interstitial shows and the count
// returns to 0, while 3 only becomes 4. The host calls are counted rather than merely found, so
// showing it twice would fail too. The method name has to match the host's spelling.
const Counter kInterstitial{"ResultsBetweenInterstitials", "currentRetryNum", [](Game& game) {
                              game.set("maxRetryNumforAds", 5);
                              game.open(ScreenId::Spring);
                              if (!findPlayable(ScreenId::Spring)->makeBot(game)->loseToPanel()) return -1;
                              const std::vector<HostCall> host = game.events().host;
                              return static_cast<int>(std::ranges::count(host, "showInterstritial", &HostCall::method));
                            }};

// The same rule with a limit of 12: a stored 11 brings the prompt and returns to 0, and 10 becomes
// 11 without one. The prompt is recognised by its picture.
const Counter kRating{"GamesBetweenRatingPrompts", "retryNum_v1_0", [](Game& game) {
                        game.set("maxRetryNumforRate", 12);
                        if (finishTimed(game) < 0) return -1;
                        return static_cast<int>(game.shows("pinfenBg.png"));
                      }};

// Opening the screen is enough to raise the count. No rule hangs on it, so the decision is a
// constant 0.
const Counter kPlays{"PlaysOfAMode", "PlayNum_triple", [](Game& game) {
                       game.open(ScreenId::Triple);
                       return 0;
                     }};

// Shares the way of raising with kPlays, which must stay defined above: these objects are
// initialised in the order they are written, and this one copies the function out of it.
const Counter kTotalPlays{"AllPlaysOfAMode", "Total_PlayNum_triple", kPlays.raise};

// Help shows up to the eighth build: a stored 7 becomes 8 with the text, a stored 8 becomes 9
// without it.
const Counter kHelpedBuilds{"BuildsWithHelp", "playNumberMode14_v1_0", [](Game& game) {
                              game.open(ScreenId::Triple);
                              return static_cast<int>(game.shows("There are triple tiles, do not miss one."));
                            }};

// The greeting shows on the first two visits: a stored 1 becomes 2 with it, a stored 2 becomes 3
// without.
const Counter kShopVisits{"VisitsToTheColourShop", "playNumberColorSelect_v4_15", [](Game& game) {
                            game.open(ScreenId::ColorSelect);
                            return static_cast<int>(game.shows("There are 87 beautiful colors!"));
                          }};

// The last day is set to the clock's own, so that the stored count stands for today. The diamonds
// start at 0, so what is stored at the end is the reward itself: 100 for the first video of the
// day, 10 when nine have been seen. The video is made ready before the run, since the button is
// pressed on the panel that follows it.
const Counter kRewardVideos{"RewardVideosOfTheDay", "viewVideoTimes", [](Game& game) {
                              game.set("lastDayForCoin", game.context().clock.localTime().tm_mday);
                              game.set("coins", 0);
                              game.setVideoReady(true);
                              if (finishTimed(game) < 0) return -1;
                              game.press("FREE DIAMONDS");
                              game.wait(3s);
                              game.finishVideo();
                              game.wait(1s);
                              return game.stored<int>("coins").value_or(-1);
                            }};

// Both beginner flags are cleared before the menu opens, and the options button is then pressed
// once. The click decides nothing, hence the constant 0.
const Counter kOptionsClicks{"ClicksOnOptions", "optionsClickNum_v4_0", [](Game& game) {
                               game.set("beginner_v4_0", false);
                               game.set("beginnerStartLayer_v4_0", false);
                               game.open(ScreenId::Menu);
                               game.press("button_set.png");
                               return 0;
                             }};

struct Case {
  const Counter* counter;
  int stored;
  int storedAfter;
  // What `raise` must return. No row expects -1, so a run that misses its panel fails.
  int decided;
};

// GoogleTest finds this by the type of its argument and names the row by key and value in a
// failure.
void PrintTo(const Case& row, std::ostream* out) { *out << row.counter->key << " at " << row.stored; }

class StoredCount : public testing::TestWithParam<Case> {};

// The damaged value is in the store before any screen opens, and is read back only after the
// raise. A count that is absent by then fails as well, as it equals no number.
TEST_P(StoredCount, IsRaisedWithoutWrappingOrGoingNegativeAndKeepsItsRule) {
  const Case& row = GetParam();
  Game game({{row.counter->key, row.stored}});
  EXPECT_EQ(row.counter->raise(game), row.decided);
  EXPECT_EQ(game.stored<int>(row.counter->key), row.storedAfter);
}

// A negative count is damage and counts as none; a count at the largest int stays there.
const std::vector<Case> kCases{
    {&kInterstitial, INT_MAX, 0, 1},
    {&kInterstitial, INT_MIN, 1, 0},
    {&kInterstitial, -1, 1, 0},
    {&kInterstitial, 0, 1, 0},
    {&kInterstitial, 3, 4, 0},
    {&kInterstitial, 4, 0, 1},
    {&kRating, INT_MAX, 0, 1},
    {&kRating, INT_MIN, 1, 0},
    {&kRating, -1, 1, 0},
    {&kRating, 10, 11, 0},
    {&kRating, 11, 0, 1},
    {&kPlays, INT_MAX, INT_MAX, 0},
    {&kPlays, INT_MIN, 1, 0},
    {&kPlays, -1, 1, 0},
    {&kTotalPlays, INT_MAX, INT_MAX, 0},
    {&kTotalPlays, INT_MIN, 1, 0},
    {&kHelpedBuilds, INT_MAX, INT_MAX, 0},
    {&kHelpedBuilds, INT_MIN, 1, 1},
    {&kHelpedBuilds, -1, 1, 1},
    {&kHelpedBuilds, 7, 8, 1},
    {&kHelpedBuilds, 8, 9, 0},
    {&kShopVisits, INT_MAX, INT_MAX, 0},
    {&kShopVisits, INT_MIN, 1, 1},
    {&kShopVisits, 1, 2, 1},
    {&kShopVisits, 2, 3, 0},
    {&kOptionsClicks, INT_MAX, INT_MAX, 0},
    {&kOptionsClicks, INT_MIN, 1, 0},
    {&kRewardVideos, INT_MAX, INT_MAX, 10},
    {&kRewardVideos, INT_MIN, 1, 100},
    {&kRewardVideos, -1, 1, 100},
    {&kRewardVideos, 0, 1, 100},
    {&kRewardVideos, 9, 10, 10},
};
// Test names may hold only letters, digits and underscores, so the sign is spelled out: -1 for the
// interstitials gives ResultsBetweenInterstitialsAtMinus1.
INSTANTIATE_TEST_SUITE_P(, StoredCount, testing::ValuesIn(kCases), [](const auto& test) {
  const Case& row = test.param;
  // INT_MIN has to be caught before the negative branch, because negating it overflows an int.
  const std::string value = row.stored == INT_MAX   ? "Largest"
                            : row.stored == INT_MIN ? "Smallest"
                            : row.stored < 0        ? "Minus" + std::to_string(-row.stored)
                                                    : std::to_string(row.stored);
  return std::string(row.counter->name) + "At" + value;
});

}  // namespace
}  // namespace tessaly
