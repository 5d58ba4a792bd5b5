/*
 * Writes each answer of the driver as one JSON object on one line. The public functions hand
 * `Line::of` a lambda that adds the fields; `field` writes the key and lets the type of the value
 * choose a `write` overload. Overloads for optionals, vectors and nodes call back into the others,
 * so nested values need no code of their own.
 */
#include "drive/json.h"

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

#include "engine/core/utf8.h"

namespace tessaly::json {
namespace {

class Line {
 public:
  template <class T>
  Line& field(const char* key, const T& value) {
    writer_.Key(key);
    write(value);
    return *this;
  }

  // Opens and closes the object around the caller's fields, so the text is complete when it is
  // copied out of the buffer, before `line` is destroyed.
  template <class Fields>
  static std::string of(const Fields& fields) {
    Line line;
    line.object([&] { fields(line); });
    return line.buffer_.GetString();
  }

 private:
  template <class Fields>
  void object(const Fields& fields) {
    writer_.StartObject();
    fields();
    writer_.EndObject();
  }

  // A `const char*` would choose this overload over `string_view` and come out as true, so texts
  // must be passed as `std::string` or `std::string_view`.
  void write(bool flag) { writer_.Bool(flag); }
  void write(int number) { writer_.Int(number); }
  /// Whatever the bytes, the line stays JSON.
  void write(std::string_view text) {
    const std::string valid = repairedUtf8(text);
    // The explicit size keeps zero bytes inside the text, which the writer escapes.
    writer_.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
  }
  void write(const std::string& text) { write(std::string_view(text)); }
  /// In the fewest digits that give the same float back, and never in the form of an integer.
  void write(float number) {
    // JSON has no infinity or NaN. This check must come first, since `RawValue` below copies its
    // text unchecked.
    if (!std::isfinite(number)) return static_cast<void>(writer_.Null());
    std::string digits = fmt::format("{}", number);
    // 3 becomes "3.0", while "0.1" and "1e+20" already show that they are floats and stay as they
    // are.
    if (digits.find_first_of(".e") == std::string::npos) digits += ".0";
    writer_.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
  }
  void write(const SettingValue& stored) {
    // Each held type reaches its own overload, so an int 1 gives 1 and a float 1 gives 1.0. The
    // `set` command reads the two forms back as the same types.
    std::visit([this](auto held) { write(held); }, stored);
  }
  template <class T>
  void write(const std::optional<T>& maybe) {
    // An empty optional is written as null here, whereas the node overload leaves its optional
    // fields out altogether.
    maybe ? write(*maybe) : static_cast<void>(writer_.Null());
  }
  template <class T>
  void write(const std::vector<T>& items) {
    writer_.StartArray();
    for (const T& item : items) write(item);
    writer_.EndArray();
  }
  void write(Vec2 point) { write(std::vector{point.x, point.y}); }
  // One flat array, the method first: a call with the arguments 3 and 4 has three elements.
  void write(const HostCall& call) {
    writer_.StartArray();
    write(call.method);
    for (const int argument : call.arguments) write(argument);
    writer_.EndArray();
  }
  void write(const NodeView& node) {
    object([&] {
      field("parent", node.parent).field("kind", node.kind);
      field("x", node.position.x).field("y", node.position.y).field("z", node.z).field("tag", node.tag);
      field("rotation", node.rotation).field("scale", std::vector{node.scale.x, node.scale.y});
      field("size", std::vector{node.size.width, node.size.height});
      // Left, bottom, width and height, in that order.
      field("box", std::vector{node.box.left(), node.box.bottom(), node.box.size.width, node.box.size.height});
      field("visible", node.visible).field("opacity", node.opacity);
      field("color", std::vector<int>{node.color.r, node.color.g, node.color.b});
      if (node.text) field("text", *node.text);
      if (node.fontSize) field("fontSize", *node.fontSize);
      if (node.picture) field("picture", *node.picture);
      if (node.part) {
        const Rect& part = *node.part;
        field("part", std::vector{part.origin.x, part.origin.y, part.size.width, part.size.height});
      }
      if (!node.corners.empty()) field("corners", node.corners);
      if (!node.name.empty()) field("name", node.name);
    });
  }

  // Declared before `writer_`, which is constructed with a reference to it.
  rapidjson::StringBuffer buffer_;
  rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

}  // namespace

std::string screens(const std::vector<std::string>& classNames) {
  return Line::of([&](Line& line) { line.field("screens", classNames); });
}

// A key that is not stored gives {"value":null}, not an error.
std::string value(const std::optional<SettingValue>& stored) {
  return Line::of([&](Line& line) { line.field("value", stored); });
}

std::string tree(std::optional<std::string_view> className, const std::vector<NodeView>& nodes) {
  return Line::of([&](Line& line) { line.field("screen", className).field("nodes", nodes); });
}

std::string events(const Events& happened) {
  return Line::of([&](Line& line) {
    line.field("sounds", happened.sounds).field("soundChanges", happened.soundChanges).field("host", happened.host);
    line.field("messages", happened.messages).field("notices", happened.notices);
    line.field("missing", happened.missing).field("quit", happened.quit);
  });
}

// No other answer has a field "error" at its top level, so its presence marks a refused command.
std::string error(std::string_view message) {
  return Line::of([&](Line& line) { line.field("error", message); });
}

}  // namespace tessaly::json
