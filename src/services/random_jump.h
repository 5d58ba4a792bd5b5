#pragma once

#include <span>

#include "services/navigation.h"

namespace tessaly {

/// Every sub-mode that the random button can open. A family with many rows comes up that much more often.
std::span<const Destination> randomModeTable();

/// Opens one of the first `modeNums` rows, drawn by the second of the wall clock.
void jumpToRandomMode(Context& context, int modeNums);

}  // namespace tessaly
