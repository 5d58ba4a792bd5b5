// Writes property lists: nested dictionaries of strings and integers.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace tessaly::bake {

class PlistWriter {
 public:
  // A handle into the writer's document, not a copy: additions land in the document itself, so the
  // writer must outlive it.
  class Dict {
   public:
    explicit Dict(pugi::xml_node node) : node_(node) {}

    // Always appends, so adding the same key twice leaves two entries in the dictionary.
    void add(const std::string& key, const std::string& value) { entry(key, "string").text() = value.c_str(); }
    void add(const std::string& key, int value) { entry(key, "integer").text() = value; }
    Dict addDict(const std::string& key) { return Dict(entry(key, "dict")); }

   private:
    pugi::xml_node entry(const std::string& key, const char* type);

    pugi::xml_node node_;
  };

  PlistWriter();

  Dict root() { return Dict(document_.child("plist").child("dict")); }
  std::string text() const;

 private:
  pugi::xml_document document_;
};

}  // namespace tessaly::bake
