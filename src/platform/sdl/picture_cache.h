#pragma once

#include <chrono>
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

/// Every picture the game has named. Its pixels are decoded on worker threads, kept until it is let go of, and come
/// back from the file when needed again.
class PictureCache {
 public:
  /// Pictures decoded side by side: the pictures of a screen are ready as soon as its largest is.
  static constexpr int kDecoders = 3;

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
  /// True once drawing the picture waits for nothing, or it is broken. Decoding goes on in the background, and a few
  /// pictures a frame go to the renderer.
  bool prepare(SDL_Renderer& renderer, const Texture& texture);
  /// `source` in the level that suits drawing it at `scale`. Without a texture if the file is broken, and while the
  /// picture is still being decoded, unless the frame `mayWait` for one that is not very large.
  Region region(SDL_Renderer& renderer, const Texture& texture, const Rect& source, float scale, bool mayWait = true);
  /// Lets go of its pixels now. No earlier `Region` of it may be drawn after this.
  void release(const Texture& texture);
  void endFrame();
  /// Counts the textures let go of: a new one may take the address of one, and hold another picture.
  std::uint64_t texturesLetGo() const { return texturesLetGo_; }
  /// How often a frame has waited for a picture to be decoded since the last call.
  long takeWaits() { return std::exchange(waits_, 0); }
  /// How often a frame has left out a picture that was still being decoded since the last call.
  long takeLeftOut() { return std::exchange(leftOut_, 0); }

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
    /// The picture itself on its way to the renderer, and how far it has come.
    OwnedTexture partlyUploaded;
    int rowsUploaded = 0;
    bool queued = false;  ///< For the decoder.
  };

  Picture& use(const Texture& texture);
  void prefetch(Picture& picture);
  void forget(Picture& picture);
  static bool isSmall(const Picture& picture);
  static bool isOnRenderer(const Picture& picture);
  /// Makes the texture of `level` of a large picture, or `allLevels` of a small one, unless it is made.
  void toRenderer(SDL_Renderer& renderer, Picture& picture, DecodedPicture& decoded, std::size_t level);
  /// Takes the picture itself to the renderer, band after band until `until`. True once all of it is there.
  static bool uploadBands(SDL_Renderer& renderer, Picture& picture, DecodedPicture& decoded,
                          std::chrono::steady_clock::time_point until);
  /// Makes `allLevels` of a small picture, and lets go of its surfaces.
  void uploadAllLevels(SDL_Renderer& renderer, Picture& picture, DecodedPicture& decoded);

  std::vector<Picture> pictures_;
  std::map<std::string, Texture> byPath_;
  std::uint64_t texturesLetGo_ = 0;
  long waits_ = 0;
  long leftOut_ = 0;
  std::optional<std::chrono::steady_clock::time_point> readyingEnds_;  ///< In this frame.
  Worker decoder_{kDecoders};
};

}  // namespace tessaly
