// What the player asks for, on the command line and through the environment.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <variant>

#include "engine/core/language.h"

namespace tessaly {

struct Options {
  Language language = Language::English;
  std::filesystem::path dataFolder;
  bool verbose = false;
};

/// The value of an environment variable; empty if it is not set.
using Environment = std::function<std::string(const char* name)>;
/// HOME, where it is not set, is the account's home folder as the system knows it.
std::string processEnvironment(const char* name);

/// The options, or the status to exit with once help, the version or an error has been written.
std::variant<Options, int> readOptions(std::span<const char* const> arguments, const Environment& environment,
                                       std::ostream& out, std::ostream& errors);

}  // namespace tessaly
