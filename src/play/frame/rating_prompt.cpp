/*
 * Counts finished games and, when it is time, puts up a question that blocks the result buttons.
 * Both answers go through `close`, which must run for the buttons to work again.
 */
#include "play/frame/rating_prompt.h"

#include "engine/core/settings.h"
#include "services/bridge_ad.h"
#include "services/house_style.h"
#include "services/stored_keys.h"

namespace tessaly {

bool RatingPrompt::countGame(Settings& settings) {
  // A yes ends the counting under this versioned key; a no stores false, so later games count
  // towards another prompt, with 20 as the goal unless the settings hold a different one.
  if (settings.get(versioned(settings, key::kRated), false)) return false;
  return settings.countTowards(versioned(settings, "retryNum"), settings.get(key::kGamesPerRatingPrompt, 20));
}

RatingPrompt::RatingPrompt(Context& context, ResultButtons& buttons, MusicManage& music)
    : ColorLayer(context, {kBlack, 200}), buttons_(buttons), music_(music) {
  setTag(666);
  buttons_.setEnabled(false);

  auto& board = add<Sprite>({.at = kCenter + Vec2{0, 100}}, localPicture(context, "pinfenBg"));
  const auto addAnswer = [&](std::string_view stem, float x, std::function<void()> onClick) {
    board.add<Button>({.at = board.size().at({0.5f, 0.25f}) + Vec2{x, 0}, .z = 2}, localPicture(context, stem),
                      localPicture(context, stem, "_P"), std::move(onClick));
  };
  addAnswer("button_yes", 110, [this] { yesButton_callback(); });
  addAnswer("button_no", -110, [this] { close(false); });
}

void RatingPrompt::yesButton_callback() {
  music_.buttonSound();
  close(true);
  BridgeAd(context()).rate();
}

void RatingPrompt::close(bool rated) {
  buttons_.setEnabled(true);
  settings().set(versioned(settings(), key::kRated), rated);
  remove();
}

}  // namespace tessaly
