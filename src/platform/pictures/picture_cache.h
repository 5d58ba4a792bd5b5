#pragma once

#include <array>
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
#include "platform/pictures/limits.h"
#include "platform/pictures/picture_file.h"
#include "platform/pictures/strips.h"
#include "platform/sdl_handles.h"
#include "platform/worker.h"

namespace tessaly {

/// What a frame does with a picture that is not yet on the renderer.
enum class UnreadyPictures {
  AreWaitedFor,  ///< All of it goes there now, and one still being read is waited for, unless it is very large.
  AreLeftOut,    ///< It shows a frame or two later.
};

/// How long a step of picture work took from its start to its end, and how much of that it ran on the game's thread.
struct StepTimes {
  std::chrono::microseconds taken{};
  std::chrono::microseconds onThread{};
};

/// Every picture the game has named. It is read on worker threads, goes to the renderer a bounded step at a time, is
/// kept until it is let go of, and comes back from the file when needed again.
class PictureCache {
 public:
  /// A part of a texture, ready to draw.
  struct Region {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SDL_Rect inked{};  ///< The part of `source` that may not be clear; empty where nothing of it shows.
    bool opaque = false;
  };
  /// A part of a picture, in as many regions as the strips of a texture that it crosses (see `picture::Strips`), from
  /// its top down; each holds the rows of its own `source`. None if it cannot be drawn.
  struct Regions {
    static constexpr int kMost = picture::kMostRegionsAPart;
    std::array<Region, kMost> parts{};
    int count = 0;
  };

  class EarlyRead;

  PictureCache() = default;
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;
  /// Stops the reads under way, and waits for their readers to return.
  ~PictureCache() = default;

  /// Takes over reads begun before the cache was made, each for the picture of its file once that is named.
  void adopt(std::vector<EarlyRead> reads);
  /// Looks at the file, without blocking, unless it is known; a picture whose read found it unusable stays so.
  PictureFile load(const std::string& path);
  /// Starts reading in the background.
  void prefetch(const Texture& texture);
  /// True once drawing the picture waits for nothing, or it cannot be read; a large picture's halves may follow. Until
  /// all of it is there, `step` takes it to the renderer.
  bool prepare(const Texture& texture);
  /// Takes the pictures that are wanted, and read, a step further to the renderer: texture after texture, each a band
  /// of rows at a time, in pieces that end within `kWorkAStep` as they are reckoned, and always at least one piece.
  /// False if there was nothing it could do: no picture wanted, or those wanted still being read.
  bool step(SDL_Renderer& renderer);
  /// As `step`, in time that would otherwise be slept: until `until` at most, and only work that fits.
  bool stepUntil(SDL_Renderer& renderer, std::chrono::steady_clock::time_point until);
  /// `source` in the level that suits drawing it at `scale`, or the nearest larger one while that is not yet on the
  /// renderer, and a smaller one where it would take more than `most` regions there. None if the file is broken, and
  /// while the picture itself is not on the renderer, as `unready` says.
  Regions region(SDL_Renderer& renderer, const Texture& texture, const Rect& source, float scale,
                 UnreadyPictures unready = UnreadyPictures::AreWaitedFor, int most = Regions::kMost);
  /// Lets go of its pixels now. No earlier `Region` of it may be drawn after this.
  void release(const Texture& texture);
  /// Counts the textures let go of: a new one may take the address of one, and hold another picture.
  std::uint64_t texturesLetGo() const { return texturesLetGo_; }
  /// How often a frame has waited for a picture to be read since the last call.
  long takeWaits() { return std::exchange(waits_, 0); }
  /// How often a frame has left out a picture that was not yet on the renderer since the last call.
  long takeLeftOut() { return std::exchange(leftOut_, 0); }
  /// The longest that a `step` has taken, from its start to its end, and the longest that one has run on the game's
  /// thread, the rest being time the system gave other threads; a `stepUntil` takes time that would be slept, and is
  /// not counted.
  StepTimes longestSteps() const { return longestSteps_; }
  /// The pictures found unreadable since the last call, each once, and why; a read that was stopped is none of them.
  std::vector<UnreadablePicture> takeUnreadable() { return std::exchange(unreadable_, {}); }
  /// What the picture holds now: every texture made for it, at its whole sides, and its pixels not yet on the renderer,
  /// from the moment its read is asked for. Once it is let go of, the pixels of a read of it that is still stopping.
  std::int64_t bytesHeld(const Texture& texture) const;

 private:
  /// One of a picture's textures, on the renderer as a texture for each of its strips.
  struct TextureOnRenderer {
    picture::Strips strips;
    int width = 0;
    std::vector<OwnedTexture> made;  ///< So far, some perhaps ahead of the picture's reading.

    /// The sides of the texture of the next strip to make.
    std::array<int, 2> nextSides() const { return {width, strips.held(static_cast<int>(made.size()))[1]}; }
    void makeNext(SDL_Renderer& renderer) { made.push_back(makeTexture(renderer, nextSides()[0], nextSides()[1])); }
  };
  /// A read of a picture's file, with a stop of its own: asked for once the picture is let go of, and by the worker
  /// whose reader has the read under way once that worker ends.
  struct Read {
    Read(const std::string& path, const PictureSize& looked)
        : levels([path, looked, token = stop.get_token()] { return decodePicture(path, looked, token); }) {}

    std::stop_source stop;
    Lazy<PictureRead> levels;
  };
  struct Picture {
    std::string path;
    PictureSize size;            ///< What the look at its file found; the texture is drawn at `drawn`.
    std::shared_ptr<Read> read;  ///< Null while the picture takes no memory.
    /// Reads of it let go of while under way: each holds its pixels until its reader has seen the stop.
    std::vector<std::weak_ptr<const Read>> stopping;
    std::string refusal;  ///< Why the picture cannot be used, once a read found it so: it is never read again.
    /// In the order of the picture's textures. Those before `texturesFilled` hold their pixels; of the next, the
    /// strips before `stripsFilled`, and the strip after them this many rows.
    std::vector<TextureOnRenderer> textures;
    std::size_t texturesFilled = 0;
    std::size_t stripsFilled = 0;
    int rowsUploaded = 0;
    bool queued = false;  ///< For the readers.
    bool wanted = false;  ///< For `step`.
  };
  /// What a piece of work leaves of a picture.
  enum class Piece {
    More,       ///< It is not yet all on the renderer.
    AllThere,   ///< It is.
    OtherSize,  ///< Its file held a picture of another size than the textures were made for.
  };

  using Clock = std::chrono::steady_clock;

  /// The work of a `step`, until `end`.
  /// Unless `atLeastOne`, a piece that would not be done by `end` is not begun.
  bool work(SDL_Renderer& renderer, Clock::time_point end, bool atLeastOne);
  Picture& use(const Texture& texture);
  /// Null unless the texture names one of the pictures; it may take no memory.
  Picture* named(const Texture& texture);
  const Picture* named(const Texture& texture) const;
  /// As `named`, and ready to be read; null if it cannot be used.
  Picture* find(const Texture& texture);
  void prefetch(Picture& picture);
  /// Makes the read on one of the worker's threads, unless it has been let go of before it begins.
  static void readOn(Worker& worker, const std::shared_ptr<Read>& picture);
  /// The read begun early for the picture's file, if one found it as the picture's own look did.
  std::shared_ptr<Read> takeEarlyRead(const Picture& picture);
  void want(int id, Picture& picture);
  void forget(Picture& picture);
  /// True once all of the picture is on the renderer, or it cannot be read.
  bool isDone(Picture& picture);
  /// True once the picture itself is on the renderer, if not yet all of its halves, or it cannot be read.
  bool isDrawable(Picture& picture);
  /// One bounded piece of work: makes the next texture or uploads its next band.
  Piece uploadPiece(SDL_Renderer& renderer, Picture& picture, picture::Levels& levels);
  /// How long the next piece of work on the picture may take: making a texture, or uploading a band of rows once it
  /// is `read`. None while it is being read and has no texture left to make.
  static std::optional<std::chrono::nanoseconds> nextPieceTakes(Picture& picture, bool read);
  /// The rows of the next band of the texture being filled.
  static int bandRows(const Picture& picture);
  /// Once it is read, the picture's levels; none while it is being read, and none once its read found the file
  /// unusable, which it is from then on, or was stopped, which leaves it to be read anew.
  picture::Levels* levelsOf(Picture& picture);
  /// The textures of the picture whose next strip is made next; null once all are made.
  static TextureOnRenderer* nextToMake(Picture& picture);
  /// `source`, in the pixels of a level, from the strips that hold it.
  static Regions regionsOf(const Picture& picture, const picture::Level& level, SDL_Rect source, bool opaque, int most);
  /// The picture cannot be used, from now on: it is let go of, and named once.
  void refuse(Picture& picture, std::string why);

  std::vector<Picture> pictures_;
  std::map<std::string, Texture> byPath_;
  std::deque<int> wanted_;  ///< Ids, in the order asked for.
  std::vector<UnreadablePicture> unreadable_;
  std::uint64_t texturesLetGo_ = 0;
  long waits_ = 0;
  long leftOut_ = 0;
  StepTimes longestSteps_;
  Worker pixelsLetGo_;
  std::vector<EarlyRead> early_;
  Worker readers_{picture::kReaders};  // Last: its reads stop, and its threads end, before the rest goes.
};

/// A read of a picture's file that begins before any cache does, on a thread of its own: so the pictures of a first
/// frame are read while the renderer is made, which takes far longer. A cache that adopts it draws the picture from it
/// once the picture is named, if the cache's own look at the file finds what this one's did.
class PictureCache::EarlyRead {
 public:
  explicit EarlyRead(std::string path);

  /// Its file has been read, or found no picture, so that no change to it from now on reaches what this read holds.
  bool isOver() const { return !read_ || read_->levels.ifMade(); }

 private:
  friend class PictureCache;

  std::string path_;
  PictureSize looked_;
  std::shared_ptr<Read> read_;      ///< Null if the look found no picture, and once a cache has taken it.
  std::unique_ptr<Worker> reader_;  // Last: the read stops, and the thread ends, before the rest goes.
};

}  // namespace tessaly
