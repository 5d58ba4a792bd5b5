/*
 * Asks fontconfig once for the file and the face index of each typeface and keeps the answers for
 * the life of the process.
 */
#include "platform/sdl/font_files.h"

#include <fontconfig/fontconfig.h>

#include <array>

#include "platform/owned.h"

namespace tessaly {
namespace {

using Pattern = Owned<FcPattern, FcPatternDestroy>;

FontFile findFont(FcConfig* config, const char* description) {
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description)));
  // Fontconfig needs both substitutions before a match.
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern found(FcFontMatch(config, wanted.get(), &result));
  FcChar8* path = nullptr;
  if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch) return {};
  // The path belongs to the found pattern, so it is copied into the string before that is freed.
  FontFile file{reinterpret_cast<const char*>(path)};
  // Without an index in the pattern, 0 stays.
  FcPatternGetInteger(found.get(), FC_INDEX, 0, &file.index);
  return file;
}

std::array<FontFile, 3> findFonts() {
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  return {findFont(config.get(), "Liberation Sans"), findFont(config.get(), "Liberation Sans:bold"),
          findFont(config.get(), "WenQuanYi Micro Hei:lang=zh-cn")};
}

}  // namespace

const FontFile& fontFile(Typeface typeface) {
  // The order in findFonts must follow that of Typeface, whose value is the index here.
  static const std::array<FontFile, 3> kFiles = findFonts();
  return kFiles[static_cast<std::size_t>(typeface)];
}

}  // namespace tessaly
