#pragma once
// Running the jobs of a list on several threads while the caller keeps the
// list's order. Jobs that share mutable parts form one unit: a unit's jobs
// run one after another on one thread, so those parts never see two threads
// at once. The caller hears of every job on its own thread, in list order,
// and can stop the run there.

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

namespace wexal
{

// The processors the calling thread may run on (its affinity, which taskset
// or a container's cpuset narrows), at least 1; the machine's hardware
// concurrency when the system cannot say.
unsigned hardware_threads();

// How the caller ends a run early: a worker that has seen the stop starts
// no further job.
class RunStop
{
  public:
    void stop() { stopped.store(true); }
    bool requested() const { return stopped.load(); }

  private:
    std::atomic<bool> stopped{false};
};

// How a run starts one worker running body. A test gives one that fails.
using StartThread = std::function<std::thread(std::function<void()> body)>;

// A plain std::thread.
std::thread start_thread(std::function<void()> body);

// Runs job(i) for every index i of unitOf (the unit of each job, any
// numbers). With threads below 2, or a single unit, everything runs on the
// calling thread, job(0), finished(0), job(1), finished(1), and so on.
// Otherwise up to `threads` workers take whole units in the order of their
// first job, and the calling thread waits for each job in index order and
// calls finished(i) after it.
//
// When finished has called stop(), a worker that sees it starts no further
// job (one that had already looked may start one more); the jobs running
// then end normally, and run_in_units returns once every worker has
// ended. An exception from a job reaches the caller at that job's place in
// the order, as it would on one thread, on the calling thread and after the
// workers have ended; so does one from finished. A job's exception never
// ends its worker's thread. A worker that cannot be started (no thread, no
// memory) leaves the work to those started before it, or to the calling
// thread when none was; every started worker has ended, whatever way the
// call is left.
void run_in_units(const std::vector<unsigned>& unitOf, unsigned threads,
                  const std::function<void(std::size_t)>& job,
                  const std::function<void(std::size_t, RunStop&)>& finished,
                  const StartThread& start = start_thread);

} // namespace wexal
