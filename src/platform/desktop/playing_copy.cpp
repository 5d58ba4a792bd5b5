#include "platform/desktop/playing_copy.h"

#include <signal.h>

#include <atomic>
#include <string>

namespace tessaly {
namespace {

constexpr int kCallForward = SIGUSR1;
std::atomic<bool> calledForward{false};

void hearCall(int /*signal*/) { calledForward = true; }

FolderLock answeringCalls(const std::filesystem::path& folder) {
  // Before another copy can learn who holds the folder, and call this one: unanswered, the signal would end it.
  struct sigaction action {};
  action.sa_handler = hearCall;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(kCallForward, &action, nullptr);
  return FolderLock(folder);
}

std::filesystem::path programOf(const std::string& process) {
  std::error_code unknown;
  return std::filesystem::read_symlink("/proc/" + process + "/exe", unknown);
}

/// False if process `pid` cannot be asked: it may not run this program, as a number left from a process that has
/// ended may now be another program's, which the signal would end.
bool call(pid_t pid) {
  const std::filesystem::path program = programOf(std::to_string(pid));
  return pid > 0 && !program.empty() && program == programOf("self") && kill(pid, kCallForward) == 0;
}

}  // namespace

PlayingCopy::PlayingCopy(const std::filesystem::path& folder) : lock_(answeringCalls(folder)) {}

bool PlayingCopy::called() { return calledForward.exchange(false); }

void PlayingCopy::callForward(const FolderInUse& held, Log& log) {
  log.warn(held.what());
  if (!call(held.holder())) log.warn("the copy that plays on it cannot be asked to bring its window forward");
}

}  // namespace tessaly
