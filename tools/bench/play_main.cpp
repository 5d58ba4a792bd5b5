// tessaly-bench-play CLASS [SECONDS]: what a screen costs the machine as a player sees it, in the game's own window
// and at its pace: its bot plays it for SECONDS (30 by default), ticking sixty times a second, drawing a frame when a
// tick is due and only where it changed, and sleeping in between. Prints the share of a core that the whole process
// took and its longest frames. It needs a display; `scripts/bench-play` gives it one.
//
// tessaly-bench-play CLASS --frames N: the same play, a tick a frame and without waiting, and a line for each of N
// frames with a checksum of the window's pixels: two builds that draw alike print the same lines.
#include <fmt/core.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "bench/samples.h"
#include "bench/screen_bench.h"
#include "platform/headless/scratch_folder.h"
#include "platform/sdl/paced_loop.h"

namespace tessaly {
namespace {

constexpr int kLongestShown = 5;

Seconds processorTime() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  return Seconds(seconds(usage.ru_utime) + seconds(usage.ru_stime));
}

/// Of the game's window, the only one.
SDL_Renderer* windowRenderer() {
  for (Uint32 id = 1; id < 8; ++id) {
    if (SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(id))) return renderer;
  }
  return nullptr;
}

std::string rendererName() {
  SDL_RendererInfo info{};
  SDL_Renderer* renderer = windowRenderer();
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "no renderer";
}

/// Of what the window's renderer holds, which is what it shows but for OpenGL's swapped buffers.
std::uint64_t checksum() {
  SDL_Renderer* renderer = windowRenderer();
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
  std::uint64_t sum = 14695981039346656037u;  // FNV-1a.
  for (const Uint32 pixel : pixels) sum = (sum ^ (pixel & 0xFFFFFF)) * 1099511628211u;
  return sum;
}

}  // namespace
}  // namespace tessaly

int main(int argc, char* argv[]) try {
  using namespace tessaly;  // NOLINT(google-build-using-namespace)
  using Clock = std::chrono::steady_clock;

  const ScreenEntry* screen = argc > 1 ? Screens::find(argv[1]) : nullptr;
  if (!screen) {
    std::cerr << "usage: tessaly-bench-play CLASS [SECONDS | --frames N]\n";
    return EXIT_FAILURE;
  }
  const bool checksums = argc > 3 && std::string_view(argv[2]) == "--frames";
  const Seconds length(argc > 2 && !checksums ? std::stod(argv[2]) : 30);

  const ScratchFolder data;
  Desktop desktop({.dataFolder = data.path()});
  Window& window = desktop.window();
  Rig rig(desktop, screen->id);
  Engine& engine = rig.game().application().engine();
  const auto draw = [&engine](Canvas& canvas) { engine.draw(canvas); };
  window.show(draw);
  desktop.finishStarting();
  window.graphics().warmUp();

  // From here on as the game draws: a frame that looks like the one shown is not drawn.
  PacedLoop loop(window, {.tick =
                              [&rig] {
                                rig.step();
                                return true;
                              },
                          .draw = draw});
  if (checksums) {
    for (int frame = 0, frames = std::stoi(argv[3]); frame < frames; ++frame) {
      loop.passAtOnce();
      fmt::print("{} {:016x}\n", frame, checksum());
    }
    return EXIT_SUCCESS;
  }

  Samples frames;
  std::vector<std::pair<double, double>> longest;  // Milliseconds, and when in the run, in seconds.
  const Clock::time_point start = Clock::now();
  const Seconds startTime = processorTime();
  // Without a window manager the focus follows the pointer, and a window that loses it stands still until it comes
  // back: that time is no measure of the game's.
  Seconds behind{};
  loop.restart();
  while (Clock::now() - start < length && !loop.closed()) {
    const Clock::time_point before = Clock::now();
    const PacedLoop::Pass pass = loop.pass();
    if (pass.ticks == 0) {
      behind += Clock::now() - before;
      continue;
    }
    const Seconds frame = pass.end - pass.start;
    frames.add(frame);
    longest.emplace_back(frame.count() * 1000, Seconds(pass.start - start).count());
  }
  const Seconds wall = Clock::now() - start;
  const Seconds used = processorTime() - startTime;

  std::ranges::sort(longest, std::greater{});
  longest.resize(std::min<std::size_t>(longest.size(), kLongestShown));
  std::vector<std::string> worst;
  for (const auto& [ms, at] : longest) worst.push_back(fmt::format("{:.1f} at {:.1f} s", ms, at));
  fmt::print("{} on {}: {:.2f} of a core over {:.0f} s; frames p50 {:.2f}, p99 {:.2f} ms; longest {}\n",
             screen->className, rendererName(), used / wall, wall.count(), frames.median(), frames.percentile(99),
             fmt::join(worst, ", "));
  if (behind > Seconds(0.1)) {
    fmt::print("the window stood in the background, with no ticks, for {:.1f} of those s: give it the focus\n",
               behind.count());
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "tessaly-bench-play: " << error.what() << '\n';
  return EXIT_FAILURE;
}
