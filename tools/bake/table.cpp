/*
 * Reads a table into rows keyed by column name, taking the first line that is neither blank nor a
 * comment as the names.
 */
#include "bake/table.h"

#include "bake/text.h"

namespace tessaly::bake {

std::vector<Row> readTable(const Path& file) {
  std::vector<std::string> columns;
  std::vector<Row> rows;
  for (const Line& line : linesOf(readFile(file))) {
    const auto cells = split(line.text, '\t');
    if (columns.empty()) {
      columns = cells;
      continue;
    }
    // `split` drops an empty piece at the very end, so a last cell left blank counts as missing
    // and has to be written "-".
    if (cells.size() != columns.size()) {
      fail("line {} has {} cells for {} columns", line.number, cells.size(), columns.size());
    }
    Row& row = rows.emplace_back();
    for (std::size_t i = 0; i < cells.size(); ++i) row[columns[i]] = cells[i] == "-" ? "" : cells[i];
  }
  return rows;
}

// The reference points into `row`, which must outlive it.
const std::string& cell(const Row& row, const std::string& column) {
  const auto found = row.find(column);
  if (found == row.end()) fail("there is no column \"{}\"", column);
  return found->second;
}

}  // namespace tessaly::bake
