#include "play/frame/mode_frame.h"

#include <utility>

#include "play/frame/new_best.h"
#include "play/frame/rating_prompt.h"
#include "services/bridge_ad.h"
#include "services/play_counters.h"

namespace tessaly {

ModeFrame::ModeFrame(Context& context)
    : Layer(context),
      musicManage(add<MusicManage>({.z = MusicManage::kDepth})),
      colorManage(add<ColorManage>({.z = ColorManage::kDepthInModes})),
      timers_(add<Node>({})) {}

void ModeFrame::Wbody() {
  traits_ = traits();
  if (!traits_.playCounter.empty()) countPlay(settings(), traits_.playCounter);
  add<ColorLayer>({.z = kBackgroundDepth}, traits_.background);
  if (traits_.help) helpOverlay_ = &add<HelpOverlay>({.z = HelpOverlay::kDepth}, *traits_.help);
  CreateTiles();

  const std::optional<Thanks>& thanks = traits_.thanks;
  if (thanks && settings().takeOnce(thanks->key) && thanks->style != Thanks::Style::KeyOnly) {
    add<ThanksBanner>({.z = ThanksBanner::kDepth}, *thanks, musicManage, [this] { opening(); });
  } else {
    opening();
  }

  if (traits_.banner == ModeTraits::Banner::Hidden) {
    BridgeAd(context()).hideBanner();
  } else {
    timers_.after(1s, [this] { BridgeAd(context()).showBanner(); });
  }
}

void ModeFrame::hideHelp() {
  if (helpOverlay_) helpOverlay_->setVisible(false);
}

bool ModeFrame::endRun() {
  setTouchMode(TouchMode::Off);
  return !std::exchange(ended_, true);
}

ResultPanel& ModeFrame::showResult(const Result& result) {
  hideHelp();
  auto& panel = add<ResultPanel>({.z = traits_.panelDepth}, result.color);
  panel.addTitle(traits_.title, traits_.titleLook, traits_.caption);
  panel.addSongTitle(musicManage);
  panel.addAward(result.diamonds);
  colorManage.showCoinNums(result.diamonds);
  if (result.score) showScore(panel, result);
  concludeGame(result.shared.value_or(static_cast<int>(result.score.value_or(0))))
      .addTo(panel, ResultButtons::kFullPanel);
  return panel;
}

void ModeFrame::showScore(ResultPanel& panel, const Result& result) {
  Node& bestRow = result.layout(panel, {*result.score, best(), result.ink});
  const bool isNewBest = traits_.best.submit(settings(), result.record.value_or(*result.score));
  bestRow.setVisible(!isNewBest);
  if (isNewBest) timers_.after(0.5s, [this] { NewBestAni(*this, traits_.panelDepth, musicManage); });
  colorManage.FreeDiamonds(isNewBest ? 0.7s : 0.3s);
}

ResultButtons& ModeFrame::concludeGame(int sharedNumber) {
  auto& buttons = add<ResultButtons>({}, traits_.exits, musicManage, colorManage, sharedNumber);
  timers_.after(0.5s, [this, &buttons] { PingFenON(buttons); });
  timers_.after(musicManage.adsPopUpTime(), [this] { BridgeAd(context()).showInterstritial(1, 1); });
  return buttons;
}

void ModeFrame::PingFenON(ResultButtons& buttons) {
  if (RatingPrompt::countGame(settings())) add<RatingPrompt>({.z = traits_.ratingDepth}, buttons, musicManage);
}

}  // namespace tessaly
