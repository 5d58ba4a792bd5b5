#include "platform/jni/call_ins.h"

#include <jni.h>

#include <mutex>

namespace tessaly {
namespace {

// Static native methods are handed nothing of ours, so this much has to be global.
std::mutex listenerMutex;
HostListener* currentListener = nullptr;

void setListener(HostListener* listener) {
  const std::scoped_lock lock(listenerMutex);
  currentListener = listener;
}

void notify(void (HostListener::*event)()) {
  const std::scoped_lock lock(listenerMutex);
  if (currentListener) (currentListener->*event)();
}

}  // namespace

JniCallIns::JniCallIns(HostListener& listener) { setListener(&listener); }

JniCallIns::~JniCallIns() { setListener(nullptr); }

extern "C" {

JNIEXPORT void JNICALL Java_app_bridge_BridgeJNI_OnIrSourceVideoFinished(JNIEnv* /*env*/, jclass /*host*/) {
  notify(&HostListener::onVideoFinished);
}

JNIEXPORT void JNICALL Java_app_bridge_BridgeJNI_OnBackPressed(JNIEnv* /*env*/, jclass /*host*/) {
  notify(&HostListener::onBackPressed);
}

}  // extern "C"

}  // namespace tessaly
