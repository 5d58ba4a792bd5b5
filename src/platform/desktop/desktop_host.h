#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/language.h"
#include "engine/ports/host.h"

namespace tessaly {

/// A host without advertisements, videos or a store. Where a button would lead to one, it tells the player so.
class DesktopHost final : public Host {
 public:
  using ShowMessage = std::function<void(std::string_view title, std::string_view text)>;

  DesktopHost(Language language, const std::filesystem::path& dataFolder, ShowMessage showMessage);

  void showAds() override {}
  void hideAds() override {}
  bool hasInterstritial() override { return false; }
  void showInterstritial(std::int32_t /*a*/, std::int32_t /*b*/) override {}
  bool isVideoReady() override { return false; }
  void showVideo() override {}
  void rate() override;
  void gotoMore() override;
  void sendMsgToTimeLine(std::int32_t /*score*/) override { share(); }
  void sendMsgToFaceBook(std::int32_t /*score*/) override { share(); }

 private:
  void share();

  Language language_;
  std::filesystem::path picture_;
  ShowMessage showMessage_;
};

}  // namespace tessaly
