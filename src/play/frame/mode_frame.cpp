/*
 * Carries a mode through its one run and on to the result. `Wbody` asks the mode for its traits
 * and dress, builds the screen and goes on to `opening`. `startRun` and `endRun` guard the run
 * with two flags and tell the parts before the mode. `showResult` then assembles the panel, and
 * the delayed steps that follow a result hang on `timers_`.
 */
#include "play/frame/mode_frame.h"

#include <utility>

#include "play/frame/new_best.h"
#include "play/frame/rating_prompt.h"
#include "services/bridge_ad.h"
#include "services/diamond_bar.h"
#include "services/play_counters.h"
#include "services/stored_keys.h"
#include "services/wallet.h"

namespace tessaly {

ModeFrame::ModeFrame(Context& context)
    : Layer(context),
      musicManage(add<MusicManage>({.z = MusicManage::kDepth})),
      colorManage(add<ColorManage>({.z = ColorManage::kDepthInModes})),
      timers_(add<Node>({})) {}

void ModeFrame::Wbody() {
  traits_ = traits();
  // Derived once here, so that `hideAds` and the result buttons, which are given the exits, follow
  // the same banner choice.
  traits_.exits.hidesBanner = traits_.banner != ModeTraits::Banner::Untouched;
  dress_ = dress();
  setTakesSwipes(traits_.takesSwipes);
  if (!traits_.playCounter.empty()) countPlay(settings(), traits_.playCounter);
  if (dress_.hidesServices) {
    musicManage.setVisible(false);
    colorManage.setVisible(false);
  }
  add<ColorLayer>({.z = kBackgroundDepth}, traits_.background);
  if (dress_.background) dress_.background(*this);
  if (traits_.help) helpOverlay_ = &add<HelpOverlay>({.z = HelpOverlay::kDepth}, *traits_.help);
  CreateTiles();
  layReadouts();
  // Parts come last, when the board and readouts that they can reach through the host have been
  // built.
  for (const PartMaker& part : parts()) parts_.push_back(&part.attach(*this, *this));

  const std::optional<Thanks>& thanks = traits_.thanks;
  // `takeOnce` stands before the style check, so `KeyOnly` uses up its key without a banner. Where
  // a banner is laid, it receives `opening` as a callback instead of it being called here.
  if (thanks && settings().takeOnce(thanks->key) && thanks->style != Thanks::Style::KeyOnly) {
    add<ThanksBanner>({.z = ThanksBanner::kDepth}, *thanks, musicManage, rotation() == 180, [this] { opening(); });
  } else {
    opening();
  }

  switch (traits_.banner) {
    case ModeTraits::Banner::AfterOneSecond: timers_.after(1s, [this] { BridgeAd(context()).showBanner(); }); break;
    case ModeTraits::Banner::Hidden: hideAds(); break;
    case ModeTraits::Banner::Untouched: break;
  }
}

void ModeFrame::layReadouts() {
  // The flag is set before the call, so the frame's own call after `CreateTiles` does nothing if
  // the mode has already laid them.
  if (!std::exchange(readoutsLaid_, true)) addReadouts();
}

void ModeFrame::hideAds() {
  if (traits_.exits.hidesBanner) BridgeAd(context()).hideBanner();
}

void ModeFrame::hideHelp() {
  if (helpOverlay_) helpOverlay_->setVisible(false);
}

bool ModeFrame::startRun() {
  if (started_ || ended_) return false;
  started_ = true;
  if (helpOverlay_ && traits_.help->fadeOut > 0s) {
    helpOverlay_->fadeAway(traits_.help->fadeOut);
  } else if (helpOverlay_ && !traits_.help->outlastsStart) {
    hideHelp();
  }
  for (Part* part : parts_) part->begin();
  onRunStarted();
  return true;
}

bool ModeFrame::endRun() {
  // Comes before the check, so even a repeated call turns touch off.
  setTouchMode(TouchMode::Off);
  if (std::exchange(ended_, true)) return false;
  for (Part* part : parts_) part->stop();
  onRunEnded();
  return true;
}

ResultPanel& ModeFrame::showResult(const Result& result) {
  hideHelp();
  for (Part* part : parts_) part->beforePanel();
  ResultPanel& panel = openPanel(result.color, {.z = traits_.panelDepth});
  if (dress_.panelPicture) dress_.panelPicture(panel, result.ending);
  pay(panel, result.diamonds);
  panel.addSongTitle(musicManage);
  titlePanel(panel);
  if (result.score) showScore(panel, result);
  // With no `shared`, a score of 12.9 sends 12, and a result without a score sends 0.
  concludeGame(result.shared.value_or(static_cast<int>(result.score.value_or(0))))
      .addTo(panel, ResultButtons::kFullPanel);
  return panel;
}

ResultPanel& ModeFrame::openPanel(Rgb color, const Placement& placement, Size size, ResultPanel::Growth growth) {
  return add<ResultPanel>(placement, color, size, growth);
}

void ModeFrame::pay(ResultPanel& panel, int diamonds) {
  switch (traits_.payout) {
    case Payout::Bar: colorManage.showCoinNums(diamonds); break;
    case Payout::Badge:
      Wallet(settings()).add(diamonds);
      panel.add<DiamondBar>({.z = ResultPanel::kContentDepth, .opacity = 150});
      break;
    // Returns rather than breaks, so that no award is added to the panel.
    case Payout::None: return;
  }
  panel.addAward(diamonds);
}

void ModeFrame::titlePanel(ResultPanel& panel) {
  if (const auto* band = std::get_if<IconBand>(&dress_.title)) {
    panel.addIconBand(*band, traits_.title, traits_.titleLook);
  } else {
    panel.addTitle(traits_.title, traits_.titleLook, traits_.caption);
  }
  if (dress_.titleBadge) panel.addCaption(*dress_.titleBadge);
}

void ModeFrame::showScore(ResultPanel& panel, const Result& result) {
  // The old best must be read before `submit` overwrites it. Where the highest score counts, 40 is
  // stored and 55 comes in, the row is laid with 40, `submit` stores 55 and returns true, and the
  // row is hidden for the badge.
  Node& bestRow = result.layout(panel, {*result.score, best(), result.ink, result.bestInk.value_or(result.ink)});
  const bool isNewBest = traits_.best.submit(settings(), result.record.value_or(*result.score));
  bestRow.setVisible(!isNewBest);
  if (isNewBest) {
    timers_.after(0.5s,
                  [this] { NewBestAni(*this, traits_.newBestDepth.value_or(traits_.panelDepth + 2), musicManage); });
  }
  if (traits_.payout == Payout::Bar) colorManage.FreeDiamonds(isNewBest ? 0.7s : 0.3s);
}

ResultButtons& ModeFrame::concludeGame(int sharedNumber, int results) {
  auto& buttons = add<ResultButtons>({}, traits_.exits, musicManage, colorManage, sharedNumber);
  // Each result gets its own pair of timers: with `results` at 2, two games are put to the rating
  // count and two interstitial steps follow, all sharing one set of buttons.
  for (int result = 0; result < results; ++result) {
    timers_.after(0.5s, [this, &buttons] { PingFenON(buttons); });
    timers_.after(musicManage.adsPopUpTime(), [this] { InterstritialAds(); });
  }
  return buttons;
}

void ModeFrame::InterstritialAds() {
  // `EveryResult` fails the first test and so leaves the shared counter untouched.
  if (traits_.interstitial == ModeTraits::Interstitial::Counted &&
      !settings().countTowards(key::kResultsSinceInterstitial, settings().get(key::kResultsPerInterstitial, 3))) {
    return;
  }
  BridgeAd(context()).showInterstritial(1, 1);
}

void ModeFrame::PingFenON(ResultButtons& buttons) {
  if (RatingPrompt::countGame(settings())) add<RatingPrompt>({.z = traits_.ratingDepth}, buttons, musicManage);
}

}  // namespace tessaly
