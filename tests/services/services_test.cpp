/*
 * Tests the services that screens share, music, colours, wallet, reward videos, the share picture
 * and the message box's look, through what a running game plays, stores and shows. Settings are
 * written first and a new MusicManage or ColorManage is added after them, so each case starts from
 * its own choice. Events are counted per call of events(), which gives only what came since the
 * last one.
 */
#include <climits>
#include <fstream>
#include <ranges>
#include <set>

#include "engine/content/assets.h"
#include "engine/nodes/message_box.h"
#include "services/color_manage.h"
#include "services/house_style.h"
#include "services/music_manage.h"
#include "services/songs.h"
#include "services/wallet.h"
#include "support/shot.h"
#include "support/stage.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using Services = Stage;

TEST_F(Services, EverySongPlaysThroughInEveryVoiceAndStartsAgain) {
  for (int song = 0; song < kSongCount; ++song) {
    game.set("numMusic", song);
    game.set("soundMode", 1 + song % 4);
    auto& music = scene().add<MusicManage>({});
    const int wrap = songAt(song).wrap;
    // Two notes past wrap, so the last three sounds are those at wrap - 1, wrap and wrap + 1. They
    // must equal the first three: with a wrap of 10, sound 9 is already the first note again, and
    // the song itself has 9.
    for (int note = 0; note < wrap + 2; ++note) music.playMusic();
    const Events events = game.events();
    EXPECT_THAT(events.missing, IsEmpty());
    ASSERT_EQ(events.sounds.size(), wrap + 2) << song;
    EXPECT_TRUE(std::equal(events.sounds.end() - 3, events.sounds.end(), events.sounds.begin())) << song;
  }
}

TEST_F(Services, TheSoundModeChoosesNotesButtonsAndTheGameOverSound) {
  // The pattern has to match the whole string, trailing blank included, so an extra sound fails as
  // well as a lacking one. Four calls give four sounds in modes 1, 4 and 9, three in mode 7 and
  // none in mode 10.
  const std::vector<std::pair<int, std::string>> cases{
      {1, "[1-3][1-7].mp3 [1-3][1-7].mp3 error_piano.mp3 cheer.mp3 "},
      {4, "ds[1-3][1-7].mp3 ds[1-3][1-7].mp3 error_piano.mp3 cheer.mp3 "},
      {9, "click.mp3 click.mp3 over.mp3 cheer.mp3 "},
      {10, ""},
      {7, "[1-3][1-7].mp3 error_piano.mp3 cheer.mp3 "}};
  for (const auto& [mode, expected] : cases) {
    game.set("soundMode", mode);
    auto& music = scene().add<MusicManage>({});
    music.playMusic();
    music.buttonSound();
    music.overSound();
    music.play(Effect::winSound);
    std::string heard;
    for (const std::string& sound : game.events().sounds) heard += sound + " ";
    EXPECT_THAT(heard, MatchesRegex(expected)) << mode;
  }
}

TEST_F(Services, EverySoundThatTheGameCanPlayExists) {
  for (const std::string& file : allSoundFiles()) game.context().assets.play(file);
  EXPECT_THAT(game.events().missing, IsEmpty());
}

TEST_F(Services, AFamilyVariesTileByTileAndAFixedColourDoesNot) {
  const auto coloursWith = [&](int mode, int number) {
    game.set("tilesColorMode", mode);
    game.set("tilesColorNum", number);
    auto& colors = scene().add<ColorManage>({});
    std::set<int> seen;
    for (int tile = 0; tile < 100; ++tile) {
      const Rgb color = colors.nextTileColor();
      // Packed as 0xRRGGBB. A set is sorted, so the colours expected below stand in rising order,
      // not in the order in which tiles got them.
      seen.insert(color.r << 16 | color.g << 8 | color.b);
    }
    return seen;
  };
  EXPECT_THAT(coloursWith(1, 108), ElementsAre(0xff00e1));
  EXPECT_THAT(coloursWith(1, 175), ElementsAre(0x1e1e1e));
  // 999 stands for no fixed colour, so only the number of colours is checked: one for all 100
  // tiles.
  EXPECT_EQ(coloursWith(1, 999).size(), 1);
  EXPECT_THAT(coloursWith(2, 0), ElementsAre(0x00aeff, 0x00ff00, 0xf600ff, 0xff0000, 0xff9c00));
  EXPECT_EQ(coloursWith(2, 999), coloursWith(2, 11));
  EXPECT_EQ(coloursWith(3, 0).size(), 1);
}

TEST_F(Services, TheBalanceStaysBetweenZeroAndTheLargestInt) {
  Wallet wallet(game.context().settings);
  wallet.add(INT_MAX);
  wallet.add(5);
  EXPECT_EQ(wallet.coins(), INT_MAX);
  // Set behind the wallet's back. Had it kept its own INT_MAX, spend(11) would succeed; and 10 -
  // 30 must end at 0, not at -20.
  game.set("coins", 10);
  EXPECT_FALSE(wallet.spend(11));
  wallet.add(-30);
  EXPECT_EQ(game.stored<int>("coins"), 0);
}

TEST_F(Services, RewardVideosPayByTheDailyLadderOnceTheyHaveBeenWatched) {
  const auto watch = [&] {
    scene().removeAllChildren();
    scene().add<ColorManage>({}).FreeDiamonds(0.3s);
    // Emptied before the video, so the balance afterwards is the reward itself. It must still be 0
    // three seconds after the press, as only a finished video pays.
    game.set("coins", 0);
    game.wait(1s);
    game.press("FREE DIAMONDS");
    game.wait(3s);
    EXPECT_EQ(game.stored<int>("coins"), 0);
    game.finishVideo();
    game.wait(1s);
    return game.stored<int>("coins").value();
  };
  EXPECT_EQ(watch(), 0);
  EXPECT_THAT(game.events().messages, ElementsAre("Video is not available."));

  game.set("isWatchEnd", false);
  game.setVideoReady(true);
  // The n-th video of a day pays 100 / n, rounded down: the sixth gives 16, the seventh 14. The
  // eleventh would give 9 but stays at 10, the least reward.
  for (const int reward : {100, 50, 33, 25, 20, 16, 14, 12, 11, 10, 10}) EXPECT_EQ(watch(), reward);
  EXPECT_THAT(game.texts(), Contains("10 Diamonds Earned!"));
  game.set("lastDayForCoin", 1);
  EXPECT_EQ(watch(), 100);
}

TEST_F(Services, TheSharePictureIsAJpegAndLeavesNoTrace) {
  auto& colors = scene().add<ColorManage>({});
  // Counted after ColorManage is added, so only nodes that screenshot() itself leaves behind make
  // a difference.
  const std::size_t nodes = game.tree().size();
  colors.screenshot();
  std::string start(3, 0);
  std::ifstream(game.context().dataFolder + "/share.jpg").read(start.data(), 3);
  EXPECT_EQ(start, "\xff\xd8\xff");
  EXPECT_EQ(game.tree().size(), nodes);
  EXPECT_THAT(game.events().missing, IsEmpty());
}

TEST(HouseLook, AMessageBoxIsARoundedCardWithARaisedButtonAndBreaksAPathAfterAFolder) {
  const std::string path = "/home/somebody/.local/share/tessaly/pictures/of/this/game/share.jpg";
  for (const Language language : {Language::English, Language::Chinese}) {
    SCOPED_TRACE(static_cast<int>(language));
    Game game({}, {.language = language});
    game.open(ScreenId::Logo);
    Context& context = game.context();
    // On the scene, where the harness sees it, and not on the overlay.
    context.director.scene()->add<MessageBox>({}, "Share", "Saved as\n" + path, messageLook(context));

    std::string wrapped;
    for (const std::string& text : game.texts()) {
      if (text.ends_with("share.jpg")) wrapped = text;
    }
    std::vector<std::string> lines;
    for (const auto line : std::views::split(wrapped, '\n')) lines.emplace_back(line.begin(), line.end());
    ASSERT_GE(lines.size(), 3) << wrapped;
    EXPECT_EQ(lines[0], "Saved as");
    // The first line is the text's own and the last ends in the file name; those between may break
    // only after a slash.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].ends_with('/')) << wrapped;
    std::string joined;
    for (std::size_t i = 1; i < lines.size(); ++i) joined += lines[i];
    EXPECT_EQ(joined, path);

    const NodeView ok = game.find(Text{"OK", "确定"}.in(language)).value();
    std::vector<NodeView> shapes;
    for (const NodeView& view : game.onScreen()) {
      // Full opacity leaves out translucent polygons, so that the card comes first and the button
      // second.
      if (view.kind == "polygon" && view.opacity == 255) shapes.push_back(view);
    }
    ASSERT_EQ(shapes.size(), 2) << "a card and a button";
    const Rect card = shapes[0].box;
    const Rect button = shapes[1].box;
    EXPECT_TRUE(card.contains(button.origin) && button.contains(ok.box.center()));
    const Shot shot(game);
    EXPECT_EQ(shot.at(card.center()), kWhite);
    EXPECT_EQ(shot.at({card.left() + 30, card.center().y}), kWhite);
    EXPECT_NE(shot.at(card.origin + Vec2{3, 3}), kWhite) << "its corners are round";
    EXPECT_NE(shot.at({card.right() - 3, card.top() - 3}), kWhite);
    // Half the button's height in from its left edge is past the rounded corner and still short of
    // the label in the middle.
    EXPECT_EQ(shot.at({button.left() + button.size.height / 2, button.center().y}), kHouseBlue);
    EXPECT_NE(shot.at(button.origin + Vec2{4, 4}), kHouseBlue);
    // Just above the lower edge of the button's box. White would add up to 765, so a sum under 690
    // means a visibly darker strip.
    const Rgb shadow = shot.at({button.center().x, button.bottom() - 3});
    EXPECT_LT(shadow.r + shadow.g + shadow.b, 3 * 230) << "the button stands on its shadow";
    game.tap(ok.box.center());
    EXPECT_FALSE(game.find("Share"));
  }
}

}  // namespace
}  // namespace tessaly
