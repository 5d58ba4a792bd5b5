#pragma once

#include <future>
#include <optional>
#include <string>

namespace tessaly {

struct HttpRequest {
  std::string url;
  std::optional<std::string> form;  ///< With a form the request is a POST of these very bytes; without, a GET.
};

/// The body of an answer to come, or nothing if the transfer fails or its status is no success. The game looks at it
/// during its ticks and never waits for it, so no code of the game runs on another thread. It may be dropped unread.
using HttpAnswer = std::shared_future<std::optional<std::string>>;

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  /// Returns at once; requests are answered in order. The URL may come from anybody: only http and https are fetched,
  /// redirects included, with certificates checked and within limits of time and size.
  virtual HttpAnswer send(HttpRequest request) = 0;
};

}  // namespace tessaly
