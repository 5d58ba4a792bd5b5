#pragma once

#include <memory>

namespace tessaly {

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

/// A C library's handle and the function that gives it back: `Owned<sqlite3, sqlite3_close>`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace tessaly
