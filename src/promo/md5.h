#pragma once

#include <string>
#include <string_view>

namespace tessaly {

/// The digest of RFC 1321, as 32 lowercase hexadecimal digits.
std::string MD5(std::string_view message);

}  // namespace tessaly
