#pragma once

#include "engine/scene/node.h"
#include "services/music_manage.h"

namespace tessaly {

/// Stamps the new-best badge at `depth` where the old best stood, with stars just beneath and a jolt of `view`.
void NewBestAni(Node& view, int depth, MusicManage& music);

}  // namespace tessaly
