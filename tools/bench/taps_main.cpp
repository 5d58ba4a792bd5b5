// tessaly-bench-taps GAME FRAMEBUFFER [TAPS]: how long a tap on a tile of Classic takes to leave the mixer as its note,
// in the real program. It runs GAME with SDL's audio driver that writes to a file, taps with xdotool on the display
// whose framebuffer (Xvfb's -fbdir) is FRAMEBUFFER, and finds each note's onset in what was written.
// `scripts/bench-taps` gives it the display.
#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/samples.h"
#include "platform/headless/scratch_folder.h"

namespace tessaly {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kHeightOnScreen = 1136;
constexpr int kTapsPerRun = 19;  // A run of Classic ends at its twentieth tile.
constexpr int kBytesPerSample = 2;
constexpr int kBufferSamples = 512;  // The game's audio buffer.

/// Runs a program, waiting for it unless told otherwise. Standard error goes nowhere.
pid_t spawn(std::vector<std::string> arguments, const std::vector<std::string>& environment = {}, bool wait = true) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables(environment);
  for (char** each = environ; *each; ++each) variables.emplace_back(*each);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
    throw std::runtime_error("cannot run " + arguments[0]);
  }
  posix_spawn_file_actions_destroy(&actions);
  if (wait) waitpid(child, nullptr, 0);
  return child;
}

std::string output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    for (std::array<char, 256> chunk{}; std::fgets(chunk.data(), chunk.size(), pipe);) text += chunk.data();
    pclose(pipe);
  }
  return text;
}

/// In design units, from the bottom left. Gives the moment just before xdotool is asked to click.
Clock::time_point tap(int x, int y) {
  // Not with --sync, which waits for good when the pointer is there already.
  spawn({"xdotool", "mousemove", std::to_string(x), std::to_string(kHeightOnScreen - y)});
  std::this_thread::sleep_for(20ms);
  const Clock::time_point at = Clock::now();
  spawn({"xdotool", "click", "1"});
  return at;
}

/// Xvfb's screen as an XWD file, kept up to date while it runs.
class Framebuffer {
 public:
  explicit Framebuffer(std::string path) : path_(std::move(path)) {}

  /// The sum of red, green and blue at a point in design units.
  int brightness(int x, int y) const {
    std::ifstream file(path_, std::ios::binary);
    std::array<unsigned char, 100> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto field = [&header](int index) {
      const unsigned char* at = &header[static_cast<std::size_t>(index) * 4];
      return static_cast<long>(at[0]) << 24 | at[1] << 16 | at[2] << 8 | at[3];
    };
    const long pixels = field(0) + field(19) * 12;  // After the header and the colour map.
    file.seekg(pixels + field(12) * (kHeightOnScreen - y) + field(11) / 8 * x);
    std::array<unsigned char, 4> pixel{};
    file.read(reinterpret_cast<char*>(pixel.data()), pixel.size());
    return pixel[0] + pixel[1] + pixel[2];
  }

 private:
  std::string path_;
};

struct Written {
  Clock::time_point at;
  std::int64_t bytes;
};

/// The game, from its start screen into Classic.
class Run {
 public:
  Run(const std::string& game, const std::filesystem::path& data, const std::string& audio)
      : pid_(spawn({game, "--data-dir", data.string()}, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + audio}, false)),
        audio_(audio) {
    output("xdotool search --sync --onlyvisible --name '^Tessaly$' windowsize 640 1136 windowmove 0 0");
    std::this_thread::sleep_for(3s);  // The logo.
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  /// What the file has held at each of its growths so far.
  std::vector<Written> written() {
    const std::scoped_lock lock(mutex_);
    return written_;
  }
  std::int64_t bytes() {
    const std::scoped_lock lock(mutex_);
    return written_.empty() ? 0 : written_.back().bytes;
  }

 private:
  /// On a thread of its own, so that no growth is seen late.
  void watch(const std::stop_token& stop) {
    for (std::int64_t last = -1; !stop.stop_requested(); std::this_thread::sleep_for(100us)) {
      struct stat status {};
      if (stat(audio_.c_str(), &status) != 0 || status.st_size == last) continue;
      last = status.st_size;
      const std::scoped_lock lock(mutex_);
      written_.push_back({Clock::now(), last});
    }
  }

  pid_t pid_;
  std::string audio_;
  std::mutex mutex_;
  std::vector<Written> written_;
  std::jthread watcher_{[this](const std::stop_token& stop) { watch(stop); }};
};

std::vector<std::int16_t> readSamples(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<std::int16_t> samples;
  for (std::int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) samples.push_back(sample);
  return samples;
}

/// The first sample from `from` on where a sound starts, well above what was heard just before it.
std::optional<std::size_t> onset(const std::vector<std::int16_t>& samples, std::size_t from) {
  constexpr std::size_t kBlock = 32;
  constexpr std::size_t kLookBack = 2048;
  constexpr std::size_t kLookAhead = 44100 / 5;
  const auto loudest = [&samples](std::size_t begin, std::size_t end) {
    int most = 0;
    for (std::size_t i = begin; i < std::min(end, samples.size()); ++i) most = std::max(most, std::abs(samples[i]));
    return most;
  };
  const int before = loudest(from > kLookBack ? from - kLookBack : 0, from);
  const int threshold = std::max(2 * before, 600);
  for (std::size_t block = from; block < std::min(samples.size(), from + kLookAhead); block += kBlock) {
    if (loudest(block, block + kBlock) <= threshold) continue;
    for (std::size_t i = block;; ++i) {
      if (std::abs(samples[i]) > threshold / 2) return i;
    }
  }
  return std::nullopt;
}

/// When the buffer that ends at `bytes` was written. The driver's file is buffered: what is written shows when the
/// next buffer does not fit, so each growth of the file tells when the buffer after it came, and the others come evenly
/// between.
std::optional<Clock::time_point> timeOfWriting(const std::vector<Written>& written, std::int64_t bytes) {
  bytes -= kBufferSamples * kBytesPerSample;
  for (std::size_t i = 1; i < written.size(); ++i) {
    if (written[i].bytes < bytes) continue;
    const Written& last = written[i - 1];
    const double share = static_cast<double>(bytes - last.bytes) / static_cast<double>(written[i].bytes - last.bytes);
    return last.at + std::chrono::duration_cast<Clock::duration>((written[i].at - last.at) * share);
  }
  return std::nullopt;
}

}  // namespace
}  // namespace tessaly

int main(int argc, char* argv[]) try {
  using namespace tessaly;  // NOLINT(google-build-using-namespace)
  if (argc < 3) {
    std::cerr << "usage: tessaly-bench-taps GAME FRAMEBUFFER [TAPS]\n";
    return EXIT_FAILURE;
  }
  const std::string game = argv[1];
  const Framebuffer screen(argv[2]);
  const int taps = argc > 3 ? std::stoi(argv[3]) : 57;

  const ScratchFolder data;
  {
    // The first visit to the modes shows them round; from the second on they stay still.
    Run walkthrough(game, data.path() / "progress", data.path() / "first.raw");
    tap(320, 520);
    std::this_thread::sleep_for(4s);
  }

  Samples latencies;
  int missed = 0;
  for (int done = 0; done < taps; done += kTapsPerRun) {
    const std::string audio = data.path() / fmt::format("run{}.raw", done);
    std::vector<std::pair<Clock::time_point, std::int64_t>> tapped;  // And the bytes written by then.
    Run run(game, data.path() / "progress", audio);
    tap(320, 520);  // Start, and Classic's first choice.
    std::this_thread::sleep_for(1s);
    tap(80, 1055);
    std::this_thread::sleep_for(700ms);
    tap(400, 1055);
    std::this_thread::sleep_for(1500ms);
    for (int i = 0; i < std::min(kTapsPerRun, taps - done); ++i) {
      // The tile to tap is in the second row from the bottom.
      int column = 0;
      for (int each = 1; each < 4; ++each) {
        if (screen.brightness(80 + 160 * each, 426) < screen.brightness(80 + 160 * column, 426)) column = each;
      }
      const std::int64_t before = run.bytes();
      tapped.emplace_back(tap(80 + 160 * column, 426), before);
      std::this_thread::sleep_for(400ms);
    }
    const std::vector<Written> written = run.written();
    const std::vector<std::int16_t> samples = readSamples(audio);
    for (const auto& [at, bytes] : tapped) {
      const auto start = onset(samples, static_cast<std::size_t>(bytes / kBytesPerSample));
      // The whole buffer that holds the onset leaves the mixer at once.
      const auto left = start ? timeOfWriting(written, static_cast<std::int64_t>((*start / kBufferSamples + 1) *
                                                                                 kBufferSamples * kBytesPerSample))
                              : std::nullopt;
      if (left) {
        latencies.add(*left - at);
      } else {
        ++missed;
      }
    }
  }
  fmt::print(
      "a tap to its note leaving the mixer: median {:.1f} ms, 95th percentile {:.1f} ms, worst {:.1f} ms; "
      "{} taps, {} without a note found\n",
      latencies.median(), latencies.percentile(95), latencies.worst(), taps - missed, missed);
  return missed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "tessaly-bench-taps: " << error.what() << '\n';
  return EXIT_FAILURE;
}
