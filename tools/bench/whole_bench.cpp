/*
 * Prints how long the game takes to start, to draw Arcade, to change screens and to read its
 * largest pictures, and what memory it holds. Start-up is timed from outside: a child program is
 * spawned, and its first output through a pipe stops the clock, which `showLogoAndReport` writes
 * on the game's side. The bare window's memory comes from the same reports and is returned by
 * `printStartUp`, in the form that `printMemory` takes.
 */
#include "bench/whole_bench.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <map>

#include "app/application.h"
#include "bench/bare_window.h"
#include "bench/samples.h"
#include "bench/screen_bench.h"
#include "platform/desktop/asset_folder.h"
#include "platform/pictures/picture_file.h"
#include "platform/worker.h"

namespace tessaly {
namespace {

// Rounds through all the screens, over a thousand changes.
constexpr std::size_t kMemoryRounds = 9;

struct Start {
  Seconds time;
  double megabytes;
};

/// Runs a program beside this one until it reports its first frame.
Start timeStart(const char* program, std::string argument) {
  // The program is looked for in the running executable's own folder, whatever the working
  // directory.
  std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);

  const std::array<char*, 3> arguments{path.data(), argument.data(), nullptr};
  std::array<char, 64> report{};
  pid_t child = 0;
  bool reported = false;
  const Seconds time = timeOf([&] {
    const bool started = posix_spawn(&child, path.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    // With this copy of the write end left open, `read` would wait forever on a child that ended
    // without printing, as the pipe would never reach its end.
    close(pipeEnds[1]);
    // The last byte stays zero, so that the report is a terminated string for `std::stod`.
    reported = started && read(pipeEnds[0], report.data(), report.size() - 1) > 0;
  });
  // The child's shutdown is left out of the time, but is over before the next start is measured.
  waitpid(child, nullptr, 0);
  close(pipeEnds[0]);
  posix_spawn_file_actions_destroy(&actions);
  if (!reported) throw std::runtime_error(path + " showed nothing");
  return {time, std::stod(report.data())};
}

/// Keeps the filled rectangles of a frame, and drops its pictures, triangles and texts.
class RectangleCollector final : public Canvas {
 public:
  void fill(const Affine& toScreen, Size size, Rgba color) override {
    // `Canvas` counts y from the bottom and the bare window from the top: a box whose top is at
    // `kHeight` gets y 0.
    const Rect box = toScreen.bounds(size);
    rectangles.push_back({{box.left(), kHeight - box.top(), box.size.width, box.size.height},
                          {color.rgb.r, color.rgb.g, color.rgb.b, color.alpha}});
  }
  void drawTexture(const Affine&, const Texture&, const Rect&, Rgba, Blend) override {}
  void drawTriangles(const Affine&, std::span<const Vertex>, std::span<const int>, const Texture*, Blend) override {}
  void drawText(const Affine&, std::string_view, const Font&, Rgba) override {}
  void setClip(const Rect&) override {}

  std::vector<Rectangle> rectangles;
};

}  // namespace

// The report comes after the frame is shown, as its arrival stops the parent's clock. Standard
// output into a pipe is buffered in full, so without the flush the line would wait for the exit.
void showLogoAndReport(Desktop& desktop) {
  Application application(desktop.platform());
  application.launch();
  application.engine().tick();
  desktop.window().show([&](Canvas& canvas) { application.engine().draw(canvas); });
  desktop.finishStarting();
  fmt::print("{}\n", residentMegabytes());
  std::fflush(stdout);
}

// The two programs take turns, so a change in the machine's load touches both medians. The memory
// returned is the last bare run's, not a median.
double printStartUp() {
  Samples bare;
  Samples game;
  double bareMegabytes = 0;
  for (int run = 0; run < 5; ++run) {
    const Start start = timeStart("tessaly-bench-bare", "");
    bare.add(start.time);
    bareMegabytes = start.megabytes;
    game.add(timeStart("tessaly-bench", kLogoOnlyFlag).time);
  }
  fmt::print("start to the logo: {:.0f} ms, a bare window {:.0f} ms\n", game.median(), bare.median());
  return bareMegabytes;
}

// Each frame is drawn twice without a step between: once timed, once into its collector, so that
// recording adds nothing to the game's time. The bare window opens after the last of them and
// replays the same 900 frames.
void printArcadeAgainstBareLoop(Desktop& desktop) {
  Rig rig(desktop, ScreenId::Arcade);
  Samples game;
  std::vector<RectangleCollector> frames(900);
  for (RectangleCollector& frame : frames) {
    rig.step();
    game.add(rig.draw());
    rig.game().application().engine().draw(frame);
  }

  BareWindow window;
  Samples bare;
  for (const RectangleCollector& frame : frames) bare.add(timeOf([&] { window.show(frame.rectangles); }));
  fmt::print("Arcade's frame: p50 {:.2f} and p99 {:.2f} ms, its rectangles alone in a bare loop {:.2f} and {:.2f} ms\n",
             game.median(), game.percentile(99), bare.median(), bare.percentile(99));
}

void printMemory(Desktop& desktop, double bareMegabytes) {
  Rig rig(desktop, ScreenId::Menu);
  const std::span<const ScreenEntry> screens = Screens::all();
  // A screen's first frame: its building, a tick and the drawing, which may wait for its pictures.
  Samples firstFrames;
  // Counts on across both calls of `changeScreens`. With 40 screens, two rounds cover changes 0 to
  // 79 and the next nine 80 to 439; both end on index 39, the last screen.
  std::size_t changes = 0;
  // Goes on through the screens where the last rounds ended, so that the memory is always taken on the same screen.
  const auto changeScreens = [&](std::size_t rounds) {
    for (const std::size_t end = changes + rounds * screens.size(); changes < end; ++changes) {
      firstFrames.add(timeOf([&] {
        rig.game().open(screens[changes % screens.size()].id);
        rig.game().tick();
        rig.draw();
      }));
      rig.game().tick(4);
      rig.draw();
      rig.game().events();
    }
    return residentMegabytes();
  };
  // What the first two rounds load for good is already in `warm`, so it does not count as growth.
  const double warm = changeScreens(2);
  const std::size_t warmChanges = changes;
  const double after = changeScreens(kMemoryRounds);
  fmt::print(
      "memory: {:.0f} MB at the peak {:.0f} MB, a bare window {:.0f} MB; {:+.1f} MB over {} screen changes, on {} "
      "before and after\n",
      after, peakMegabytes(), bareMegabytes, after - warm, changes - warmChanges, screens.back().className);
  fmt::print("a screen's first frame: p50 {:.2f}, p99 {:.2f} and at most {:.2f} ms\n", firstFrames.median(),
             firstFrames.percentile(99), firstFrames.worst());
}

void printPictureReads() {
  constexpr int kPictures = 3;
  constexpr int kTries = 31;
  // Largest first; a multimap, since pictures with equal pixel counts would displace each other in
  // a map.
  std::multimap<float, std::filesystem::path, std::greater<>> bySize;
  for (const auto& entry : std::filesystem::directory_iterator(findAssetFolder())) {
    const std::string name = entry.path().filename();
    if (name.starts_with("desktopIcon") || name == "icon.png") continue;  // Left to the desktop.
    if (const PictureLook look = lookAtPicture(entry.path()); look.size)
      bySize.emplace(look.size->pixels.width * look.size->pixels.height, entry.path());
  }
  fmt::print("the processor's time on one thread to read a picture ready for the renderer, the best of {}\n", kTries);
  int shown = 0;
  for (const auto& [pixels, path] : bySize) {
    if (shown++ == kPictures) break;
    Samples times;
    for (int i = 0; i < kTries; ++i) {
      const std::chrono::nanoseconds start = timeOnThisThread();
      const picture::Levels levels = readPicture(path).levels;
      times.add(timeOnThisThread() - start);
      // Checked outside the timed span, and before the printing, so a failed read never shows up
      // as a fast one.
      if (levels.levels.empty()) throw std::runtime_error("cannot read " + path.string());
    }
    // Percentile 0 is the shortest of the tries, the one least disturbed by other work.
    fmt::print("{:<24} {:>9.0f} pixels {:>7.1f} ms\n", path.filename().string(), pixels, times.percentile(0));
  }
}

}  // namespace tessaly
