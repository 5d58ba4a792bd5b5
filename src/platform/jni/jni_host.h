#pragma once

#include <jni.h>

#include "engine/ports/host.h"
#include "engine/ports/log.h"

namespace tessaly {

/// A Java program as the host: every call goes to a static method of its class `app/bridge/BridgeJNI`, which is looked
/// up anew each time. A missing class or method, or one that throws, is survived.
class JniHost final : public Host {
 public:
  /// `classLoader` is the application's, as a global reference that outlives this.
  JniHost(JavaVM& vm, jobject classLoader, Log& log) : vm_(vm), classLoader_(classLoader), log_(log) {}

  void showAds() override { staticMethod("showAds"); }
  void hideAds() override { staticMethod("hideAds"); }
  bool hasInterstritial() override;
  void showInterstritial(std::int32_t a, std::int32_t b) override;
  bool isVideoReady() override;
  void showVideo() override { staticMethod("showVideo"); }
  void rate() override { staticMethod("rate"); }
  void gotoMore() override { staticMethod("gotoMore"); }
  void sendMsgToTimeLine(std::int32_t score) override;
  void sendMsgToFaceBook(std::int32_t score) override;

 private:
  class Method;

  /// Calls a method without arguments or result. Only these calls are logged.
  void staticMethod(const char* name);

  JavaVM& vm_;
  jobject classLoader_;
  Log& log_;
};

}  // namespace tessaly
