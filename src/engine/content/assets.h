#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/picture.h"
#include "engine/content/plist.h"
#include "engine/ports/audio.h"

namespace tessaly {

class Log;

/// The path by which the game opens the file of this name in its asset folder. What is read for a file before the
/// game names it is found again by this path.
std::string assetPath(std::string_view folder, std::string_view name);

/// The game's files by name, each read once, and the effects played from them. One that is absent or broken is logged
/// once and skipped.
class Assets {
 public:
  Assets(std::string folder, Graphics& graphics, Audio& audio, Log& log);
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;
  /// Lets go of every picture kept: graphics may outlive the game.
  ~Assets();

  Picture picture(const PictureName& name);
  /// Empty if the file is missing.
  const Plist& plist(std::string_view name);

  /// `kNoEffect` if the file is missing.
  EffectId play(std::string_view sound);
  /// Silent and harmless if the file is absent.
  void preload(std::string_view sound);
  /// Harmless once the effect is over.
  void stop(EffectId effect);
  void stopEffects();
  /// Holds the effects that are playing now. Those played later are heard, as a dialog's buttons must be.
  void pauseEffects();
  void resumeEffects();

  /// A screen is being built: what is asked for from now on is what it uses.
  void beginScreen();
  /// The pictures that the screen being built, or running, has asked for so far.
  std::vector<std::string> picturesOfScreen() const;
  /// Takes a picture that a screen to come will ask for towards the renderer, as the running one's are, but without
  /// counting it as the running screen's: once all pictures kept hold more than their budget, one read ahead that no
  /// screen has asked for goes first. One that is missing is heard of only when a screen asks for it.
  void readAhead(const std::string& name);
  /// Where the game's files are.
  const std::string& folder() const { return folder_; }
  /// The pictures that it has asked for so far can be drawn without a wait. Each call readies them a little further.
  bool isReady();
  /// Takes the pictures whose files turned out unreadable once they were read for missing: each is logged once, with
  /// the reason, and every use of it from now on is heard as missing.
  void noteUnreadable();
  /// The screen before it is gone: lets go of the sounds that the running one has not asked for, and of the pictures
  /// that it has not asked for while all pictures kept hold more bytes than a budget, those unused the longest first.
  /// They stay known, and come back from their files when they are next used. What the running screen uses stays while
  /// it runs.
  void letGoOfUnused();

  /// Hears of every use of something that is missing.
  std::function<void(std::string_view name)> onMissing;

 private:
  std::optional<Texture> texture(std::string_view name);
  std::string pathOf(std::string_view name) const;
  void markUsed(std::string_view name);
  void reportMissing(std::string_view name);
  /// Logs once of each file why the game goes on without it.
  void tell(std::string_view name, std::string_view why);

  std::string folder_;
  Graphics& graphics_;
  Audio& audio_;
  Log& log_;
  struct Kept {
    std::optional<Texture> texture;
    std::int64_t lastScreen = 0;  ///< The last to ask for it, counted by `beginScreen`.
    bool released = false;        ///< To be read ahead again when next asked for.
    /// What the log is to say of its file once a screen asks for it: why it cannot be used, or a note on it.
    std::string untold;
  };
  /// The picture of that name, looked at when first named and read ahead again if it was let go of.
  Kept& known(std::string_view name);

  std::map<std::string, Kept, std::less<>> textures_;
  std::int64_t screens_ = 0;
  std::map<std::string, Plist, std::less<>> plists_;
  std::set<std::string, std::less<>> preloaded_;
  std::set<std::string, std::less<>> sounds_;  ///< Every one played or preloaded.
  std::set<std::string, std::less<>> used_;    ///< Sounds, and pictures, of the running screen.
  std::set<std::string, std::less<>> reported_;
  std::set<std::string, std::less<>> framesLookedFor_;  ///< Frames of sheets whose names a file of its own may hold.
};

}  // namespace tessaly
