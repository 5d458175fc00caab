#include "forecast/work_units.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace wexal
{

namespace
{

// The processors the calling thread may run on, as nproc counts them; 0
// when the system does not say. The set grows until it holds every
// processor the kernel knows of.
unsigned allowed_processors()
{
    for (int processors = CPU_SETSIZE; processors <= (1 << 22); processors *= 2) {
        cpu_set_t* set = CPU_ALLOC(processors);
        if (!set)
            return 0;
        const std::size_t size = CPU_ALLOC_SIZE(processors);
        CPU_ZERO_S(size, set);
        const int result = sched_getaffinity(0, size, set);
        const int error = errno;
        const int count = result == 0 ? CPU_COUNT_S(size, set) : 0;
        CPU_FREE(set);
        if (result == 0)
            return static_cast<unsigned>(count);
        if (error != EINVAL)
            return 0;
    }
    return 0;
}

} // namespace

unsigned hardware_threads()
{
    const unsigned allowed = allowed_processors();
    return std::max(1u, allowed > 0 ? allowed : std::thread::hardware_concurrency());
}

std::thread start_thread(std::function<void()> body) { return std::thread(std::move(body)); }

namespace
{

// The indexes of each unit, ascending, the units in the order of their first
// index.
std::vector<std::vector<std::size_t>> units_of(const std::vector<unsigned>& unitOf)
{
    std::vector<std::vector<std::size_t>> units;
    std::map<unsigned, std::size_t> position;
    for (std::size_t i = 0; i < unitOf.size(); ++i) {
        const auto found = position.emplace(unitOf[i], units.size());
        if (found.second)
            units.emplace_back();
        units[found.first->second].push_back(i);
    }
    return units;
}

void run_here(std::size_t count, const std::function<void(std::size_t)>& job,
              const std::function<void(std::size_t, RunStop&)>& finished)
{
    RunStop stop;
    for (std::size_t i = 0; i < count && !stop.requested(); ++i) {
        job(i);
        finished(i, stop);
    }
}

// What the workers and the calling thread share. The flags of the jobs are
// guarded by the mutex; a worker wakes the calling thread only for the job
// it waits for, since most jobs end while it is busy with earlier ones.
class Run
{
  public:
    Run(std::vector<std::vector<std::size_t>> units, std::size_t count,
        const std::function<void(std::size_t)>& job)
        : units(std::move(units)), job(job), done(count, 0), failures(count)
    {
    }

    void work()
    {
        for (;;) {
            const std::size_t u = nextUnit.fetch_add(1);
            if (u >= units.size())
                return;
            for (std::size_t i : units[u]) {
                if (stop.requested())
                    return;
                std::exception_ptr failure;
                try {
                    job(i);
                } catch (...) {
                    failure = std::current_exception();
                }
                bool awaited = false;
                {
                    const std::lock_guard<std::mutex> lock(mutex);
                    done[i] = 1;
                    failures[i] = failure;
                    awaited = i == awaitedJob;
                }
                if (awaited)
                    ready.notify_one();
                // The unit's parts may be left half changed; the caller
                // ends the run when it comes to this job.
                if (failure)
                    break;
            }
        }
    }

    // Waits until job i has run; its exception, if any.
    std::exception_ptr wait(std::size_t i)
    {
        std::unique_lock<std::mutex> lock(mutex);
        awaitedJob = i;
        ready.wait(lock, [&] { return done[i] != 0; });
        return failures[i];
    }

    RunStop stop;

  private:
    const std::vector<std::vector<std::size_t>> units;
    const std::function<void(std::size_t)>& job;
    std::atomic<std::size_t> nextUnit{0};
    std::mutex mutex;
    std::condition_variable ready;
    std::vector<char> done;
    std::vector<std::exception_ptr> failures;
    std::size_t awaitedJob = 0;
};

// The started workers. Leaving run_in_units by any way stops the run and
// joins them: a joinable thread left behind would end the process.
class Workers
{
  public:
    explicit Workers(RunStop& stop) : stop(stop) {}
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers()
    {
        stop.stop();
        for (std::thread& t : threads)
            if (t.joinable())
                t.join();
    }

    std::vector<std::thread> threads;

  private:
    RunStop& stop;
};

} // namespace

void run_in_units(const std::vector<unsigned>& unitOf, unsigned threads,
                  const std::function<void(std::size_t)>& job,
                  const std::function<void(std::size_t, RunStop&)>& finished, const StartThread& start)
{
    const std::size_t count = unitOf.size();
    std::vector<std::vector<std::size_t>> units = units_of(unitOf);
    if (threads < 2 || units.size() < 2) {
        run_here(count, job, finished);
        return;
    }

    const std::size_t wanted = std::min<std::size_t>(threads, units.size());
    Run run(std::move(units), count, job);
    Workers workers(run.stop);
    // Before any worker starts: keeping a started one must not allocate.
    workers.threads.reserve(wanted);
    for (std::size_t w = 0; w < wanted; ++w) {
        try {
            workers.threads.push_back(start([&run] { run.work(); }));
        } catch (...) {
            // No more threads or no memory for one: the ones started do the
            // work.
            break;
        }
    }
    if (workers.threads.empty()) {
        run_here(count, job, finished);
        return;
    }

    std::exception_ptr failure;
    for (std::size_t i = 0; i < count; ++i) {
        failure = run.wait(i);
        if (failure)
            break;
        try {
            finished(i, run.stop);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure || run.stop.requested())
            break;
    }
    // The guard joins the workers on the way out, before the caller hears
    // of a failure.
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace wexal
