#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "app/picture_scout.h"
#include "services/screen_id.h"

namespace tessaly {

struct ScreenEntry {
  ScreenId id;
  std::string_view className;
  void (*scene)(Scene& into);
};

/// The one table of which class each screen is.
class Screens final : public SceneSource {
 public:
  static std::span<const ScreenEntry> all();
  /// Null for a screen that has no class.
  static const ScreenEntry* find(ScreenId id);
  static const ScreenEntry* find(std::string_view className);

  bool has(ScreenId id) const override { return find(id) != nullptr; }
  void build(Scene& scene) const override { find(scene.id())->scene(scene); }
  Transition entrance(ScreenId id, Context& context, Transition asked) const override;
  /// Learnt by building the screen away from the game.
  std::vector<std::string> picturesOf(ScreenId id, Context& context) const override;

 private:
  mutable std::unique_ptr<PictureScout> scout_;  ///< Made when first needed.
};

}  // namespace tessaly
