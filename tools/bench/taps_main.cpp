// tessaly-bench-taps GAME FRAMEBUFFER [TAPS]: how long a tap on a tile of Classic takes to leave the mixer as its note,
// in the real program. It runs GAME with SDL's audio driver that writes to a file, taps through the X server's test
// extension on the display whose framebuffer (Xvfb's -fbdir) is FRAMEBUFFER, and finds each note's onset in what was
// written.
// tessaly-bench-taps --card SECONDS GAME FRAMEBUFFER: plays Classic as long through the system's sound card, and says
// which buffers the game took and how often it found the card fallen behind.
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
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <fmt/ranges.h>

#include "bench/samples.h"
#include "bench/system_mouse.h"
#include "platform/headless/scratch_folder.h"
#include "platform/sdl/sound_file.h"
#include "platform/sdl_handles.h"

namespace tessaly {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kHeightOnScreen = 1136;
constexpr int kTapsPerRun = 19;  // A run of Classic ends at its twentieth tile.
constexpr int kBytesPerSample = 2;
// What the game's sound card was asked for before the game said so in its log.
constexpr int kSilentBufferSamples = 512;

/// Runs a program, waiting for it unless told otherwise. Standard error goes to `errors`, or nowhere.
pid_t spawn(std::vector<std::string> arguments, const std::vector<std::string>& environment = {}, bool wait = true,
            const std::string& errors = "/dev/null") {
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
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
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

/// The display's pointer, moved and pressed as a player's would be, through the X server's test extension. No process
/// is started for a tap, so that the moment of one is known to a few microseconds, however busy the machine.
class Pointer {
 public:
  /// In design units, from the bottom left. Gives the moment just before the press is sent.
  Clock::time_point tap(int x, int y) {
    // As long as xdotool holds a click.
    mouse_.tap({x, kHeightOnScreen - y}, 20ms, 12ms);
    mouse_.finish();
    return mouse_.pressedAt();
  }

 private:
  SystemMouse mouse_;
};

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
  /// The game begins its file again when it opens its sound card again, as at a fall back to larger buffers.
  int file = 0;
};

/// What the game's log says of its sound card.
struct CardLog {
  /// The buffers that it took, in turn: a second is a fall back.
  std::vector<int> buffers;
  /// Before each fall back.
  std::vector<int> underruns;
};

CardLog readCardLog(const std::filesystem::path& path) {
  CardLog said;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (int samples = 0; std::sscanf(line.c_str(), "sound: buffers of %d samples", &samples) == 1) {
      said.buffers.push_back(samples);
    }
    if (int times = 0; std::sscanf(line.c_str(), "sound: the sound card fell behind %d times", &times) == 1) {
      said.underruns.push_back(times);
    }
  }
  return said;
}

/// The game, from its start screen into Classic, its log in `log`. Its sound goes into the file `audio`, or to the
/// system's sound card without one.
class Run {
 public:
  Run(const std::string& game, const std::filesystem::path& data, const std::filesystem::path& log,
      const std::string& audio = {})
      : pid_(spawn({game, "--verbose", "--data-dir", data.string()},
                   audio.empty() ? std::vector<std::string>{}
                                 : std::vector<std::string>{"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + audio},
                   false, log.string())),
        audio_(audio) {
    output("xdotool search --sync --onlyvisible --name '^Tessaly$' windowsize 640 1136 windowmove 0 0");
    std::this_thread::sleep_for(3s);  // The logo.
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run() {
    watcher_.request_stop();
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  /// What the file has held at each of its growths so far.
  std::vector<Written> written() {
    const std::scoped_lock lock(mutex_);
    return written_;
  }
  Written last() {
    const std::scoped_lock lock(mutex_);
    return written_.empty() ? Written{} : written_.back();
  }

 private:
  /// On a thread of its own, as urgent as the game's sound, so that no growth is seen late.
  void watch(const std::stop_token& stop) {
    if (audio_.empty()) return;
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
    int file = 0;
    for (std::int64_t last = -1; !stop.stop_requested(); std::this_thread::sleep_for(100us)) {
      struct stat status {};
      if (stat(audio_.c_str(), &status) != 0 || status.st_size == last) continue;
      if (status.st_size < last) ++file;
      last = status.st_size;
      const std::scoped_lock lock(mutex_);
      written_.push_back({Clock::now(), last, file});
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

using Sound = std::vector<std::int16_t>;

/// The notes that Classic plays in the player's first voice, as the mixer plays them.
std::vector<Sound> notesOf(const std::filesystem::path& game) {
  const std::filesystem::path assets = game.parent_path().parent_path() / "share/tessaly";
  std::vector<Sound> notes;
  for (const int octave : {10, 20, 30}) {
    for (int step = 1; step <= 7; ++step) notes.push_back(decodeSound(assets / fmt::format("{}.mp3", octave + step)));
  }
  if (std::ranges::any_of(notes, &Sound::empty))
    throw std::runtime_error("cannot read the notes in " + assets.string());
  return notes;
}

/// The first sample of the note whose onset, where it grows loud, is at `loud`: a note rings on under the next, which
/// is loud enough to be told from it only a while after it began. The mixer adds a note to what rings unchanged while
/// it is quiet, so what remains with the note taken away where it began is the least.
std::size_t noteStart(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t loud,
                      const std::vector<Sound>& notes) {
  constexpr std::size_t kLookBack = 44100 / 20;
  constexpr std::size_t kCompared = 1024;
  std::size_t best = loud;
  double least = std::numeric_limits<double>::infinity();
  for (std::size_t start = std::max(from, loud > kLookBack ? loud - kLookBack : 0); start <= loud; ++start) {
    for (const Sound& note : notes) {
      const std::size_t compared = std::min({kCompared, note.size(), samples.size() - start});
      double left = 0;
      for (std::size_t i = 0; i < compared && left < least; ++i) {
        const double difference = samples[start + i] - note[i];
        left += difference * difference;
      }
      if (left < least) {
        least = left;
        best = start;
      }
    }
  }
  return best;
}

/// When the buffer that ends at `bytes` was written. The driver's file is buffered in blocks of 4096 bytes: what is
/// written shows when the next buffer does not fit, so each growth of the file tells when the buffer after it came, and
/// the others come evenly between. A buffer as large as a block goes to the file as it is written.
std::optional<Clock::time_point> timeOfWriting(const std::vector<Written>& written, std::int64_t bytes,
                                               int bufferSamples) {
  constexpr std::int64_t kFileBlock = 4096;
  if (const std::int64_t buffer = static_cast<std::int64_t>(bufferSamples) * kBytesPerSample; buffer < kFileBlock) {
    bytes -= buffer;
  }
  for (std::size_t i = 1; i < written.size(); ++i) {
    if (written[i].bytes < bytes) continue;
    const Written& last = written[i - 1];
    const double share = static_cast<double>(bytes - last.bytes) / static_cast<double>(written[i].bytes - last.bytes);
    return last.at + std::chrono::duration_cast<Clock::duration>((written[i].at - last.at) * share);
  }
  return std::nullopt;
}

/// Starts Classic with a run that has shown the modes round, so that they stand still from then on.
void walkThrough(Pointer& pointer, const std::string& game, const ScratchFolder& data) {
  const Run walkthrough(game, data.path() / "progress", data.path() / "first.log", data.path() / "first.raw");
  pointer.tap(320, 520);
  std::this_thread::sleep_for(4s);
}

/// Classic's first choice, after the start screen.
void openClassic(Pointer& pointer) {
  pointer.tap(320, 520);
  std::this_thread::sleep_for(1s);
  pointer.tap(80, 1055);
  std::this_thread::sleep_for(700ms);
  pointer.tap(400, 1055);
  std::this_thread::sleep_for(1500ms);
}

/// The tile to tap, in the second row from the bottom.
Clock::time_point tapTheTile(Pointer& pointer, const Framebuffer& screen) {
  int column = 0;
  for (int each = 1; each < 4; ++each) {
    if (screen.brightness(80 + 160 * each, 426) < screen.brightness(80 + 160 * column, 426)) column = each;
  }
  return pointer.tap(80 + 160 * column, 426);
}

int timeTaps(const std::string& game, const Framebuffer& screen, int taps) {
  Pointer pointer;
  const ScratchFolder data;
  walkThrough(pointer, game, data);

  const std::vector<Sound> notes = notesOf(game);
  Samples latencies;
  Samples onsets;  // From a note's first sample to where it grows loud.
  int missed = 0;
  int unaligned = 0;
  int fellBack = 0;
  std::map<int, Samples> byBuffer;  // Of the taps that each size of buffer served.
  for (int done = 0; done < taps; done += kTapsPerRun) {
    const std::string audio = data.path() / fmt::format("run{}.raw", done);
    const std::filesystem::path log = data.path() / fmt::format("run{}.log", done);
    std::vector<std::pair<Clock::time_point, Written>> tapped;  // And what was written by then.
    std::vector<Written> written;
    {
      Run run(game, data.path() / "progress", log, audio);
      openClassic(pointer);
      for (int i = 0; i < std::min(kTapsPerRun, taps - done); ++i) {
        const Written before = run.last();
        tapped.emplace_back(tapTheTile(pointer, screen), before);
        std::this_thread::sleep_for(400ms);
      }
      written = run.written();
    }
    // What is heard is the last file's, with the buffers that the game took last.
    const CardLog said = readCardLog(log);
    const int bufferSamples = said.buffers.empty() ? kSilentBufferSamples : said.buffers.back();
    const int file = written.empty() ? 0 : written.back().file;
    std::erase_if(written, [file](const Written& each) { return each.file != file; });
    const std::vector<std::int16_t> samples = readSamples(audio);
    for (const auto& [at, before] : tapped) {
      if (before.file != file) {
        ++fellBack;
        continue;
      }
      const auto from = static_cast<std::size_t>(before.bytes / kBytesPerSample);
      const auto loud = onset(samples, from);
      const std::optional<std::size_t> start =
          loud ? std::optional(noteStart(samples, from, *loud, notes)) : std::nullopt;
      // The mixer begins a note with a buffer; the whole buffer leaves it at once.
      if (start && *start % bufferSamples != 0) ++unaligned;
      const auto left =
          start
              ? timeOfWriting(written,
                              static_cast<std::int64_t>((*start / bufferSamples + 1) * bufferSamples * kBytesPerSample),
                              bufferSamples)
              : std::nullopt;
      if (left) {
        latencies.add(*left - at);
        byBuffer[bufferSamples].add(*left - at);
        onsets.add(std::chrono::duration<double>(static_cast<double>(*loud - *start) / 44100));
      } else {
        ++missed;
      }
    }
  }
  if (latencies.size() == 0) {
    fmt::print("no note was found after any of {} taps\n", taps);
    return EXIT_FAILURE;
  }
  fmt::print(
      "a tap to its note leaving the mixer: median {:.1f} ms, 95th percentile {:.1f} ms, worst {:.1f} ms; "
      "{} taps, {} without a note found, {} before the game fell back to larger buffers\n",
      latencies.median(), latencies.percentile(95), latencies.worst(), latencies.size(), missed, fellBack);
  for (const auto& [samples, served] : byBuffer) {
    fmt::print("  with buffers of {} samples: median {:.1f} ms, 95th percentile {:.1f} ms; {} taps\n", samples,
               served.median(), served.percentile(95), served.size());
  }
  fmt::print(
      "a note's first sample to where it grows loud: median {:.1f} ms, worst {:.1f} ms; {} notes begun "
      "within a buffer\n",
      onsets.median(), onsets.worst(), unaligned);
  return missed == 0 && fellBack == 0 && unaligned == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Plays Classic again and again for `seconds` through the sound card, tapping its tiles.
int playOnTheCard(const std::string& game, const Framebuffer& screen, std::chrono::seconds seconds) {
  Pointer pointer;
  const ScratchFolder data;
  walkThrough(pointer, game, data);
  const Clock::time_point end = Clock::now() + seconds;
  CardLog said;
  for (int run = 0; Clock::now() < end; ++run) {
    const std::filesystem::path log = data.path() / fmt::format("run{}.log", run);
    {
      const Run playing(game, data.path() / "progress", log);
      openClassic(pointer);
      for (int i = 0; i < kTapsPerRun && Clock::now() < end; ++i) {
        tapTheTile(pointer, screen);
        std::this_thread::sleep_for(400ms);
      }
    }
    const CardLog once = readCardLog(log);
    said.buffers.insert(said.buffers.end(), once.buffers.begin(), once.buffers.end());
    said.underruns.insert(said.underruns.end(), once.underruns.begin(), once.underruns.end());
    fmt::print("run {}: buffers of {} samples; fell behind before a fall back: {}\n", run,
               fmt::join(once.buffers, ", "), fmt::join(once.underruns, ", "));
  }
  const std::size_t fallBacks = said.underruns.size();
  fmt::print("{} s through the sound card: {} fall backs to larger buffers\n", seconds.count(), fallBacks);
  return fallBacks == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tessaly

int main(int argc, char* argv[]) try {
  using namespace tessaly;  // NOLINT(google-build-using-namespace)
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 4 && arguments[0] == "--card") {
    return playOnTheCard(arguments[2], Framebuffer(arguments[3]), std::chrono::seconds(std::stoi(arguments[1])));
  }
  if (arguments.size() < 2 || arguments[0].starts_with("--")) {
    std::cerr << "usage: tessaly-bench-taps GAME FRAMEBUFFER [TAPS]\n"
                 "       tessaly-bench-taps --card SECONDS GAME FRAMEBUFFER\n";
    return EXIT_FAILURE;
  }
  return timeTaps(arguments[0], Framebuffer(arguments[1]), arguments.size() > 2 ? std::stoi(arguments[2]) : 57);
} catch (const std::exception& error) {
  std::cerr << "tessaly-bench-taps: " << error.what() << '\n';
  return EXIT_FAILURE;
}
