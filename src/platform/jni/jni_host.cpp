#include "platform/jni/jni_host.h"

#include <fmt/core.h>

namespace tessaly {
namespace {

constexpr std::string_view kClassPath = "app/bridge/BridgeJNI";
// Not every class loader takes the path; all take the name.
constexpr const char* kClassName = "app.bridge.BridgeJNI";

/// Detaches a thread as it ends. A VM waits for, or aborts on, one that ends attached.
struct Attachment {
  ~Attachment() { vm.DetachCurrentThread(); }
  JavaVM& vm;
};

/// The two families of JNI headers disagree on the type of the first parameter.
template <class Env>
jint attach(JavaVM& vm, jint (JavaVM::*attachCurrentThread)(Env**, void*), JNIEnv*& env) {
  return (vm.*attachCurrentThread)(reinterpret_cast<Env**>(&env), nullptr);
}

}  // namespace

/// One look-up of a static method of the host's class. It leaves no reference and no exception behind.
class JniHost::Method {
 public:
  /// Silent without a log.
  Method(const JniHost& host, const char* name, const char* signature, Log* log = nullptr) : log_(log) {
    if (!findEnvironment(host.vm_) || !loadClass(host.classLoader_)) return;
    id_ = env_->GetStaticMethodID(class_, name, signature);
    note(fmt::format("BridgeAd::staticMethod {}   {}", name, signature));
    if (!id_) note("BridgeAd::staticMethod exceptionClear.");
  }
  Method(const Method&) = delete;
  Method& operator=(const Method&) = delete;
  ~Method() {
    if (!env_) return;
    env_->ExceptionClear();
    env_->DeleteLocalRef(class_);
  }

  bool exists() const { return id_ != nullptr; }
  void call(auto... arguments) const {
    if (id_) env_->CallStaticVoidMethod(class_, id_, static_cast<jint>(arguments)...);
  }
  bool ask() const { return id_ && env_->CallStaticBooleanMethod(class_, id_) && !env_->ExceptionCheck(); }

 private:
  bool findEnvironment(JavaVM& vm) {
    JNIEnv* env = nullptr;
    const jint status = vm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (status == JNI_EDETACHED) {
      if (attach(vm, &JavaVM::AttachCurrentThread, env) != JNI_OK) {
        note("Failed to get the environment using AttachCurrentThread()");
        return false;
      }
      thread_local const Attachment attachment{vm};
    } else if (status != JNI_OK) {
      note("Failed to get the environment using GetEnv()");
      return false;
    }
    env_ = env;
    return true;
  }

  bool loadClass(jobject loader) {
    jclass loaderClass = env_->GetObjectClass(loader);
    jmethodID load = env_->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jstring name = load ? env_->NewStringUTF(kClassName) : nullptr;
    if (name) class_ = static_cast<jclass>(env_->CallObjectMethod(loader, load, name));
    const bool found = !env_->ExceptionCheck() && class_;
    env_->DeleteLocalRef(name);
    env_->DeleteLocalRef(loaderClass);
    if (!found) note(fmt::format("Classloader failed to find class of {}", kClassPath));
    return found;
  }

  void note(std::string_view line) const {
    if (log_) log_->debug(kAdLogTag, line);
  }

  Log* log_;
  JNIEnv* env_ = nullptr;
  jclass class_ = nullptr;
  jmethodID id_ = nullptr;
};

bool JniHost::hasInterstritial() { return Method(*this, "showInterstritial", "(II)V").exists(); }

void JniHost::showInterstritial(std::int32_t a, std::int32_t b) {
  Method(*this, "showInterstritial", "(II)V").call(a, b);
}

bool JniHost::isVideoReady() { return Method(*this, "isVideoReady", "()Z").ask(); }

void JniHost::sendMsgToTimeLine(std::int32_t score) { Method(*this, "sendMsgToTimeLine", "(I)V").call(score); }

void JniHost::sendMsgToFaceBook(std::int32_t score) { Method(*this, "sendMsgToFaceBook", "(I)V").call(score); }

void JniHost::staticMethod(const char* name) { Method(*this, name, "()V", &log_).call(); }

}  // namespace tessaly
