#pragma once

#include <chrono>
#include <cstddef>
#include <stop_token>

#include "engine/ports/http_client.h"
#include "platform/worker.h"

namespace tessaly {

/// What one transfer may cost, redirects included.
struct TransferLimits {
  std::chrono::milliseconds time = std::chrono::seconds(20);
  std::size_t bytes = 8 << 20;
};

/// HTTP through libcurl. The library is neither loaded nor started, nor the thread begun, before the first request.
class CurlClient final : public HttpClient {
 public:
  explicit CurlClient(TransferLimits limits = {}) : limits_(limits) {}
  /// Breaks off a transfer that is under way.
  ~CurlClient() override { quit_.request_stop(); }

  HttpAnswer send(HttpRequest request) override;

 private:
  TransferLimits limits_;
  std::stop_source quit_;
  Worker worker_;  // Last: its jobs use the rest.
};

}  // namespace tessaly
