#include "platform/curl/curl_client.h"

#include <curl/curl.h>

#include <memory>
#include <utility>

#include "platform/owned.h"

namespace tessaly {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kLongestPollMs = 1000;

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
Owned<CURLU, curl_url_cleanup> parseUrl(const std::string& text) {
  Owned<CURLU, curl_url_cleanup> url(curl_url());
  if (text.find('\0') != std::string::npos || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
    return nullptr;
  }
  return url;
}

/// As `curl_easy_perform`, which cannot be woken to quit.
bool perform(CURL* transfer, const std::stop_token& quit) {
  const Owned<CURLM, curl_multi_cleanup> driver(curl_multi_init());
  if (curl_multi_add_handle(driver.get(), transfer) != CURLM_OK) return false;

  const std::stop_callback wake(quit, [&driver] { curl_multi_wakeup(driver.get()); });
  int count = 0;
  while (!quit.stop_requested() && curl_multi_perform(driver.get(), &count) == CURLM_OK && count > 0) {
    curl_multi_poll(driver.get(), nullptr, 0, kLongestPollMs, nullptr);
  }
  const CURLMsg* outcome = curl_multi_info_read(driver.get(), &count);
  const bool whole = outcome && outcome->data.result == CURLE_OK;
  curl_multi_remove_handle(driver.get(), transfer);
  return whole;
}

std::optional<std::string> fetch(const HttpRequest& request, const TransferLimits& limits,
                                 const std::stop_token& quit) {
  Body body{.limit = limits.bytes};
  const auto url = parseUrl(request.url);
  const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());  // The first one starts the library.
  if (!url || !transfer) return std::nullopt;

  // An option that does not take would lift a limit unnoticed, so it fails the transfer.
  bool ready = true;
  const auto set = [&](CURLoption option, auto value) {
    ready = ready && curl_easy_setopt(transfer.get(), option, value) == CURLE_OK;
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
  if (!ready || !perform(transfer.get(), quit)) return std::nullopt;

  long status = 0;
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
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
