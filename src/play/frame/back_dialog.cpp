/*
 * Lays a shade with a question and two answers over the game, and passes the choice to `onYes` or
 * `onNo`. Where the rules ask for a pause, the constructor starts it and `answer` lifts it.
 */
#include "play/frame/back_dialog.h"

#include "engine/nodes/button.h"
#include "engine/nodes/label.h"
#include "engine/scene/director.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr Rgb kAnswerBlue{19, 93, 215};
constexpr int kShadeTag = 777;

}  // namespace

BackDialog::BackDialog(Context& context, Rules rules) : ColorLayer(context, {kBlack, 150}), rules_(std::move(rules)) {
  setTag(kShadeTag);
  if (rules_.pausesGame) context.director.setPaused(true);

  auto& plate = add<Sprite>({.at = kCenter, .z = 1}, "dialogBg.png");
  const Size size = plate.size();
  // `across` is a share of the plate's width. The label is a child of the plate, not of the
  // button, whose opacity is 0.
  const auto addAnswer = [&](float across, const Text& text, Font font, std::function<void()> then) {
    auto& button = plate.add<Button>({.z = 2, .opacity = 0}, "dialogButtonBg.png", "dialogButtonBg.png",
                                     [this, then = std::move(then)] { answer(then); });
    button.setPosition({size.width * across, button.height() / 2});
    plate.add<Label>({.at = size.at({across, 0.2f}), .z = 3, .color = kAnswerBlue}, tr(text), font);
  };
  plate.add<Label>({.at = size.at({0.5f, 0.68f}), .z = 3, .color = kBlack}, tr({"Back to Main Page?", "返回主界面？"}),
                   headline(context, tr<float>({36, 38})));
  addAnswer(0.75f, {"YES", "确定"}, headline(context, 35), rules_.onYes);
  addAnswer(0.25f, {"NO", "取消"}, arial(35), rules_.onNo);
}

void BackDialog::answer(const std::function<void()>& then) {
  if (rules_.pausesGame) context().director.setPaused(false);
  // `then` lives in the button's callback, which goes with the dialog, so a copy is kept for the
  // call after `remove`.
  const std::function<void()> answered = then;
  remove();
  // An answer without a callback just closes the dialog.
  if (answered) answered();
}

}  // namespace tessaly
