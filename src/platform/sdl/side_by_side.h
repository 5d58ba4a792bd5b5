#pragma once

#include <functional>

namespace tessaly {

/// Threads that one large picture is decoded and readied on.
inline constexpr int kThreadsAPicture = 4;

/// Runs `work(0)` to `work(count - 1)` at once, all but the first on threads of their own, and returns once all are
/// done. Where a thread cannot be had, its work runs on the caller's.
void sideBySide(int count, const std::function<void(int)>& work);

}  // namespace tessaly
