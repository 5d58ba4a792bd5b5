#include "promo/picture_store.h"

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace tessaly {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr Text kLanguageCode{"en", "cn"};
/// A picture is written under this name, and takes its own only once it is whole.
constexpr const char* kDraftName = "download.part";

}  // namespace

std::optional<std::string> PictureStore::getName(std::string_view imgName) const {
  const std::size_t slash = imgName.find('/', 2);
  const std::size_t dot = imgName.find('.');
  const std::size_t start = slash == kNone ? 0 : slash + 1;
  const std::string_view base = imgName.substr(start, dot == kNone || dot < start ? kNone : dot - start);
  const std::string_view ending = dot == kNone ? imgName : imgName.substr(dot + 1);

  std::string name = fmt::format("{}_{}.{}", base, kLanguageCode.in(context_.language), ending);
  if (name.find('/') != kNone || name.find('\0') != kNone) return std::nullopt;
  return name;
}

bool PictureStore::has(const std::string& name) const {
  std::error_code ignored;
  return std::filesystem::is_regular_file(pathOf(name), ignored);
}

bool PictureStore::SaveFile(const std::string& name, std::string_view data) const {
  const std::string draft = pathOf(kDraftName);
  std::ofstream file(draft, std::ios::binary);
  file << data;
  file.close();
  if (file && std::rename(draft.c_str(), pathOf(name).c_str()) == 0) return true;
  std::remove(draft.c_str());
  return false;
}

std::optional<Picture> PictureStore::load(const std::string& name) const {
  // Asked first, because a texture is remembered by its path: a broken one would stand in for the next download.
  const std::string path = pathOf(name);
  const auto texture = context_.graphics.canDecode(path) ? context_.graphics.loadTexture(path) : std::nullopt;
  if (texture) return Picture{name, texture, {{}, texture->size}};
  std::remove(path.c_str());
  return std::nullopt;
}

}  // namespace tessaly
