#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/content/picture.h"
#include "engine/content/plist.h"
#include "engine/ports/audio.h"

namespace tessaly {

class Log;

/// The game's files by name, each read once, and the effects played from them. One that is absent or broken is logged
/// once and skipped.
class Assets {
 public:
  Assets(std::string folder, Graphics& graphics, Audio& audio, Log& log);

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

  /// Hears of every use of something that is missing.
  std::function<void(std::string_view name)> onMissing;

 private:
  std::optional<Texture> texture(std::string_view name);
  std::string pathOf(std::string_view name) const;
  void reportMissing(std::string_view name);

  std::string folder_;
  Graphics& graphics_;
  Audio& audio_;
  Log& log_;
  std::map<std::string, std::optional<Texture>, std::less<>> textures_;
  std::map<std::string, Plist, std::less<>> plists_;
  std::set<std::string, std::less<>> preloaded_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace tessaly
