#pragma once

#include "engine/content/picture.h"
#include "engine/nodes/layer.h"
#include "engine/scene/scene.h"

namespace tessaly {

/// A promoted app's picture over the darkened scene, which stands still until the player presses No.
/// The scene owns it and nobody else points to it, so the scene may be left at any moment.
class PromoPopup final : public ColorLayer {
 public:
  /// Takes the place of any that is there.
  static void showOver(Scene& scene, Picture picture);

  PromoPopup(Context& context, Picture picture);

  bool onTouchBegan(const Touch& /*touch*/) override { return true; }
  bool onWheel(Vec2 /*at*/, Vec2 /*notches*/) override { return true; }

 private:
  void imgSeqActCallback();
  void RemoveLy();
  void close_callback();

  Picture picture_;
};

}  // namespace tessaly
