#pragma once

#include <SDL.h>

#include <span>

namespace tessaly {

struct Rectangle {
  SDL_FRect box;
  SDL_Color color;
};

/// The least that SDL needs to show rectangles in a window of the game's size: what the game is measured against.
class BareWindow {
 public:
  /// Throws `std::runtime_error` if there is no display.
  BareWindow();
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;
  ~BareWindow();

  void show(std::span<const Rectangle> rectangles);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

/// The memory that this process holds, in MB.
double residentMegabytes();
/// The most that it has held.
double peakMegabytes();

}  // namespace tessaly
