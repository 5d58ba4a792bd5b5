#pragma once

#include <chrono>
#include <utility>

#include "engine/ports/http_client.h"

namespace tessaly {

/// Without a window ticks take no time, and any number of them would pass before the quickest server has answered.
/// This lets whoever runs them wait for the network, but only so long for each request.
class PatientClient final : public HttpClient {
 public:
  PatientClient(HttpClient& network, std::chrono::milliseconds patience) : network_(network), patience_(patience) {}

  HttpAnswer send(HttpRequest request) override {
    newest_ = network_.send(std::move(request));
    return newest_;
  }

  /// Waits for all that was sent since the last call. What takes longer arrives whenever it does.
  void awaitAnswers() {
    if (newest_.valid()) std::exchange(newest_, {}).wait_for(patience_);
  }

 private:
  HttpClient& network_;
  std::chrono::milliseconds patience_;
  HttpAnswer newest_;
};

}  // namespace tessaly
