#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ports/host.h"
#include "engine/scene/context.h"

namespace tessaly {

/// The one place where the game and its host speak. It keeps no state, so make one wherever it is needed.
class BridgeAd final : public HostListener {
 public:
  explicit BridgeAd(const Context& context) : host_(context.host), settings_(context.settings) {}

  void showBanner() { host_.showAds(); }
  void hideBanner() { host_.hideAds(); }
  void showInterstritial(int a, int b);
  void rate() { host_.rate(); }
  void moreGames() { host_.gotoMore(); }
  void shareWeChat(std::int64_t score) { host_.sendMsgToTimeLine(static_cast<std::int32_t>(score)); }
  void shareDefault(std::int64_t score) { host_.sendMsgToFaceBook(static_cast<std::int32_t>(score)); }

  bool isRewardVideoReady() { return host_.isVideoReady(); }
  void showRewardVideo();
  /// A video has been watched to its end and not yet paid for.
  bool isWatchEnd() const;
  void resetWatchState();

  void onVideoFinished() override;
  /// No screen answers the back key.
  void onBackPressed() override {}

  static constexpr std::string_view getPackageName() { return "com.Corvane.Morvane"; }

 private:
  Host& host_;
  Settings& settings_;
};

}  // namespace tessaly
