/*
 * Looks up pictures, plists and sounds by name, caches what it opens and logs each bad name once.
 * Picture and sound requests pass through markUsed or texture, which tie the name to the current
 * screen; readAhead goes straight to known and leaves no such mark. beginScreen must come before a
 * new screen's requests and letGoOfUnused after them, since the latter frees sounds and pictures
 * by those marks. A picture let go of keeps its entry, marked released, and known brings it back.
 */
#include "engine/content/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/ports/log.h"

namespace tessaly {
namespace {

// Pictures that the running screen does not use stay for the screens to come, the most recently used first, while
// all pictures kept hold no more than this.
constexpr std::int64_t kKeptBytes = std::int64_t{48} << 20;

/// A sheet gives each frame as "{{x,y},{width,height}}".
std::optional<Rect> parseFrame(const std::string& text) {
  Rect frame;
  // The spaces match any whitespace or none, so "{{2,3},{40,50}}" gives origin 2,3 and size 40 by
  // 50. sscanf counts the numbers read; empty or cut-off text yields fewer than four, hence no
  // frame.
  const int read = std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } }", &frame.origin.x, &frame.origin.y,
                               &frame.size.width, &frame.size.height);
  return read == 4 ? std::optional(frame) : std::nullopt;
}

}  // namespace

Assets::Assets(std::string folder, Graphics& graphics, Audio& audio, Log& log)
    : folder_(std::move(folder)), graphics_(graphics), audio_(audio), log_(log) {}

Assets::~Assets() {
  for (const auto& [name, kept] : textures_) {
    // A released texture has been handed back already and must not be released twice.
    if (kept.texture && !kept.released) graphics_.release(*kept.texture);
  }
}

Picture Assets::picture(const PictureName& name) {
  if (name.sheet.empty()) {
    if (const auto whole = texture(name.name)) return {name.name, whole, {{}, whole->size}};
  } else {
    const Plist& sheet = plist(name.sheet);
    const auto frame = parseFrame(sheet["frames"][name.name]["frame"].text);
    const std::string& file = sheet["metadata"]["textureFileName"].text;
    const auto whole = file.empty() ? std::nullopt : texture(file);
    if (frame && whole) {
      // The emplace succeeds only on a name's first lookup, so the check for a file of that name
      // runs once.
      if (framesLookedFor_.emplace(name.name).second && graphics_.holdsPictureOfItsOwn(pathOf(name.name))) {
        tell(name.name,
             fmt::format("is a frame of {}, drawn from its sheet: the file under its name is not used", name.sheet));
      }
      return {name.name, whole, *frame};
    }
    // A sheet's picture that cannot be used has been named, with the reason.
    if (!frame || file.empty()) tell(name.name, fmt::format("is missing from {}", name.sheet));
  }
  if (onMissing) onMissing(name.name);
  return {name.name};
}

const Plist& Assets::plist(std::string_view name) {
  auto found = plists_.find(name);
  // A failed read is stored as an empty Plist, so the file is not tried again, yet each later
  // request still reports it missing.
  if (found == plists_.end()) found = plists_.emplace(name, Plist::read(pathOf(name)).value_or(Plist{})).first;
  if (found->second.entries.empty()) reportMissing(name);
  return found->second;
}

EffectId Assets::play(std::string_view sound) {
  markUsed(sound);
  if (!sounds_.contains(sound)) sounds_.emplace(sound);
  const EffectId effect = audio_.play(pathOf(sound));
  if (effect == kNoEffect) reportMissing(sound);
  return effect;
}

void Assets::stop(EffectId effect) { audio_.stop(effect); }

void Assets::stopEffects() { audio_.stopAll(); }

void Assets::pauseEffects() { audio_.pauseAll(); }

void Assets::resumeEffects() { audio_.resumeAll(); }

void Assets::preload(std::string_view sound) {
  markUsed(sound);
  if (preloaded_.contains(sound)) return;
  preloaded_.emplace(sound);
  sounds_.emplace(sound);
  audio_.preload(pathOf(sound));
}

Assets::Kept& Assets::known(std::string_view name) {
  auto found = textures_.find(name);
  if (found == textures_.end()) {
    PictureFile file = graphics_.openPicture(pathOf(name));
    std::string untold = file.texture ? std::move(file.note) : std::move(file.refusal);
    found = textures_.emplace(name, Kept{.texture = file.texture, .untold = std::move(untold)}).first;
  } else if (std::exchange(found->second.released, false)) {
    graphics_.loadTexture(pathOf(name));  // Known already, so this only reads it ahead of its first drawing.
  }
  return found->second;
}

std::optional<Texture> Assets::texture(std::string_view name) {
  markUsed(name);
  Kept& kept = known(name);
  if (!kept.untold.empty()) tell(name, std::exchange(kept.untold, {}));
  kept.lastScreen = screens_;
  return kept.texture;
}

void Assets::beginScreen() {
  used_.clear();
  ++screens_;
}

std::vector<std::string> Assets::picturesOfScreen() const {
  std::vector<std::string> names;
  for (const auto& [name, kept] : textures_) {
    if (kept.lastScreen == screens_) names.push_back(name);
  }
  return names;
}

void Assets::readAhead(const std::string& name) {
  if (const Kept& kept = known(name); kept.texture) graphics_.prepare(*kept.texture);
}

bool Assets::isReady() {
  bool ready = true;
  for (const auto& [name, kept] : textures_) {
    // No early return on the first unready picture: the loop goes on so that each one of this
    // screen gets its prepare call.
    if (kept.texture && kept.lastScreen == screens_ && !graphics_.prepare(*kept.texture)) ready = false;
  }
  return ready;
}

void Assets::noteUnreadable() {
  for (const auto& [unreadable, refusal] : graphics_.takeUnreadable()) {
    const auto found = std::ranges::find_if(textures_, [id = unreadable.id](const auto& named) {
      return named.second.texture && named.second.texture->id == id;
    });
    if (found == textures_.end()) continue;
    if (!found->second.released) graphics_.release(*found->second.texture);
    // The entry stays without a texture, so later requests find it, skip the file and end in
    // onMissing.
    found->second.texture.reset();
    tell(found->first, refusal);
    if (onMissing) onMissing(found->first);
  }
}

void Assets::letGoOfUnused() {
  std::int64_t bytes = 0;
  struct Unused {
    Kept* kept;
    std::int64_t bytes;
  };
  std::vector<Unused> unused;
  for (auto& [name, kept] : textures_) {
    if (!kept.texture) continue;
    // One let go of holds the pixels of a read still stopping.
    const std::int64_t held = graphics_.bytesHeld(*kept.texture);
    bytes += held;
    if (!kept.released && kept.lastScreen != screens_) unused.push_back({&kept, held});
  }
  // A picture only read ahead still has lastScreen 0, so it goes before those that a screen has
  // used.
  std::ranges::stable_sort(unused, {}, [](const Unused& picture) { return picture.kept->lastScreen; });
  for (const auto& [kept, held] : unused) {
    // With 60 MiB held and unused pictures of 10, 8 and 5, the first two go, leaving 42, and the
    // third stays.
    if (bytes <= kKeptBytes) break;
    graphics_.release(*kept->texture);
    kept->released = true;
    // Subtracts only what was really freed: if a 4 MiB picture still holds 1 after its release,
    // the total falls by 3.
    bytes -= held - graphics_.bytesHeld(*kept->texture);
  }
  for (const std::string& sound : sounds_) {
    if (used_.contains(sound)) continue;
    audio_.release(pathOf(sound));
    // Forgotten here so that the next preload loads it again instead of returning early.
    preloaded_.erase(sound);
  }
}

void Assets::markUsed(std::string_view name) {
  if (!used_.contains(name)) used_.emplace(name);
}

std::string assetPath(std::string_view folder, std::string_view name) { return fmt::format("{}/{}", folder, name); }

std::string Assets::pathOf(std::string_view name) const { return assetPath(folder_, name); }

void Assets::reportMissing(std::string_view name) {
  tell(name, "is missing or broken");
  if (onMissing) onMissing(name);
}

void Assets::tell(std::string_view name, std::string_view why) {
  // The name alone is the key: a second reason for the same file is not logged.
  if (reported_.emplace(name).second) log_.warn(fmt::format("{} {}", name, why));
}

}  // namespace tessaly
