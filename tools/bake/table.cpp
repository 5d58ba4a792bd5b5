#include "bake/table.h"

#include <sstream>

namespace tessaly::bake {
namespace {

std::vector<std::string> cellsOf(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  for (std::string text; std::getline(in, text, '\t');) cells.push_back(text == "-" ? "" : text);
  return cells;
}

}  // namespace

std::vector<Row> readTable(const Path& file) {
  std::vector<std::string> columns;
  std::vector<Row> rows;
  std::istringstream in(readFile(file));
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty() || line.starts_with('#')) continue;

    const auto cells = cellsOf(line);
    if (columns.empty()) {
      columns = cells;
      continue;
    }
    if (cells.size() != columns.size()) {
      fail("line {} has {} cells for {} columns", number, cells.size(), columns.size());
    }
    Row& row = rows.emplace_back();
    for (std::size_t i = 0; i < cells.size(); ++i) row[columns[i]] = cells[i];
  }
  return rows;
}

const std::string& cell(const Row& row, const std::string& column) {
  const auto found = row.find(column);
  if (found == row.end()) fail("there is no column \"{}\"", column);
  return found->second;
}

}  // namespace tessaly::bake
