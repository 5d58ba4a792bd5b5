#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ports/graphics.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/picture_file.h"
#include "platform/worker.h"

namespace tessaly {

/// Every picture the game has named. Pixels are kept within a budget and come back from the file when needed again.
class PictureCache {
 public:
  /// A part of a texture, ready to draw.
  struct Region {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SDL_Rect inked{};  ///< The part of `source` that may not be clear; empty where nothing of it shows.
    bool opaque = false;
  };

  std::optional<Texture> load(const std::string& path);
  /// Starts decoding in the background.
  void prefetch(const Texture& texture);
  /// `source` in the level that suits drawing it at `scale`. Without a texture if the file is broken, and while a very
  /// large picture is still being decoded.
  Region region(SDL_Renderer& renderer, const Texture& texture, const Rect& source, float scale);
  /// Lets go of its pixels now. No earlier `Region` of it may be drawn after this.
  void release(const Texture& texture);
  /// Lets go of what has gone unused the longest. No earlier `Region` may be drawn after this.
  void endFrame();
  /// Counts the textures let go of: a new one may take the address of one, and hold another picture.
  std::uint64_t texturesLetGo() const { return texturesLetGo_; }
  /// How often a frame has waited for a picture to be decoded or halved since the last call.
  long takeWaits() { return std::exchange(waits_, 0); }

 private:
  struct Picture {
    std::string path;
    Size size;
    std::shared_ptr<Lazy<DecodedPicture>> decoded;  ///< Null while the picture takes no memory.
    std::vector<OwnedTexture> levels;               ///< Each takes the place of its surface when first drawn.
    /// A small picture has all its levels in one texture, so that the renderer draws it at any size without changing
    /// texture between draws: its particles come in many sizes. Where each level's corner lies in it.
    OwnedTexture allLevels;
    std::vector<SDL_Point> levelCorners;
    bool queued = false;  ///< For the decoder.
    std::int64_t lastUsed = 0;
  };

  Picture& use(const Texture& texture);
  void prefetch(Picture& picture);
  void forget(Picture& picture);
  static bool isSmall(const Picture& picture);
  /// Makes the levels of a large picture down to `level`, as far as it has them.
  static void addLevels(const Picture& picture, DecodedPicture& decoded, std::size_t level);
  /// Makes `allLevels` of a small picture, and lets go of its surfaces.
  void uploadAllLevels(SDL_Renderer& renderer, Picture& picture, DecodedPicture& decoded);

  std::vector<Picture> pictures_;
  std::map<std::string, Texture> byPath_;
  std::int64_t frame_ = 0;
  std::int64_t bytes_ = 0;
  std::uint64_t texturesLetGo_ = 0;
  long waits_ = 0;
  Worker decoder_;
};

}  // namespace tessaly
