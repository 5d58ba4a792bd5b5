// tessaly-bench [CLASS...|--memory]: what the game costs, a row a screen; each mode takes turns with Arcade, whose
// frames in between are the measure of its own. It needs a display; `scripts/bench` gives it one.
#include <cstdlib>
#include <iostream>
#include <set>
#include <vector>

#include "bench/screen_bench.h"
#include "bench/whole_bench.h"
#include "platform/headless/scratch_folder.h"

int main(int argc, char* argv[]) try {
  using namespace tessaly;  // NOLINT(google-build-using-namespace)

  const std::set<std::string_view> wanted(argv + 1, argv + argc);
  const bool memoryOnly = wanted.contains(kMemoryFlag);
  const double bareMegabytes = wanted.empty() || memoryOnly ? printStartUp() : 0;

  const ScratchFolder data;
  Desktop desktop({.dataFolder = data.path()}, {.size = kWindow, .vsync = false});
  if (wanted.contains(kLogoOnlyFlag)) {
    showLogoAndReport(desktop);
    return EXIT_SUCCESS;
  }

  desktop.window().warmUp();
  if (memoryOnly) {
    printMemory(desktop, bareMegabytes);
    return EXIT_SUCCESS;
  }
  printScreenHeadings();
  std::vector<ScreenRow> rows;
  {
    // Plays on beside the modes, as the measure of their frames.
    Rig arcade(desktop, ScreenId::Arcade);
    for (const ScreenEntry& screen : Screens::all()) {
      if (wanted.empty() ? screen.id != ScreenId::Logo : wanted.contains(screen.className))
        rows.push_back(printScreenRow(desktop, screen, &arcade));
    }
  }
  printVerdict(rows);
  if (wanted.empty()) {
    printMemory(desktop, bareMegabytes);
    printArcadeAgainstBareLoop(desktop);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "tessaly-bench: " << error.what() << '\n';
  return EXIT_FAILURE;
}
