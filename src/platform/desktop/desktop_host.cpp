/*
 * Answers requests for a rating, more games or sharing with a title and a text in the player's
 * language, passed to the callback given at construction.
 */
#include "platform/desktop/desktop_host.h"

#include <fmt/core.h>

#include <utility>

namespace tessaly {
namespace {

constexpr Text kThanks{"Thank you!", "谢谢！"};
constexpr Text kMoreGames{"More games", "更多游戏"};
constexpr Text kNoStore{"This build has no store.", "此版本没有应用商店。"};
constexpr Text kShare{"Share", "分享"};
constexpr Text kSavedAs{"Your picture is saved as", "图片已保存到"};
constexpr Text kNotSaved{"The picture could not be saved as", "图片无法保存到"};

}  // namespace

DesktopHost::DesktopHost(Language language, const std::filesystem::path& dataFolder, ShowMessage showMessage)
    : language_(language), picture_(dataFolder / kSharePicture), showMessage_(std::move(showMessage)) {}

void DesktopHost::rate() { showMessage_(kThanks.in(language_), kNoStore.in(language_)); }

void DesktopHost::gotoMore() { showMessage_(kMoreGames.in(language_), kNoStore.in(language_)); }

// Writes no picture itself, so the file must be in place before this is called.
void DesktopHost::share() {
  std::error_code unreadable;
  // With an error code `exists` does not throw, and a folder that cannot be read counts as not
  // saved.
  const Text& outcome = exists(picture_, unreadable) ? kSavedAs : kNotSaved;
  showMessage_(kShare.in(language_), fmt::format("{}\n{}", outcome.in(language_), picture_.string()));
}

}  // namespace tessaly
