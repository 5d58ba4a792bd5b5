/*
 * Opens a plain SDL window, fills it with rectangles on black, and reads this process's memory use
 * from Linux's /proc.
 */
#include "bench/bare_window.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace tessaly {

BareWindow::BareWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(640, 1136, 0, &window_, &renderer_) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
}

BareWindow::~BareWindow() {
  // The renderer draws into the window, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BareWindow::show(std::span<const Rectangle> rectangles) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const auto& [box, color] : rectangles) {
    // Opaque rectangles overwrite what is below, which spares the work of blending.
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &box);
  }
  SDL_RenderPresent(renderer_);
}

double residentMegabytes() {
  double total = 0;
  double resident = 0;
  // The file counts in pages: 2560 resident pages of 4096 bytes give 10 MB. If it cannot be read,
  // the result is 0.
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // `stod` skips the blanks before the number and stops at the unit after it.
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;  // In kB.
  }
  return 0;
}

}  // namespace tessaly
