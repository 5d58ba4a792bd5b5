/*
 * Builds the property list as an XML tree in which each dictionary holds a key element followed by
 * its value, and prints it indented by two spaces.
 */
#include "bake/plist.h"

#include <sstream>

namespace tessaly::bake {

pugi::xml_node PlistWriter::Dict::entry(const std::string& key, const char* type) {
  node_.append_child("key").text() = key.c_str();
  return node_.append_child(type);
}

PlistWriter::PlistWriter() {
  auto plist = document_.append_child("plist");
  plist.append_attribute("version") = "1.0";
  plist.append_child("dict");
}

std::string PlistWriter::text() const {
  std::ostringstream out;
  document_.save(out, "  ");
  return std::move(out).str();
}

}  // namespace tessaly::bake
