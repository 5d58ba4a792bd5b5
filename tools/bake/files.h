// Whole files in and out, and the way the bake says that something is wrong.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::bake {

using Path = std::filesystem::path;

// Gives up on the source in hand. Whoever catches this adds the source's name.
template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> message, Args&&... args) {
  throw std::runtime_error(fmt::format(message, std::forward<Args>(args)...));
}

// Runs `work`, and puts `place` before the message of whatever fails in it.
auto within(std::string_view place, const auto& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    fail("{}: {}", place, error.what());
  }
}

std::string readFile(const Path& file);

// Replaces the file in one step, so that neither an interrupted bake nor a running game sees half of it.
void writeFile(const Path& file, std::string_view bytes);

// The files at any depth under a folder whose names end in `suffix`, sorted. An absent folder has none.
std::vector<Path> filesUnder(const Path& folder, std::string_view suffix);

}  // namespace tessaly::bake
