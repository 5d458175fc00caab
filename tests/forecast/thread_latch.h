#pragma once
// A one-way gate between threads for tests that need one job to wait for
// another. A wait gives up after a long bound, so that a fault shows as a
// failed expectation instead of a test that never ends.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace forecast_test
{

class Latch
{
  public:
    void open()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            opened = true;
        }
        changed.notify_all();
    }
    // Whether the latch was opened before the bound ran out.
    bool wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(60), [this] { return opened; });
    }
    bool isOpen()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return opened;
    }

  private:
    std::mutex mutex;
    std::condition_variable changed;
    bool opened = false;
};

} // namespace forecast_test
