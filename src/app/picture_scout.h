#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace tessaly {

/// Builds screens in a game of its own, with no window, no sound and no saved progress, to learn which pictures each
/// asks for before the game itself builds it. Nothing it does reaches the game.
class PictureScout {
 public:
  explicit PictureScout(const SceneSource& scenes);
  ~PictureScout();

  /// As the screen asks for them in `language`, from the files in `assetFolder`.
  std::vector<std::string> picturesOf(ScreenId id, const std::string& assetFolder, Language language);

 private:
  struct Game;

  const SceneSource& scenes_;
  std::unique_ptr<Game> game_;
};

}  // namespace tessaly
