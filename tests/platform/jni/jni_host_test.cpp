// The JNI host against a real VM. A process gets only one, so these tests run together.
#include "platform/jni/jni_host.h"

#include <array>
#include <thread>

#include "platform/jni/call_ins.h"
#include "platform/mock_log.h"

// The VM uses segmentation faults for its own ends, and never frees itself.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }  // NOLINT

namespace tessaly {
namespace {

using testing::_;

// Made at the first call, and the calling thread is attached from then on. The option strings need
// to live only until `JNI_CreateJavaVM` returns. A failure aborts, since the tests need a VM.
JavaVM& vm() {
  static JavaVM* const kVm = [] {
    std::string library = "-Dlibrary=" TESSALY_JNI_LIBRARY;
    std::string checked = "-Xcheck:jni";
    std::array options{JavaVMOption{library.data()}, JavaVMOption{checked.data()}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data()};
    JavaVM* made = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&made, &env, &arguments) != JNI_OK) std::abort();
    return made;
  }();
  return *kVm;
}

// Only for a thread that is attached, as the one that made the VM is: elsewhere `GetEnv` leaves
// `current` null.
JNIEnv& env() {
  void* current = nullptr;
  vm().GetEnv(&current, JNI_VERSION_1_4);
  return *static_cast<JNIEnv*>(current);
}

jobject construct(const char* className, const char* signature, jobject argument) {
  jclass type = env().FindClass(className);
  return env().NewObject(type, env().GetMethodID(type, "<init>", signature), argument);
}

// A global reference, as a local one holds only in the thread that made it and the host is also
// called from another. A path to no jar fails only when a class is looked up.
jobject loaderOf(const std::string& jar) {
  jobject url = construct("java/net/URL", "(Ljava/lang/String;)V", env().NewStringUTF(("file:" + jar).c_str()));
  jobject urls = env().NewObjectArray(1, env().GetObjectClass(url), url);
  return env().NewGlobalRef(construct("java/net/URLClassLoader", "([Ljava/net/URL;)V", urls));
}

/// The same for all tests: only one loader may load the library.
jobject fullHost() {
  static const jobject kLoader = loaderOf(TESSALY_FULL_HOST);
  return kLoader;
}

/// What the full host has noted since the last time.
std::string takeCalls() {
  // `clearProperty` gives the old value and removes it in one call, so the next call finds null,
  // which becomes an empty string.
  jclass system = env().FindClass("java/lang/System");
  jmethodID clear = env().GetStaticMethodID(system, "clearProperty", "(Ljava/lang/String;)Ljava/lang/String;");
  auto* calls = static_cast<jstring>(env().CallStaticObjectMethod(system, clear, env().NewStringUTF("calls")));
  if (env().ExceptionCheck() || !calls) return "";
  // Sized in bytes of UTF-8, while the region below is counted in UTF-16 units.
  std::string text(env().GetStringUTFLength(calls), '\0');
  env().GetStringUTFRegion(calls, 0, env().GetStringLength(calls), text.data());
  return text;
}

struct MockListener : HostListener {
  MOCK_METHOD(void, onVideoFinished, (), (override));
  MOCK_METHOD(void, onBackPressed, (), (override));
};

struct JniHostTest : testing::Test {
  void expectLine(const std::string& line) { EXPECT_CALL(log, debug("adTest", line)); }
  // A Java exception that the host left pending on the test's own thread fails the test.
  void TearDown() override { EXPECT_FALSE(env().ExceptionCheck()); }

  StrictLog log;
};

TEST_F(JniHostTest, CallsArriveWithTheirArgumentsAlsoFromAThreadThatTheVmDoesNotKnow) {
  JniHost host(vm(), fullHost(), log);
  for (const std::string name : {"showAds", "hideAds", "rate", "gotoMore"}) {
    expectLine("BridgeAd::staticMethod " + name + "   ()V");
  }
  host.showAds();
  host.hideAds();
  host.rate();
  EXPECT_TRUE(host.hasInterstritial());
  host.showInterstritial(1, -2);
  // The test does not attach this thread, so the host must. It is joined before the calls are
  // read; 2147483647 is the largest `jint`.
  std::jthread([&host] {
    host.gotoMore();
    host.sendMsgToTimeLine(2147483647);
    host.sendMsgToFaceBook(42);
  }).join();
  EXPECT_EQ(takeCalls(),
            "showAds;hideAds;rate;showInterstritial 1 -2;gotoMore;sendMsgToTimeLine 2147483647;sendMsgToFaceBook 42;");
}

TEST_F(JniHostTest, TheHostCallsInFromAThreadOfItsOwnForAsLongAsSomebodyListens) {
  JniHost host(vm(), fullHost(), log);
  EXPECT_CALL(log, debug(_, "BridgeAd::staticMethod showVideo   ()V")).Times(2);
  testing::StrictMock<MockListener> listener;
  const testing::InSequence inOrder;
  EXPECT_CALL(listener, onVideoFinished()).WillOnce([game = std::this_thread::get_id()] {
    EXPECT_NE(std::this_thread::get_id(), game);
  });
  EXPECT_CALL(listener, onBackPressed());
  {
    // Listening ends with this scope: the second `showVideo` is still logged, but a further call
    // to the strict listener would fail the test.
    const JniCallIns callIns(listener);
    EXPECT_TRUE(host.isVideoReady());
    host.showVideo();
    EXPECT_FALSE(host.isVideoReady());
  }
  host.showVideo();
}

TEST_F(JniHostTest, MissingAndFailingMethodsAreSurvived) {
  JniHost host(vm(), loaderOf(TESSALY_SPARSE_HOST), log);
  const testing::InSequence inOrder;
  expectLine("BridgeAd::staticMethod showAds   ()V");
  // In sequence between the lines of the two calls, so it belongs to `showAds`. The three calls
  // after `rate` must log nothing.
  expectLine("BridgeAd::staticMethod exceptionClear.");
  expectLine("BridgeAd::staticMethod rate   ()V");
  host.showAds();
  host.rate();
  host.sendMsgToFaceBook(1);
  EXPECT_FALSE(host.hasInterstritial());
  EXPECT_FALSE(host.isVideoReady());
}

TEST_F(JniHostTest, AMissingClassIsSurvived) {
  JniHost host(vm(), loaderOf("/nowhere.jar"), log);
  // Expected once for three calls, and only after the host is made: constructing it must log
  // nothing.
  expectLine("Classloader failed to find class of app/bridge/BridgeJNI");
  host.hideAds();
  host.showInterstritial(1, 1);
  EXPECT_FALSE(host.isVideoReady());
}

TEST_F(JniHostTest, AVmThatGivesNoEnvironmentIsSurvived) {
  // The functions are all null, so making the host must not call the VM. Those set later reach it
  // through the pointer.
  JNIInvokeInterface_ functions{};
  JavaVM refusing{&functions};
  JniHost host(refusing, nullptr, log);

  // `AttachCurrentThread` is still null here, so trying it would crash: only JNI_EDETACHED, below,
  // may lead to attaching.
  functions.GetEnv = [](JavaVM*, void**, jint) { return JNI_EVERSION; };
  expectLine("Failed to get the environment using GetEnv()");
  host.rate();

  functions.GetEnv = [](JavaVM*, void**, jint) { return JNI_EDETACHED; };
  functions.AttachCurrentThread = [](JavaVM*, void**, void*) { return JNI_ERR; };
  expectLine("Failed to get the environment using AttachCurrentThread()");
  host.rate();
}

}  // namespace
}  // namespace tessaly
