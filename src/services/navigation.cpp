/*
 * Looks after moves between screens: it stores the sub-mode and hands the change to the director.
 */
#include "services/navigation.h"

#include "engine/core/random.h"
#include "engine/core/settings.h"

namespace tessaly {

void go(Context& context, const Destination& destination) {
  if (context.director.isChanging()) return;
  // Stored first, because the new screen is built at once and may read it.
  if (!destination.subMode.key.empty()) context.settings.set(destination.subMode.key, destination.subMode.value);
  context.director.replace(destination.screen, destination.transition, destination.readiedFor);
}

Scene& sceneOf(const Node& node) {
  // `node` must have a parent.
  Node* root = node.parent();
  while (root->parent()) root = root->parent();
  return static_cast<Scene&>(*root);
}

void showComingSoon(Context& context) {
  context.director.showMessage(Text{"Coming soon...", "即将开放，敬请期待!"}.in(context.language));
}

}  // namespace tessaly
