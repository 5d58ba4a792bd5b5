// Work that must stay off the frame: decoding, and waiting for the disk.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

namespace tessaly {

/// How long the calling thread has run on a core: the time the system gave to other threads is not in it.
std::chrono::nanoseconds timeOnThisThread();

/// Begins jobs in order on threads that start with the first of them: one, unless more are asked for, and then the
/// jobs may run side by side. Jobs not begun when it ends are dropped; a job under way is handed the worker's stop,
/// which is asked for when the worker ends, and a long one looks at it and returns early.
class Worker {
 public:
  using Job = std::function<void(const std::stop_token&)>;

  explicit Worker(int threads = 1) : threads_(threads) {}
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  /// Asks the jobs under way to stop, and waits for them to return.
  ~Worker() {
    for (std::jthread& thread : threads_) thread.request_stop();
  }

  void post(Job job);
  /// A job too short to need the stop.
  void post(std::function<void()> job) {
    post([job = std::move(job)](const std::stop_token&) { job(); });
  }

 private:
  void run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<Job> jobs_;
  std::vector<std::jthread> threads_;  // Last: they are joined before the rest goes.
};

/// A value made once, by the thread that asks first. A worker asks ahead of time; the game, should it need the value
/// sooner, makes it itself and so never waits behind the worker's other jobs.
template <class T>
class Lazy {
 public:
  explicit Lazy(std::function<T()> make) : make_(std::move(make)) {}

  T& get() {
    std::call_once(made_, [this] {
      value_ = make_();
      ready_ = true;
    });
    return value_;
  }
  /// Null until the value is made; never makes it.
  const T* ifMade() const { return ready_ ? &value_ : nullptr; }
  T* ifMade() { return ready_ ? &value_ : nullptr; }

 private:
  std::function<T()> make_;
  std::once_flag made_;
  std::atomic<bool> ready_ = false;
  T value_{};
};

}  // namespace tessaly
