// The tab-separated tables of the sources: a row of column names, then the rows. Lines that start with # are comments.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/files.h"

namespace tessaly::bake {

// A row's cells by column name. A cell written as "-" is empty.
using Row = std::map<std::string, std::string>;

std::vector<Row> readTable(const Path& file);

// Throws if the table has no such column.
const std::string& cell(const Row& row, const std::string& column);

}  // namespace tessaly::bake
