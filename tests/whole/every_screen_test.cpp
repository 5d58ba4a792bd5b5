// Every screen of the table, in both languages. A new mode joins by being registered.
#include "app/screens.h"
#include "bots/roster.h"
#include "services/house_style.h"
#include "services/play_counters.h"
#include "services/random_jump.h"
#include "support/play.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// Labels that stand still with a part outside the window. Those that slide through, or scroll in a list, may, and so
/// may those that an opaque sheet over the whole window hides, as a result panel hides a game stopped mid-scroll.
std::vector<std::string> textsRunningOff(Game& game) {
  // Two looks one tick apart tell a label that stands from one that moves. The texts are taken
  // from the later look.
  const std::vector<NodeView> before = game.tree();
  game.tick();
  const std::vector<NodeView> now = game.tree();
  const auto isInList = [&](const NodeView& view) {
    // `parent` is an index into the same tree, and the root's is negative, so the climb ends at
    // the nearest list or below zero.
    int ancestor = view.parent;
    while (ancestor >= 0 && now[ancestor].kind != "list") ancestor = now[ancestor].parent;
    return ancestor >= 0;
  };

  // The tree is in drawing order: a sheet further down is drawn over what comes before it.
  const auto isCovered = [&](std::size_t index) {
    return std::any_of(now.begin() + static_cast<std::ptrdiff_t>(index) + 1, now.end(), [](const NodeView& view) {
      return view.kind == "color" && view.isOnScreen() && view.opacity == 255 && view.box == Rect{{0, 0}, kWindow};
    });
  };

  std::vector<std::string> texts;
  for (std::size_t index = 0; index < now.size(); ++index) {
    const NodeView& view = now[index];
    if (!view.text || !view.isOnScreen() || isInList(view) || isCovered(index)) continue;
    const Rect& box = view.box;
    // One unit of overhang is let pass on each side.
    const bool fits = box.left() >= -1 && box.right() <= kWidth + 1 && box.bottom() >= -1 && box.top() <= kHeight + 1;
    // The box is searched for among all the nodes of the earlier tick, not under the same index,
    // so a node added or removed in between does not matter. A label that has moved finds no equal
    // box and is left out.
    if (!fits && std::ranges::count(before, box, &NodeView::box) > 0) texts.push_back(*view.text);
  }
  return texts;
}

// Each case is one screen in one language, with a game of its own. The helpers check texts and
// missing resources at every stop on the way.
class EveryScreen : public testing::TestWithParam<std::tuple<const ScreenEntry*, Language>> {
 protected:
  void expectSound() {
    EXPECT_THAT(textsRunningOff(game), IsEmpty());
    EXPECT_THAT(game.events().missing, IsEmpty());
  }

  // Opens the screen afresh, lets the bot play for at most `time`, then has it lose until the
  // panel shows. With a time of 0 s it goes on to losing at once, which is the short way back to a
  // panel.
  void playToPanel(const Playable& mode, Seconds time) {
    game.open(screen);
    game.wait(1s);
    expectSound();
    const std::unique_ptr<Bot> bot = mode.makeBot(game);
    bot->playUntil([this] { return showsPanel(game); }, time);
    expectSound();
    // A fatal assertion leaves only this function, so the test wraps its calls in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(bot->loseToPanel(mode.longestLoss));
    expectSound();
  }

  /// Gives the screen that the button leads to.
  ScreenId pressAndWait(std::string_view stem) {
    game.press(localPicture(game.context(), stem));
    game.wait(0.5s);
    return game.screen().value();
  }

  // Expects an open panel. Sharing leaves the panel where it is, but each other button leads away
  // from it, so the mode is played to a new panel before the next one is pressed. The main button
  // comes last because nothing needs the panel after it.
  void pressEachButton(const Playable& mode) {
    sharedNumber(game);
    EXPECT_EQ(pressAndWait("button_again"), screen);
    EXPECT_FALSE(showsPanel(game));
    playToPanel(mode, 0s);
    EXPECT_EQ(pressAndWait("button_rate2"), ScreenId::Shop);
    playToPanel(mode, 0s);
    EXPECT_NE(findPlayable(pressAndWait("button_radomAgain")), nullptr);
    EXPECT_FALSE(showsPanel(game));
    playToPanel(mode, 0s);
    EXPECT_EQ(pressAndWait("button_main"), mode.home);
  }

  const ScreenId screen = std::get<0>(GetParam())->id;
  // The rating prompt has a test of its own.
  Game game{{{"modeNums", 153}, {"PingFen_TSY_v1_0", true}, {"PingFen_TSY_v4_0", true}},
            {.language = std::get<1>(GetParam())}};
};

// A screen with a bot is played in each of its sub-modes and left by each button of its panel; one
// without a bot is only opened and watched for two seconds.
TEST_P(EveryScreen, OpensPlaysAndLeadsOn) {
  const Playable* mode = findPlayable(screen);
  // A screen without a roster entry must not be a target of the random jump either. That is how a
  // newly registered mode that lacks a bot gets noticed instead of being passed over as a plain
  // screen.
  if (!mode) {
    EXPECT_FALSE(std::ranges::count(randomModeTable(), screen, &Destination::screen))
        << "a mode needs a bot in the roster";
    game.open(screen);
    game.wait(2s);
    return expectSound();
  }

  // A mode without sub-modes still needs one number in this list, since an empty list would play
  // nothing. The number is stored only if the mode has a key for it.
  for (const int subMode : mode->subModes) {
    SCOPED_TRACE(subMode);
    if (!mode->subModeKey.empty()) game.set(mode->subModeKey, subMode);
    ASSERT_NO_FATAL_FAILURE(playToPanel(*mode, 10s));

    // The panel gets five seconds to settle before its nodes are counted. After another minute the
    // tree may hold at most four more, so a steady leak fails while a passing effect does not.
    game.wait(5s);
    const std::size_t nodes = game.tree().size();
    game.wait(60s);
    EXPECT_LE(game.tree().size(), nodes + 4) << "something keeps being made under the panel";
    ASSERT_NO_FATAL_FAILURE(pressEachButton(*mode));
  }
  // The sub-modes share one game, so the keys of all rounds are here together. A play counter that
  // a mode stores under a key missing from playNumKeys() fails.
  for (const std::string& key : game.storedKeys()) {
    if (!key.starts_with("PlayNum_")) continue;
    EXPECT_THAT(playNumKeys(), Contains(key));
  }
}

// The addresses are kept as test parameters, so the table behind Screens::all() has to outlive the
// tests.
std::vector<const ScreenEntry*> allScreens() {
  std::vector<const ScreenEntry*> entries;
  for (const ScreenEntry& entry : Screens::all()) entries.push_back(&entry);
  return entries;
}

// GoogleTest wants names that are unique and made of letters, digits and underscores. The language
// suffix keeps the two cases of one screen apart, and the class names must differ among
// themselves.
std::string caseName(const testing::TestParamInfo<EveryScreen::ParamType>& test) {
  const auto [entry, language] = test.param;
  return std::string(entry->className).append(Text{"_en", "_zh"}.in(language));
}

// Every screen is paired with both languages, so a table of 10 screens would give 20 tests.
INSTANTIATE_TEST_SUITE_P(, EveryScreen,
                         testing::Combine(testing::ValuesIn(allScreens()),
                                          testing::Values(Language::English, Language::Chinese)),
                         caseName);

// One number drives all four choices at once, so 20 games cover the values 0 to 19 of each instead
// of every combination. The sound mode runs from 1 to 4 and starts over: choice 3 gives 4, choice
// 4 gives 1 again. A resource that a choice needs and that is not there turns up among the
// missing.
TEST(EveryLook, EachSkinBackgroundSongAndVoiceLastsAGameAndItsPanel) {
  for (int choice = 0; choice < 20; ++choice) {
    Game game({{"tileNum", choice},
               {"sceneNum", choice},
               {"numMusic", choice},
               {"soundMode", 1 + choice % 4},
               {"modeNumClassic", 1}});
    game.open(ScreenId::Classic);
    ASSERT_TRUE(findPlayable(ScreenId::Classic)->makeBot(game)->playToPanel());
    EXPECT_THAT(game.events().missing, IsEmpty()) << choice;
  }
}

}  // namespace
}  // namespace tessaly
