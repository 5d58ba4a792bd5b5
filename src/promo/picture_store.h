#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/picture.h"
#include "engine/scene/context.h"

namespace tessaly {

/// The downloaded pictures, in the data folder. Every `name` is one that `getName` gave.
class PictureStore {
 public:
  explicit PictureStore(const Context& context) : context_(context) {}

  /// The file name for an entry's "imgName": "upload/tile.png" gives "tile_en.png" or, in Chinese, "tile_cn.png".
  /// Nothing if it could lead out of the folder. The language in it keeps it clear of the game's own files.
  std::optional<std::string> getName(std::string_view imgName) const;

  bool has(const std::string& name) const;
  /// Writes the whole file or none, and says which.
  bool SaveFile(const std::string& name, std::string_view data) const;
  /// A file that turns out to be no picture is deleted, so that it is downloaded again.
  std::optional<Picture> load(const std::string& name) const;

 private:
  std::string pathOf(const std::string& name) const { return context_.dataFolder + '/' + name; }

  const Context& context_;
};

}  // namespace tessaly
