#include "promo/feed.h"

#include <fmt/core.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <array>

#include "engine/core/utf8.h"
#include "promo/md5.h"

namespace tessaly {
namespace {

constexpr std::string_view kPictureRequestId = "1000";
constexpr std::string_view kListRequestId = "1001";
constexpr std::string_view kPhoneModel = "12345";

constexpr std::array kEntryTexts{"id",       "imgName",      "clickTimes", "appName",
                                 "priority", "link_android", "link_ios",   "downFileLink"};

/// "reqestId" is how the server spells it.
std::string signedFields(std::string_view requestId, std::string_view signingKey) {
  return fmt::format("reqestId={}&phonemodel={}&sig={}", requestId, kPhoneModel,
                     MD5(fmt::format("{}{}", requestId, signingKey)));
}

/// A document that is safe to fill from a stranger's text.
class Json : public rapidjson::Document {
 public:
  /// Null unless the whole text is one JSON value.
  explicit Json(const std::string& text) {
    // The reader would take a NUL for the end of the text.
    if (text.find('\0') != std::string::npos) return;
    auto read = [&](rapidjson::Document& /*this*/) {
      // Iterative, so that deep nesting cannot overflow the stack.
      constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
      rapidjson::StringStream stream(text.c_str());
      return !rapidjson::Reader().Parse<kFlags>(stream, *this).IsError();
    };
    Populate(read);
  }

  /// For the reader. Its own conversion reads out of bounds on extreme exponents, and the one number that means
  /// anything here is the integer 0: all others become null.
  bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/) {
    const std::string_view number(digits, length);
    return number == "0" || number == "-0" ? Int(0) : Null();
  }
};

const rapidjson::Value* member(const rapidjson::Value& value, const char* name) {
  if (!value.IsObject()) return nullptr;
  const auto found = value.FindMember(name);
  return found == value.MemberEnd() ? nullptr : &found->value;
}

/// Nothing unless it is UTF-8: the reader copies any bytes, and makes surrogates of lone escapes.
std::optional<std::string> text(const rapidjson::Value& value, const char* name) {
  const rapidjson::Value* found = member(value, name);
  if (!found || !found->IsString()) return std::nullopt;
  std::string text(found->GetString(), found->GetStringLength());
  if (!isUtf8(text)) return std::nullopt;
  return text;
}

}  // namespace

HttpRequest listRequest(std::string_view serverUrl, std::string_view signingKey) {
  return {.url = std::string(serverUrl), .form = signedFields(kListRequestId, signingKey)};
}

HttpRequest pictureRequest(const tagMsgContent& entry, std::string_view fileName, std::string_view signingKey) {
  return {.url = fmt::format("{}?filename={}&{}", entry.downFileLink, fileName,
                             signedFields(kPictureRequestId, signingKey))};
}

std::optional<std::vector<tagMsgContent>> readList(const std::string& answer) {
  const Json json(answer);
  const rapidjson::Value* ret = member(json, "ret");
  const rapidjson::Value* msg = member(json, "msg");
  if ((ret && !(ret->IsInt() && ret->GetInt() == 0)) || !msg || !msg->IsArray()) return std::nullopt;

  std::vector<tagMsgContent> entries;
  for (const rapidjson::Value& entry : msg->GetArray()) {
    if (std::ranges::all_of(kEntryTexts, [&](const char* name) { return text(entry, name).has_value(); })) {
      entries.push_back({*text(entry, "imgName"), *text(entry, "appName"), *text(entry, "downFileLink")});
    }
  }
  return entries;
}

}  // namespace tessaly
