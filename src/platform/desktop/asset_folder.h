#pragma once

#include <filesystem>

namespace tessaly {

/// `share/tessaly` beside the running program's `bin`, in a build tree and an installation alike.
/// Throws `std::runtime_error` if it is not there.
std::filesystem::path findAssetFolder();

}  // namespace tessaly
