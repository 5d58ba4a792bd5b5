/*
 * Draws the balance as a number beside a coin. It is read from the wallet at each refresh and not
 * watched, so code that changes it must refresh the bar afterwards.
 */
#include "services/diamond_bar.h"

#include "services/house_style.h"
#include "services/wallet.h"

namespace tessaly {

DiamondBar::DiamondBar(Context& context, const PictureName& plate) : Sprite(context, plate) {
  setAnchor(anchor::kTopRight);
  setPosition({kWidth, kHeight});
  setOpacity(150);
  const Vec2 coin = size().at({0.32f, 0.5f});
  add<Sprite>({.at = coin, .z = 1}, "coin.png");
  coinBarLabel_ = &add<Label>({.at = coin + Vec2{100, 0}, .z = 1}, "", arial(40));
  // The label was created empty.
  refresh();
}

void DiamondBar::refresh() { coinBarLabel_->setText(std::to_string(Wallet(settings()).coins())); }

void DiamondBar::totalDiamondsAni() {
  refresh();
  coinBarLabel_->run(labelPop());
}

}  // namespace tessaly
