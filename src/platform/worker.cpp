/*
 * Keeps jobs in a queue under one mutex: `post` appends and wakes a thread, `run` takes from the
 * front.
 */
#include "platform/worker.h"

#include <time.h>

namespace tessaly {

std::chrono::nanoseconds timeOnThisThread() {
  timespec run{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &run);
  return std::chrono::seconds(run.tv_sec) + std::chrono::nanoseconds(run.tv_nsec);
}

void Worker::post(Job job) {
  const std::scoped_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  if (!threads_.front().joinable()) {
    for (std::jthread& thread : threads_) thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
  }
  posted_.notify_one();
}

void Worker::run(const std::stop_token& stop) {
  while (true) {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, stop, [this] { return !jobs_.empty(); });
    // After a stop the wait still returns with jobs queued, so this check is what drops them.
    if (stop.stop_requested()) return;
    const Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Lets a running job post another without deadlock.
    lock.unlock();
    job(stop);
  }
}

}  // namespace tessaly
