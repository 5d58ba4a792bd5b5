#pragma once

#include "engine/scene/node.h"
#include "services/music_manage.h"

namespace tessaly {

/// Stamps the new-best badge where the old best stood, with stars and a jolt of `view`, above a panel at `panelDepth`.
void NewBestAni(Node& view, int panelDepth, MusicManage& music);

}  // namespace tessaly
