// tessaly-bench [CLASS...] [--memory|--changes|--pictures]: what the game costs, a row a screen; each mode takes turns
// with Arcade, whose frames in between are the measure of its own. Then the changes between those screens, as a player
// makes them. It needs a display; `scripts/bench` gives it one.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <set>
#include <vector>

#include "bench/change_bench.h"
#include "bench/screen_bench.h"
#include "bench/whole_bench.h"
#include "platform/headless/scratch_folder.h"

int main(int argc, char* argv[]) try {
  using namespace tessaly;  // NOLINT(google-build-using-namespace)

  std::set<std::string_view> wanted(argv + 1, argv + argc);
  const bool memoryOnly = wanted.erase(kMemoryFlag) > 0;
  const bool changesOnly = wanted.erase(kChangesFlag) > 0;
  if (wanted.erase(kPicturesFlag) > 0) {
    printPictureReads();
    return EXIT_SUCCESS;
  }
  std::vector<const ScreenEntry*> screens;
  for (const ScreenEntry& screen : Screens::all()) {
    if (wanted.empty() ? screen.id != ScreenId::Logo : wanted.contains(screen.className)) screens.push_back(&screen);
  }
  // The changes come in a window of their own, the game's, whose pictures are all still to be read, as when the game
  // starts.
  const auto measureChanges = [&screens] {
    const ScratchFolder data;
    Desktop desktop({.dataFolder = data.path()});
    desktop.finishStarting();
    desktop.window().graphics().warmUp();
    desktop.window().show([](Canvas&) {});  // The first frame, which waits for its pictures, is no change's.
    printChanges(desktop, screens);
  };
  if (changesOnly) {
    measureChanges();
    return EXIT_SUCCESS;
  }
  const double bareMegabytes = wanted.empty() || memoryOnly ? printStartUp() : 0;

  const ScratchFolder data;
  std::optional<Desktop> desktop(std::in_place, Options{.dataFolder = data.path()},
                                 WindowOptions{.size = kWindow, .vsync = false});
  if (wanted.contains(kLogoOnlyFlag)) {
    showLogoAndReport(*desktop);
    return EXIT_SUCCESS;
  }

  desktop->finishStarting();
  desktop->window().graphics().warmUp();
  if (memoryOnly) {
    printMemory(*desktop, bareMegabytes);
    return EXIT_SUCCESS;
  }
  printScreenHeadings();
  std::vector<ScreenRow> rows;
  {
    // Plays on beside the modes, as the measure of their frames.
    Rig arcade(*desktop, ScreenId::Arcade);
    for (const ScreenEntry* screen : screens) rows.push_back(printScreenRow(*desktop, *screen, &arcade));
  }
  printVerdict(rows);
  if (wanted.empty()) {
    printMemory(*desktop, bareMegabytes);
    printArcadeAgainstBareLoop(*desktop);
  }
  desktop.reset();
  measureChanges();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "tessaly-bench: " << error.what() << '\n';
  return EXIT_FAILURE;
}
