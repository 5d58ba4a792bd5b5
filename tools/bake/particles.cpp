/*
 * Checks each particle effect key by key, and adds it to the oven as a recipe that returns the
 * same text. The first bad entry throws, which rejects that source while readEach goes on with the
 * others.
 */
#include "bake/particles.h"

#include <pugixml.hpp>
#include <regex>

namespace tessaly::bake {
namespace {

bool takesNumber(const std::string& key) {
  static const std::regex kKeys(
      "maxParticles|duration|emissionRate|radialAcceleration|(gravity|sourcePositionVariance)[xy]|"
      "(particleLifespan|angle|speed|(start|finish)ParticleSize|rotation(Start|End))(Variance)?|"
      "(start|finish)Color(Variance)?(Red|Green|Blue|Alpha)");
  return std::regex_match(key, kKeys);
}

bool isNumber(const std::string& type, const std::string& text) {
  // `-3`, `3.` and `.5` pass; `+3`, `1e5` and an empty text do not.
  static const std::regex kNumber(R"(-?(\d+\.?\d*|\.\d+))");
  return (type == "real" || type == "integer") && std::regex_match(text, kNumber);
}

void checkEntry(const Oven& oven, const std::string& key, pugi::xml_node value) {
  const std::string type = value.name();
  const std::string text = value.child_value();
  if (key == "textureFileName") {
    if (!oven.makes(text)) fail("no picture is called \"{}\"", text);
  } else if (key == "additive") {
    if (type != "true" && type != "false") fail("additive must be <true/> or <false/>");
  } else if (!takesNumber(key)) {
    fail("unknown key \"{}\"", key);
  } else if (!isNumber(type, text)) {
    fail("{} must be a <real> or an <integer>", key);
  }
}

void check(const Oven& oven, const std::string& text) {
  pugi::xml_document document;
  if (const auto parsed = document.load_string(text.c_str()); !parsed) fail("{}", parsed.description());
  const auto dict = document.child("plist").child("dict");
  if (!dict) fail("not a plist dictionary");
  // A plist puts each value right after its key. A last key without one gives a null node, whose
  // empty name and text fail every check.
  for (const auto key : dict.children("key")) checkEntry(oven, key.child_value(), key.next_sibling());
}

}  // namespace

void addParticles(Oven& oven, const Path& folder) {
  oven.readEach(filesUnder(folder, ".plist"), [&](const Path& source) {
    const std::string text = readFile(source);
    check(oven, text);
    // The recipe keeps its own copy of the text, since it runs in bake, after this reader has
    // returned.
    oven.add({source, {source.filename()}, text, [text] { return std::vector{text}; }});
  });
}

}  // namespace tessaly::bake
