/*
 * Plays the new-best show as a timeline hung on the badge: the stamp at once, stars after 0.05 s,
 * the jolt after 0.15 s, sound and a pulse after 0.3 s. `view` and `music` are held by reference,
 * so both must outlast these waits.
 */
#include "play/frame/new_best.h"

#include "engine/nodes/particles.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/actions.h"
#include "play/frame/camera_shock.h"
#include "play/frame/result_panel.h"
#include "services/house_style.h"

namespace tessaly {

void NewBestAni(Node& view, int depth, MusicManage& music) {
  auto& badge = view.add<Sprite>({.at = ResultPanel::kBestPlace, .z = depth, .scale = kStampScale},
                                 localPicture(view.context(), "newBest"));
  badge.run(stampDown());
  badge.after(0.05s, [&view, depth] {
    view.add<Particles>({.at = ResultPanel::kBestPlace, .z = depth - 1, .scale = 1.6f}, "star_hit_particle.plist");
  });
  badge.after(0.15s, [&view] { BiankuangCameraShock(view); });
  badge.after(0.3s, [&badge, &music] {
    music.play(Effect::newBestSound);
    badge.run(pulse(0.6s, 1.05f));
  });
}

}  // namespace tessaly
