#pragma once

#include "engine/ports/host.h"

namespace tessaly {

/// While it lives, the native methods of the Java host reach `listener`; before and after, they do nothing.
/// There is one at a time.
class JniCallIns {
 public:
  explicit JniCallIns(HostListener& listener);
  JniCallIns(const JniCallIns&) = delete;
  JniCallIns& operator=(const JniCallIns&) = delete;
  /// Waits for a call that is under way.
  ~JniCallIns();
};

}  // namespace tessaly
