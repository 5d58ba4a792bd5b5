#include "engine/scene/director.h"

#include <cmath>
#include <utility>

#include "engine/content/assets.h"
#include "engine/scene/painter.h"

namespace tessaly {
namespace {

using Style = Transition::Style;

// The screen before runs on for at most this long while the new one's pictures are readied, so that its transition
// moves from the first frame to the last. A picture still not ready by then shows once it is.
constexpr Seconds kLongestHold = 0.25s;

Vec2 entrance(Style style) {
  switch (style) {
    case Style::FromRight: return {kWidth, 0};
    case Style::FromLeft: return {-kWidth, 0};
    case Style::FromTop: return {0, kHeight};
    case Style::FromBottom: return {0, -kHeight};
    case Style::Cut:
    case Style::FadeThroughBlack: break;
  }
  return {};
}

}  // namespace

Director::Director(Context& context, const SceneSource& scenes)
    : context_(context), scenes_(scenes), overlay_(context, ScreenId{}) {
  overlay_.begin();
}

void Director::replace(ScreenId id, Transition transition, Seconds readiedFor) {
  if (isChanging()) return;
  toReadAhead_.clear();  // Those of the screen left behind.
  leastHeldTicks_ = readiedFor > 0s ? ticksIn(readiedFor) : 0;
  transition_ = scenes_.entrance(id, context_, transition);
  context_.assets.beginScreen();
  next_ = build(id);
  // Asked for now, its pictures go to the renderer in the time before the next tick, which then finds them ready more
  // often than not, rather than asking for them itself and starting the change a tick later.
  context_.assets.isReady();
}

void Director::runNow(ScreenId id) {
  toReadAhead_.clear();
  next_.reset();
  heldTicks_ = 0;
  outgoing_.reset();
  context_.assets.beginScreen();
  scene_ = build(id);
  context_.assets.letGoOfUnused();
  // As a change does, it asks for every picture the screen holds, those it does not draw at first among them.
  context_.assets.isReady();
  paused_ = false;
  scene_->begin();
}

std::unique_ptr<Scene> Director::build(ScreenId id) const {
  auto scene = std::make_unique<Scene>(context_, id);
  scenes_.build(*scene);
  return scene;
}

void Director::tick() {
  if (!isChanging() && !toReadAhead_.empty()) {
    for (const std::string& picture : scenes_.picturesOf(toReadAhead_.front(), context_)) {
      context_.assets.readAhead(picture);
    }
    toReadAhead_.pop_front();
  }
  if (next_) {
    ++heldTicks_;
    if (heldTicks_ <= leastHeldTicks_ ||
        (heldTicks_ < leastHeldTicks_ + ticksIn(kLongestHold) && !context_.assets.isReady())) {
      return;
    }
    heldTicks_ = 0;
    outgoing_ = std::exchange(scene_, std::move(next_));
    paused_ = false;
    scene_->begin();
    transitionTicks_ = 0;
  } else if (outgoing_) {
    ++transitionTicks_;
  } else {
    return;
  }
  if (transition_.style == Style::Cut || progress() >= 1) {
    outgoing_.reset();
    context_.assets.letGoOfUnused();
  }
  // Quick at first, and slowing into place.
  scene_->setPosition(outgoing_ ? entrance(transition_.style) * (1 - std::sqrt(progress())) : Vec2{});
}

float Director::progress() const {
  return static_cast<float>(transitionTicks_) / static_cast<float>(ticksIn(transition_.duration));
}

void Director::draw(Canvas& canvas) const {
  Painter painter(canvas);
  if (outgoing_ && transition_.style == Style::FadeThroughBlack) {
    (progress() < 0.5f ? outgoing_ : scene_)->draw(painter, {});
    const float darkness = 1 - std::abs(2 * progress() - 1);
    painter.fill({}, kWindow, {kBlack, static_cast<std::uint8_t>(255 * darkness)});
  } else {
    if (outgoing_) outgoing_->draw(painter, {});
    if (scene_) scene_->draw(painter, {});
  }
  overlay_.draw(painter, {});
}

bool Director::savePicture(const std::string& path) const {
  return context_.graphics.savePicture(path, [this](Canvas& canvas) { draw(canvas); });
}

}  // namespace tessaly
