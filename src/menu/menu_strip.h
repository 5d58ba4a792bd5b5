#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/nodes/layer.h"
#include "services/music_manage.h"
#include "services/navigation.h"

namespace tessaly {

/// From left to right. The value is the page's distance from the start screen, in windows.
enum class StripPage { Songs = -2, Options, Start, Modes1, Modes2, Modes3 };

constexpr StripPage operator+(StripPage page, int pagesToTheRight) {
  return static_cast<StripPage>(static_cast<int>(page) + pagesToTheRight);
}

/// The place on the strip of a point of the page.
constexpr Vec2 onPage(StripPage page, Vec2 point = {}) { return point + Vec2{kWidth * static_cast<float>(page), 0}; }

/// The layer on which the menu's pages lie side by side. It slides from one to the next, and hands each touch to the
/// page in front. The pages are not nodes: they add their pieces to the strip, so that all share one order of depth.
class MenuStrip : public Layer {
 public:
  using Handler = std::function<void()>;

  explicit MenuStrip(Context& context);

  /// A page is in front from the moment that the strip starts to slide towards it.
  bool isInFront(StripPage page) const { return page == menuState_; }
  void jumpTo(StripPage page);
  /// With the tap sound. A slide that is still under way adds to this one.
  void turnTo(StripPage page);
  void whenTurnedTo(StripPage page, Handler handler) { pages_[page].onTurnedTo = std::move(handler); }
  /// Plays the tap sound and ends the menu.
  void leaveFor(const Destination& destination);

  /// Where areas of a page overlap, as neighbours do on their edge, the one added first takes the touch.
  void whenTouched(StripPage page, const Node& area, Handler handler);
  /// Every touch goes to `handler` and none to the pages, until `releaseTouches`.
  void captureTouches(Handler handler) { captor_ = std::move(handler); }
  void releaseTouches() { captor_ = nullptr; }

  MusicManage& musicManage() const { return musicManage_; }
  /// The tap sound.
  void playMusic() { musicManage_.buttonSound(); }

  bool onTouchBegan(const Touch& touch) override;

 private:
  struct TouchArea {
    const Node* node;
    Handler handler;
  };
  struct PageHandlers {
    std::vector<TouchArea> areas;
    Handler onTurnedTo;
  };

  MusicManage& musicManage_;
  StripPage menuState_ = StripPage::Start;
  std::map<StripPage, PageHandlers> pages_;
  Handler captor_;
};

}  // namespace tessaly
