// The two marks of a source: {{column}} is a cell of the row in hand, {{> path}} pastes another file.
#pragma once

#include <string>

#include "bake/table.h"

namespace tessaly::bake {

// The text of `file` with all its marks filled. Marks may nest, and cells and pasted files may have marks of their own.
std::string fillTemplate(const Path& file, const Row& row = {});

}  // namespace tessaly::bake
