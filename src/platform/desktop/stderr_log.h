#pragma once

#include <fmt/core.h>

#include <cstdio>

#include "engine/ports/log.h"

namespace tessaly {

class StderrLog final : public Log {
 public:
  explicit StderrLog(bool verbose = false) : verbose_(verbose) {}

  void debug(std::string_view tag, std::string_view line) override {
    if (verbose_) write(tag, line);
  }
  void warn(std::string_view line) override { write("tessaly", line); }

 private:
  /// In one call, so that the lines of two threads do not mix.
  static void write(std::string_view tag, std::string_view line) {
    std::fputs(fmt::format("{}: {}\n", tag, line).c_str(), stderr);
  }

  bool verbose_;
};

}  // namespace tessaly
