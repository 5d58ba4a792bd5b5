#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "engine/ports/graphics.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/picture_file.h"
#include "platform/worker.h"

namespace tessaly {

/// Every picture the game has named. It is read on worker threads, goes to the renderer a bounded step at a time, is
/// kept until it is let go of, and comes back from the file when needed again.
class PictureCache {
 public:
  /// Pictures read side by side: the pictures of a screen are ready as soon as its largest is.
  static constexpr int kReaders = 3;
  /// What `step` spends on pictures at most, in a pass of the game's loop: in the rest of a frame's 16.7 ms the game
  /// plays and draws.
  static constexpr std::chrono::microseconds kWorkAStep{3500};

  /// A part of a texture, ready to draw.
  struct Region {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SDL_Rect inked{};  ///< The part of `source` that may not be clear; empty where nothing of it shows.
    bool opaque = false;
  };

  PictureCache() = default;
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;
  /// Waits for no picture being read.
  ~PictureCache() { quitting_.request_stop(); }

  std::optional<Texture> load(const std::string& path);
  /// Starts reading in the background.
  void prefetch(const Texture& texture);
  /// True once drawing the picture waits for nothing, or it cannot be read; a large picture's halves may follow. Until
  /// all of it is there, `step` takes it to the renderer.
  bool prepare(const Texture& texture);
  /// Takes the pictures that are wanted, and read, a step further to the renderer: texture after texture, each a band
  /// of rows at a time, for about `kWorkAStep`, and always at least one band. False if there was nothing it could do:
  /// no picture wanted, or those wanted still being read.
  bool step(SDL_Renderer& renderer);
  /// As `step`, in time that would otherwise be slept: until `until` at most, and only work that fits.
  bool stepUntil(SDL_Renderer& renderer, std::chrono::steady_clock::time_point until);
  /// `source` in the level that suits drawing it at `scale`, or the nearest larger one while that is not yet on the
  /// renderer. Without a texture if the file is broken, and while the picture itself is not on the renderer, unless the
  /// frame `mayWait`: then all of it goes there now, and a picture still being read is waited for, unless it is very
  /// large.
  Region region(SDL_Renderer& renderer, const Texture& texture, const Rect& source, float scale, bool mayWait = true);
  /// Lets go of its pixels now. No earlier `Region` of it may be drawn after this.
  void release(const Texture& texture);
  /// Counts the textures let go of: a new one may take the address of one, and hold another picture.
  std::uint64_t texturesLetGo() const { return texturesLetGo_; }
  /// How often a frame has waited for a picture to be read since the last call.
  long takeWaits() { return std::exchange(waits_, 0); }
  /// How often a frame has left out a picture that was not yet on the renderer since the last call.
  long takeLeftOut() { return std::exchange(leftOut_, 0); }
  /// The longest that a `step` has taken; a `stepUntil` takes time that would be slept, and is not counted.
  std::chrono::microseconds longestStep() const { return longestStep_; }
  /// The pictures found unreadable since the last call, each once.
  std::vector<Texture> takeUnreadable() { return std::exchange(unreadable_, {}); }
  /// What the picture holds now: every texture made for it, at its whole sides, and its pixels not yet on the renderer,
  /// from the moment its read is asked for. None once it is let go of.
  std::int64_t bytesHeld(const Texture& texture) const;

 private:
  struct Picture {
    std::string path;
    Size size;
    std::shared_ptr<Lazy<picture::Levels>> read;  ///< Null while the picture takes no memory.
    /// Made so far, in the order of the picture's textures, some perhaps ahead of its reading; those before
    /// `texturesFilled` hold their pixels, and the next has this many rows of them.
    std::vector<OwnedTexture> textures;
    std::size_t texturesFilled = 0;
    int rowsUploaded = 0;
    bool queued = false;  ///< For the readers.
    bool wanted = false;  ///< For `step`.
    bool toldUnreadable = false;
  };

  using Clock = std::chrono::steady_clock;

  /// The work of a `step`, until `end`.
  /// Unless `atLeastOne`, a piece that would not be done by `end` is not begun.
  bool work(SDL_Renderer& renderer, Clock::time_point end, bool atLeastOne);
  Picture& use(const Texture& texture);
  Picture* find(const Texture& texture);
  void prefetch(Picture& picture);
  void want(int id, Picture& picture);
  void forget(Picture& picture);
  /// True once all of the picture is on the renderer, or it cannot be read.
  bool isDone(Picture& picture);
  /// True once the picture itself is on the renderer, if not yet all of its halves, or it cannot be read.
  bool isDrawable(Picture& picture);
  /// One bounded piece of work: makes the next texture or uploads its next band. True once all are there.
  static bool uploadPiece(SDL_Renderer& renderer, Picture& picture, picture::Levels& levels);
  /// Makes the next of the picture's textures while it is still being read. False once all are made.
  static bool makeAhead(SDL_Renderer& renderer, Picture& picture);
  void tellUnreadable(int id, Picture& picture);

  std::vector<Picture> pictures_;
  std::map<std::string, Texture> byPath_;
  std::deque<int> wanted_;  ///< Ids, in the order asked for.
  std::vector<Texture> unreadable_;
  std::uint64_t texturesLetGo_ = 0;
  long waits_ = 0;
  long leftOut_ = 0;
  std::chrono::microseconds longestStep_{};
  std::stop_source quitting_;
  Worker readers_{kReaders};  // Last: its threads end before the rest goes.
};

}  // namespace tessaly
