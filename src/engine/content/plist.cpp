/*
 * Reads an XML plist into a tree of keyed values, which callers walk with operator[] and turn into
 * numbers at the leaves.
 */
#include "engine/content/plist.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

namespace tessaly {
namespace {

Plist parse(std::string key, pugi::xml_node element) {
  const std::string_view type = element.name();
  Plist value{std::move(key), type == "true" ? "1" : type == "false" ? "0" : element.text().get()};
  for (const pugi::xml_node entry : element.children("key")) {
    // A value is the element right after its key.
    value.entries.push_back(parse(entry.text().get(), entry.next_sibling()));
  }
  return value;
}

}  // namespace

std::optional<Plist> Plist::read(const std::string& path) {
  pugi::xml_document document;
  if (!document.load_file(path.c_str(), pugi::parse_default | pugi::parse_trim_pcdata)) return std::nullopt;
  const pugi::xml_node root = document.child("plist").child("dict");
  if (!root) return std::nullopt;
  return parse({}, root);
}

const Plist& Plist::operator[](std::string_view wanted) const {
  // An absent key yields this shared empty value, so chained lookups end in empty text instead of
  // failing.
  static const Plist kAbsent;
  const auto found = std::ranges::find(entries, wanted, &Plist::key);
  return found == entries.end() ? kAbsent : *found;
}

float Plist::number(float fallback) const {
  // from_chars leaves fallback untouched when no number leads the text; "12px" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), fallback);
  return fallback;
}

}  // namespace tessaly
