#include <climits>
#include <fstream>
#include <set>

#include "engine/content/assets.h"
#include "services/color_manage.h"
#include "services/music_manage.h"
#include "services/songs.h"
#include "services/wallet.h"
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
    for (int note = 0; note < wrap + 2; ++note) music.playMusic();
    const Events events = game.events();
    EXPECT_THAT(events.missing, IsEmpty());
    ASSERT_EQ(events.sounds.size(), wrap + 2) << song;
    EXPECT_TRUE(std::equal(events.sounds.end() - 3, events.sounds.end(), events.sounds.begin())) << song;
  }
}

TEST_F(Services, TheSoundModeChoosesNotesButtonsAndTheGameOverSound) {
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
      seen.insert(color.r << 16 | color.g << 8 | color.b);
    }
    return seen;
  };
  EXPECT_THAT(coloursWith(1, 108), ElementsAre(0xff00e1));
  EXPECT_THAT(coloursWith(1, 175), ElementsAre(0x1e1e1e));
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
  game.set("coins", 10);
  EXPECT_FALSE(wallet.spend(11));
  wallet.add(-30);
  EXPECT_EQ(game.stored<int>("coins"), 0);
}

TEST_F(Services, RewardVideosPayByTheDailyLadderOnceTheyHaveBeenWatched) {
  const auto watch = [&] {
    scene().removeAllChildren();
    scene().add<ColorManage>({}).FreeDiamonds(0.3s);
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
  for (const int reward : {100, 50, 33, 25, 20, 16, 14, 12, 11, 10, 10}) EXPECT_EQ(watch(), reward);
  EXPECT_THAT(game.texts(), Contains("10 Diamonds Earned!"));
  game.set("lastDayForCoin", 1);
  EXPECT_EQ(watch(), 100);
}

TEST_F(Services, TheSharePictureIsAJpegAndLeavesNoTrace) {
  auto& colors = scene().add<ColorManage>({});
  const std::size_t nodes = game.tree().size();
  colors.screenshot();
  std::string start(3, 0);
  std::ifstream(game.context().dataFolder + "/share.jpg").read(start.data(), 3);
  EXPECT_EQ(start, "\xff\xd8\xff");
  EXPECT_EQ(game.tree().size(), nodes);
  EXPECT_THAT(game.events().missing, IsEmpty());
}

}  // namespace
}  // namespace tessaly
