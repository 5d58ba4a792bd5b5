/*
 * Checks how a Worker schedules its jobs and what its destruction does to one under way and one
 * still waiting, using promises to tell the threads apart.
 */
#include "platform/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace tessaly {
namespace {

TEST(Worker, JobsOfAWorkerWithSeveralThreadsRunSideBySideAndThoseOfOneInOrder) {
  // The first job waits for the second, which on a single thread cannot begin before the first has ended.
  for (const int threads : {1, 2}) {
    // Declared before the worker so that they outlive it: its jobs refer to them.
    std::promise<void> second;
    std::promise<bool> firstSawSecond;
    Worker worker(threads);
    // On one thread the wait runs out after 300 ms and gives false; on two, the second job ends it
    // early.
    worker.post([&, done = second.get_future().share()] {
      firstSawSecond.set_value(done.wait_for(std::chrono::milliseconds(300)) == std::future_status::ready);
    });
    worker.post([&] { second.set_value(); });
    EXPECT_EQ(firstSawSecond.get_future().get(), threads > 1) << threads;
  }
}

TEST(Worker, EndingAWorkerStopsTheJobUnderWayAndDropsThoseNotBegun) {
  std::promise<void> begun;
  std::atomic<bool> stopped = false;
  std::atomic<bool> laterRan = false;
  {
    Worker worker;
    worker.post([&](const std::stop_token& stop) {
      begun.set_value();
      while (!stop.stop_requested()) std::this_thread::yield();
      stopped = true;
    });
    worker.post([&] { laterRan = true; });
    // Without this wait the worker could end before the first job had begun, and stopped would
    // stay false.
    begun.get_future().wait();
  }
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(laterRan);
}

}  // namespace
}  // namespace tessaly
