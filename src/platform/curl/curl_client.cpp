#include "platform/curl/curl_client.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace tessaly {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kLongestPollMs = 1000;

/// libcurl, loaded by the first transfer. Linked, it and the many libraries that it stands on would be loaded as the
/// game starts, which would cost each start more than any other library does, for transfers that may never come.
struct Curl {
  /// Null if the library, or one of its functions, cannot be found.
  static const Curl* load();

  decltype(&curl_url) url;
  decltype(&curl_url_set) urlSet;
  decltype(&curl_url_cleanup) urlCleanup;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_multi_wakeup) multiWakeup;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_cleanup) multiCleanup;
};

const Curl* Curl::load() {
  // Once for the program, which keeps the library to its end: libcurl is not made to be let go of.
  static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
    void* library = dlopen(TESSALY_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    Curl curl{};
    bool found = true;
    const auto find = [&](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
      found = found && function;
    };
    find(curl.url, "curl_url");
    find(curl.urlSet, "curl_url_set");
    find(curl.urlCleanup, "curl_url_cleanup");
    find(curl.easyInit, "curl_easy_init");
    find(curl.easySetopt, "curl_easy_setopt");
    find(curl.easyGetinfo, "curl_easy_getinfo");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.multiInit, "curl_multi_init");
    find(curl.multiAddHandle, "curl_multi_add_handle");
    find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    find(curl.multiPerform, "curl_multi_perform");
    find(curl.multiPoll, "curl_multi_poll");
    find(curl.multiWakeup, "curl_multi_wakeup");
    find(curl.multiInfoRead, "curl_multi_info_read");
    find(curl.multiCleanup, "curl_multi_cleanup");
    if (found) return curl;
    dlclose(library);
    return std::nullopt;
  }();
  return loaded ? &*loaded : nullptr;
}

template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

struct Body {
  std::size_t limit;
  std::string bytes;
};

std::size_t append(const char* data, std::size_t /*one*/, std::size_t size, void* into) {
  Body& body = *static_cast<Body*>(into);
  if (size > body.limit - body.bytes.size()) return CURL_WRITEFUNC_ERROR;
  body.bytes.append(data, size);
  return size;
}

/// Null unless it is a whole URL. Given the bare text, libcurl would guess a scheme and stop reading at a NUL.
Handle<CURLU> parseUrl(const Curl& curl, const std::string& text) {
  Handle<CURLU> url(curl.url(), curl.urlCleanup);
  if (!url || text.find('\0') != std::string::npos ||
      curl.urlSet(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
    return {nullptr, curl.urlCleanup};
  }
  return url;
}

/// As `curl_easy_perform`, which cannot be woken to quit.
bool perform(const Curl& curl, CURL* transfer, const std::stop_token& quit) {
  const std::unique_ptr<CURLM, decltype(curl.multiCleanup)> driver(curl.multiInit(), curl.multiCleanup);
  if (!driver || curl.multiAddHandle(driver.get(), transfer) != CURLM_OK) return false;

  const std::stop_callback wake(quit, [&] { curl.multiWakeup(driver.get()); });
  int count = 0;
  while (!quit.stop_requested() && curl.multiPerform(driver.get(), &count) == CURLM_OK && count > 0) {
    curl.multiPoll(driver.get(), nullptr, 0, kLongestPollMs, nullptr);
  }
  const CURLMsg* outcome = curl.multiInfoRead(driver.get(), &count);
  const bool whole = outcome && outcome->data.result == CURLE_OK;
  curl.multiRemoveHandle(driver.get(), transfer);
  return whole;
}

std::optional<std::string> fetch(const HttpRequest& request, const TransferLimits& limits,
                                 const std::stop_token& quit) {
  const Curl* loaded = Curl::load();
  if (!loaded) return std::nullopt;
  const Curl& curl = *loaded;
  Body body{.limit = limits.bytes};
  const auto url = parseUrl(curl, request.url);
  const Handle<CURL> transfer(curl.easyInit(), curl.easyCleanup);  // The first one starts the library.
  if (!url || !transfer) return std::nullopt;

  // An option that does not take would lift a limit unnoticed, so it fails the transfer.
  bool ready = true;
  const auto set = [&](CURLoption option, auto value) {
    ready = ready && curl.easySetopt(transfer.get(), option, value) == CURLE_OK;
  };
  set(CURLOPT_CURLU, url.get());
  set(CURLOPT_PROTOCOLS_STR, "http,https");  // Holds for redirects too.
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_QUICK_EXIT, 1L);  // Breaking off does not wait for a name server.
  set(CURLOPT_WRITEFUNCTION, &append);
  set(CURLOPT_WRITEDATA, &body);
  if (request.form) {
    set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.form->size()));
    set(CURLOPT_POSTFIELDS, request.form->data());
  }
  if (!ready || !perform(curl, transfer.get(), quit)) return std::nullopt;

  long status = 0;
  curl.easyGetinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) return std::nullopt;
  return std::move(body.bytes);
}

}  // namespace

HttpAnswer CurlClient::send(HttpRequest request) {
  const auto promise = std::make_shared<std::promise<std::optional<std::string>>>();
  HttpAnswer answer = promise->get_future();
  worker_.post([this, promise, request = std::move(request)] {
    promise->set_value(fetch(request, limits_, quit_.get_token()));
  });
  return answer;
}

}  // namespace tessaly
