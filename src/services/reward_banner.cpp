/*
 * Runs a banner that trades a watched video for diamonds, as a chain of timed steps.
 * `showFreeDiamonds` slides it in and starts the blinking; a tap starts the video and, a second
 * later, `removeBg` swaps the blinking for a poll of the ad bridge. When the poll sees the end of
 * the video, it stops itself and schedules `addCoins`, which works out the reward and pays it into
 * the wallet.
 */
#include "services/reward_banner.h"

#include <fmt/core.h>

#include "engine/content/assets.h"
#include "engine/nodes/particles.h"
#include "engine/ports/clock.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "services/bridge_ad.h"
#include "services/house_style.h"
#include "services/sounds.h"
#include "services/wallet.h"

namespace tessaly {
namespace {

constexpr Size kSize{kWidth, 120};
constexpr Rgb kPink{255, 0, 200};

/// Counts a video and returns which one of the day it is. Only the day of the month is compared.
int climbDailyLadder(Settings& settings, const Clock& clock) {
  constexpr std::string_view kDayKey = "lastDayForCoin";
  constexpr std::string_view kCountKey = "viewVideoTimes";
  const int today = clock.localTime().tm_mday;
  // A day of the month is never 0, so the default makes the first video ever start a fresh count.
  if (settings.get(kDayKey, 0) != today) {
    settings.set(kDayKey, today);
    settings.set(kCountKey, 0);
  }
  return settings.increment(kCountKey);
}

// Integer division: the first video pays 100, the third 33, the tenth 10, and later ones stay at
// 10.
int rewardFor(int videoOfTheDay) { return videoOfTheDay >= 1 && videoOfTheDay <= 10 ? 100 / videoOfTheDay : 10; }

}  // namespace

RewardBanner::RewardBanner(Context& context, DiamondBar& bar) : ColorLayer(context, kRed, kSize), bar_(bar) {
  // Waits one full width to the left of the screen; the slide in `showFreeDiamonds` moves it by
  // the same width to x = 0.
  setPosition({-kWidth, kHeight / 2 - 114});
  setVisible(false);
  add<ColorLayer>({.at = Vec2{0, -9}, .z = 2}, Rgba{kBlack, 50}, Size{kWidth, 9});
  title_ = &add<Label>({.at = kSize.center(), .z = 1}, tr({"FREE DIAMONDS", "免费钻石"}), headline(context, 50));
  title_->run(pulse(0.6s, 1.1f));
}

void RewardBanner::showFreeDiamonds() {
  setTouchMode(TouchMode::OneByOne);
  setVisible(true);
  every(0.1s, &RewardBanner::bgColorUpdate);
  run(moveBy(0.15s, {kWidth, 0}, kSineOut));
}

bool RewardBanner::onTouchBegan(const Touch& touch) {
  if (!covers(touch.at)) return false;
  if (BridgeAd bridge(context()); bridge.isRewardVideoReady()) {
    bridge.showRewardVideo();
    after(1s, &RewardBanner::removeBg);
  } else {
    context().director.showMessage("", "Video is not available.");
  }
  return true;
}

void RewardBanner::bgColorUpdate() { setColor(color() == kRed ? kPink : kRed); }

void RewardBanner::removeBg() {
  unschedule(&RewardBanner::bgColorUpdate);
  // The blinking may have stopped on pink.
  setColor(kRed);
  title_->setVisible(false);
  setTouchMode(TouchMode::Off);
  every(0.1s, &RewardBanner::updateIsVideoCompletedView);
}

void RewardBanner::updateIsVideoCompletedView() {
  BridgeAd bridge(context());
  if (!bridge.isWatchEnd()) return;
  unschedule(&RewardBanner::updateIsVideoCompletedView);
  // Clears the finished state, so that a later poll does not take this video for a new one.
  bridge.resetWatchState();
  after(0.2s, &RewardBanner::addCoins);
}

void RewardBanner::addCoins() {
  // The video is counted before its reward is worked out, so the first of the day is number 1.
  const int reward = rewardFor(climbDailyLadder(settings(), context().clock));
  Wallet(settings()).add(reward);

  const std::string earned = fmt::format(fmt::runtime(tr({"{} Diamonds Earned!", "已获得 {} 个钻石!"})), reward);
  add<Label>({.at = kSize.center(), .z = 2, .scale = kStampScale}, earned, arialBold(50)).run(stampDown());
  add<Particles>({.at = kSize.center(), .z = 102, .scale = 1.4f}, "LogoParticle.plist");
  // Heard whatever the sound mode.
  after(0.25s, [this] { context().assets.play(effectFile(Effect::newBestSound)); });
  after(0.35s, [this] { bar_.totalDiamondsAni(); });
}

}  // namespace tessaly
