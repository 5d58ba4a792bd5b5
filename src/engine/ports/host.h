#pragma once

#include <cstdint>

namespace tessaly {

/// The program around the game, which owns advertising, the store page and sharing.
/// The methods are named, spelling included, as the Java host names them. No failure is reported.
class Host {
 public:
  virtual ~Host() = default;

  virtual void showAds() = 0;
  virtual void hideAds() = 0;
  /// Whether `showInterstritial` would reach anybody.
  virtual bool hasInterstritial() = 0;
  virtual void showInterstritial(std::int32_t a, std::int32_t b) = 0;
  virtual bool isVideoReady() = 0;
  virtual void showVideo() = 0;
  virtual void rate() = 0;
  virtual void gotoMore() = 0;
  virtual void sendMsgToTimeLine(std::int32_t score) = 0;
  virtual void sendMsgToFaceBook(std::int32_t score) = 0;
};

/// The host's way back into the game. It may call from any thread.
class HostListener {
 public:
  virtual ~HostListener() = default;

  virtual void onVideoFinished() = 0;
  virtual void onBackPressed() = 0;
};

/// The picture that the host shares, in the data folder.
inline constexpr const char* kSharePicture = "share.jpg";

}  // namespace tessaly
