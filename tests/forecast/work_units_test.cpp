/*
 * Tests hardware_threads against the thread's processor affinity, and run_in_units. run_in_units
 * runs one job per list index, keeps each unit's jobs on one worker thread in index order, and
 * calls the report for each index in list order on the calling thread. The report's RunStop ends
 * the run. The tests check ordering, stopping, exception passing and failed thread starts. Job
 * records and atomic counters are written by worker threads and read by reports or by the test
 * after the run returns.
 */
#include "forecast/work_units.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "tests/forecast/thread_latch.h"

using forecast_test::Latch;
using wexal::hardware_threads;
using wexal::run_in_units;

namespace
{

// Unit numbers that are not in order and not contiguous: 0 0 0 7 7 3 3 3 ...
std::vector<unsigned> mixed_units(std::size_t count)
{
    // Each name covers three indices. After every 15 indices the names repeat shifted by 20 (i =
    // 15 gives unit 20), so no two blocks share a unit.
    const unsigned names[] = {0, 7, 3, 12, 5};
    std::vector<unsigned> unitOf;
    for (std::size_t i = 0; i < count; ++i)
        unitOf.push_back(names[(i / 3) % 5] + 20 * static_cast<unsigned>(i / 15));
    return unitOf;
}

// What each job saw, written by the job's own thread.
struct JobRecord {
    // The worker the job ran on, checked against other jobs of its unit.
    std::thread::id thread;
    // Taken from a shared atomic counter, so tickets give the order in which jobs started.
    unsigned startTicket = 0;
    // Atomic because the report, on another thread, reads it to see that the job has finished.
    std::atomic<bool> done{false};
};

// The calling thread's affinity, given back when the guard ends, so that a
// test that narrows it leaves the later tests their processors.
class AffinityGuard
{
  public:
    // Only a successful read is restored, since otherwise saved holds nothing valid.
    AffinityGuard() { held = sched_getaffinity(0, sizeof saved, &saved) == 0; }
    ~AffinityGuard()
    {
        if (held) {
            EXPECT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
        }
    }
    AffinityGuard(const AffinityGuard&) = delete;
    AffinityGuard& operator=(const AffinityGuard&) = delete;

    bool held = false;
    cpu_set_t saved;
};

} // namespace

TEST(HardwareThreads, CountsTheProcessorsTheThreadMayRunOnAsNprocDoes)
{
    cpu_set_t set;
    // A machine of more processors than a cpu_set_t holds refuses this set.
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        GTEST_SKIP() << "the affinity does not fit a cpu_set_t";
    EXPECT_EQ(hardware_threads(), static_cast<unsigned>(CPU_COUNT(&set)));
}

TEST(HardwareThreads, ANarrowedAffinityNarrowsTheCount)
{
    const AffinityGuard guard;
    if (!guard.held)
        GTEST_SKIP() << "the affinity does not fit a cpu_set_t";
    // The first processors the thread may use, which need not be 0 and 1.
    std::vector<int> allowed;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &guard.saved))
            allowed.push_back(cpu);
    ASSERT_FALSE(allowed.empty());
    // Narrows to the first one, then the first two, allowed processors. A machine allowing only
    // one skips the second step.
    for (std::size_t n = 1; n <= 2 && n <= allowed.size(); ++n) {
        cpu_set_t narrow;
        CPU_ZERO(&narrow);
        for (std::size_t i = 0; i < n; ++i)
            CPU_SET(allowed[i], &narrow);
        ASSERT_EQ(sched_setaffinity(0, sizeof narrow, &narrow), 0);
        EXPECT_EQ(hardware_threads(), n);
    }
}

TEST(RunInUnits, OnOneThreadJobsAndReportsAlternateOnTheCallingThread)
{
    // Zero and one thread both run everything on the caller, so each job is followed directly by
    // its report.
    for (unsigned threads : {0u, 1u}) {
        std::vector<std::string> events;
        const std::thread::id caller = std::this_thread::get_id();
        bool elsewhere = false;
        run_in_units(
            mixed_units(7), threads,
            [&](std::size_t i) {
                elsewhere |= std::this_thread::get_id() != caller;
                events.push_back("job " + std::to_string(i));
            },
            [&](std::size_t i, wexal::RunStop&) { events.push_back("finished " + std::to_string(i)); });
        std::vector<std::string> expected;
        for (int i = 0; i < 7; ++i) {
            expected.push_back("job " + std::to_string(i));
            expected.push_back("finished " + std::to_string(i));
        }
        EXPECT_EQ(events, expected) << threads << " threads";
        EXPECT_FALSE(elsewhere);
    }
}

TEST(RunInUnits, OnSeveralThreadsAUnitStaysOnOneThreadInOrderAndReportsComeInOrderAfterTheirJobs)
{
    const std::size_t count = 60;
    const std::vector<unsigned> unitOf = mixed_units(count);
    std::vector<JobRecord> records(count);
    std::atomic<unsigned> tickets{0};
    std::vector<std::size_t> reported;
    bool reportBeforeItsJob = false;
    const std::thread::id caller = std::this_thread::get_id();
    bool reportedElsewhere = false;
    // 60 jobs in 20 units on 4 threads. Reports must run in index order on the caller, each after
    // its job.
    run_in_units(
        unitOf, 4,
        [&](std::size_t i) {
            records[i].thread = std::this_thread::get_id();
            records[i].startTicket = tickets++;
            records[i].done = true;
        },
        [&](std::size_t i, wexal::RunStop&) {
            reportBeforeItsJob |= !records[i].done;
            reportedElsewhere |= std::this_thread::get_id() != caller;
            reported.push_back(i);
        });

    std::vector<std::size_t> expected(count);
    for (std::size_t i = 0; i < count; ++i)
        expected[i] = i;
    EXPECT_EQ(reported, expected);
    EXPECT_FALSE(reportBeforeItsJob);
    EXPECT_FALSE(reportedElsewhere);
    for (std::size_t i = 0; i < count; ++i) {
        // On several threads no job runs on the calling thread.
        EXPECT_NE(records[i].thread, caller) << i;
        for (std::size_t j = i + 1; j < count; ++j)
            if (unitOf[i] == unitOf[j]) {
                EXPECT_EQ(records[i].thread, records[j].thread) << i << " " << j;
                // Jobs of one unit run on one thread in list order.
                EXPECT_LT(records[i].startTicket, records[j].startTicket) << i << " " << j;
            }
    }
}

TEST(RunInUnits, UnitsRunAtTheSameTime)
{
    // The first unit's job waits for the second unit's: one thread alone
    // could never finish.
    Latch secondStarted;
    bool waited = false;
    // Job 0 blocks until job 1 opens the latch, which needs the two units to run on different
    // threads.
    run_in_units(
        {0, 1}, 2,
        [&](std::size_t i) {
            if (i == 0)
                waited = secondStarted.wait();
            else
                secondStarted.open();
        },
        [](std::size_t, wexal::RunStop&) {});
    EXPECT_TRUE(waited);
}

TEST(RunInUnits, AfterAStopNoJobStartsAndTheRunningOnesFinish)
{
    const std::size_t count = 200;
    const unsigned threads = 4;
    const std::size_t stopAt = 5;
    // Units of three, so that a stop seen only between units would show.
    std::vector<unsigned> unitOf(count);
    for (std::size_t i = 0; i < count; ++i)
        unitOf[i] = static_cast<unsigned>(i <= stopAt ? i : stopAt + 1 + (i - stopAt - 1) / 3);
    Latch stopped, allHeld;
    std::atomic<unsigned> started{0}, finished{0}, held{0}, startedAfterStop{0};
    std::vector<std::size_t> reported;
    run_in_units(
        unitOf, threads,
        [&](std::size_t i) {
            ++started;
            startedAfterStop += stopped.isOpen();
            // The jobs after the stop's place hold their workers, so that
            // every worker is inside a job when the stop comes.
            if (i > stopAt && !stopped.isOpen()) {
                // The fourth held job shows that every worker is blocked, so the report may stop
                // the run.
                if (++held == threads)
                    allHeld.open();
                stopped.wait();
            }
            ++finished;
        },
        [&](std::size_t i, wexal::RunStop& run) {
            reported.push_back(i);
            // Reports 0 to 4 pass. Report 5 waits until all workers are held, stops the run, and
            // only then releases them.
            if (i < stopAt)
                return;
            ASSERT_TRUE(allHeld.wait());
            run.stop();
            stopped.open();
        });
    // No report follows the stop, although the held jobs finish.
    EXPECT_EQ(reported, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(startedAfterStop.load(), 0u);
    // The reported ones and one held job per worker, each run to its end;
    // without a stop all 200 would run.
    EXPECT_EQ(started.load(), stopAt + 1 + threads);
    EXPECT_EQ(finished.load(), started.load());
}

TEST(RunInUnits, AJobsExceptionReachesTheCallerAtItsPlaceOnTheCallingThread)
{
    for (unsigned threads : {1u, 4u}) {
        std::vector<unsigned> unitOf(40);
        for (std::size_t i = 0; i < unitOf.size(); ++i)
            unitOf[i] = static_cast<unsigned>(i % 8);
        std::vector<std::size_t> reported;
        try {
            run_in_units(
                unitOf, threads,
                [&](std::size_t i) {
                    // Two jobs throw; the first in list order is the one
                    // the caller gets, whichever thread threw first.
                    if (i == 13 || i == 9)
                        throw std::runtime_error("job " + std::to_string(i));
                },
                [&](std::size_t i, wexal::RunStop&) { reported.push_back(i); });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "job 9") << threads;
        }
        std::vector<std::size_t> expected(9);
        for (std::size_t i = 0; i < 9; ++i)
            expected[i] = i;
        // Only the indices before the first failing job are reported.
        EXPECT_EQ(reported, expected) << threads;
    }
}

TEST(RunInUnits, AnExceptionFromTheReportEndsTheRunAfterTheWorkers)
{
    std::vector<unsigned> unitOf(30);
    for (std::size_t i = 0; i < unitOf.size(); ++i)
        unitOf[i] = static_cast<unsigned>(i);
    std::atomic<unsigned> started{0}, finished{0};
    EXPECT_THROW(run_in_units(
                     unitOf, 4,
                     [&](std::size_t) {
                         ++started;
                         // Yielding between the two counts widens the window in which a job is
                         // still running.
                         std::this_thread::yield();
                         ++finished;
                     },
                     [&](std::size_t i, wexal::RunStop&) {
                         if (i == 3)
                             throw std::logic_error("report");
                     }),
                 std::logic_error);
    // No job is still running once the exception has left.
    EXPECT_EQ(started.load(), finished.load());
}

TEST(RunInUnits, AWorkerThatCannotStartLeavesTheWorkToThoseStarted)
{
    // The n-th start fails; the ones before it have started and must do the
    // work and be joined, whatever the failure.
    struct Case {
        const char* label;
        int failingStart;
        std::function<void()> fail;
    } const cases[] = {
        {"no memory for the second", 2, [] { throw std::bad_alloc(); }},
        {"no thread for the second", 2,
         [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); }},
        {"something else for the third", 3, [] { throw std::runtime_error("start"); }},
        {"no memory for the first", 1, [] { throw std::bad_alloc(); }},
    };
    for (const Case& c : cases) {
        const std::size_t count = 40;
        std::vector<unsigned> unitOf(count);
        for (std::size_t i = 0; i < count; ++i)
            unitOf[i] = static_cast<unsigned>(i % 10);
        int starts = 0;
        // Counts start attempts, and makes the attempt numbered failingStart throw instead of
        // starting a thread.
        const wexal::StartThread start = [&](std::function<void()> body) {
            if (++starts == c.failingStart)
                c.fail();
            return std::thread(std::move(body));
        };
        std::vector<std::thread::id> ranOn(count);
        std::vector<std::size_t> reported;
        run_in_units(
            unitOf, 4, [&](std::size_t i) { ranOn[i] = std::this_thread::get_id(); },
            [&](std::size_t i, wexal::RunStop&) { reported.push_back(i); }, start);

        std::vector<std::size_t> expected(count);
        for (std::size_t i = 0; i < count; ++i)
            expected[i] = i;
        EXPECT_EQ(reported, expected) << c.label;
        // No further start is attempted after the failing one.
        EXPECT_EQ(starts, c.failingStart) << c.label;
        std::set<std::thread::id> threads(ranOn.begin(), ranOn.end());
        const bool onCaller = threads.count(std::this_thread::get_id()) > 0;
        // If no worker starts, every job runs on the caller. Otherwise jobs run only on the
        // workers that did start.
        if (c.failingStart == 1) {
            EXPECT_EQ(threads.size(), 1u) << c.label;
            EXPECT_TRUE(onCaller) << c.label;
        } else {
            EXPECT_LE(threads.size(), static_cast<std::size_t>(c.failingStart - 1)) << c.label;
            EXPECT_FALSE(onCaller) << c.label;
        }
    }
}
