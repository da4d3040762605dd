#include "analysis/Parallel.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace analysis {

namespace {
std::atomic<int> threadLimit{0};
}

Progress partOf(const Progress &progress, double from, double to)
{
    if (!progress)
        return {};
    return [progress, from, to](double share) { return progress(from + (to - from) * std::clamp(share, 0.0, 1.0)); };
}

void Stopping::setTimeLimit(double seconds)
{
    const Clock::time_point now = Clock::now();
    if (seconds > 0)
        setDeadline(now, now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
    else
        m_start = now.time_since_epoch().count(), m_deadline = 0;
}

void Stopping::setDeadline(Clock::time_point start, Clock::time_point deadline)
{
    m_start = start.time_since_epoch().count();
    m_deadline = deadline.time_since_epoch().count();
}

void Stopping::stopByUser()
{
    int none = int(Reason::None);
    m_reason.compare_exchange_strong(none, int(Reason::User));
}

bool Stopping::due()
{
    if (m_reason.load() != int(Reason::None))
        return true;
    const Clock::rep deadline = m_deadline.load();
    if (deadline != 0 && Clock::now().time_since_epoch().count() >= deadline) {
        int none = int(Reason::None);
        m_reason.compare_exchange_strong(none, int(Reason::Time));
        return true;
    }
    return false;
}

double Stopping::timeShare() const
{
    const Clock::rep deadline = m_deadline.load(), start = m_start.load();
    if (deadline == 0 || deadline <= start)
        return 0;
    const double share = double(Clock::now().time_since_epoch().count() - start) / double(deadline - start);
    return std::clamp(share, 0.0, 1.0);
}

void limitThreads(int threads)
{
    threadLimit = std::max(0, threads);
}

int threadCount()
{
    const int cores = std::max(1, int(std::thread::hardware_concurrency()));
    return threadLimit > 0 ? std::min(cores, threadLimit.load()) : cores;
}

bool runJobs(int count, const std::function<void(int job, const std::function<bool()> &stop)> &job,
             const Progress &progress)
{
    std::atomic<int> next{0}, done{0};
    std::atomic<bool> stopped{false};
    std::mutex reporting;
    auto nextReport = Stopping::Clock::now();
    // Asks progress at most every few milliseconds, from whichever worker comes by first.
    const std::function<bool()> stop = [&] {
        if (stopped.load(std::memory_order_relaxed))
            return true;
        if (!progress)
            return false;
        const std::unique_lock lock(reporting, std::try_to_lock);
        if (!lock.owns_lock())
            return false;
        const auto now = Stopping::Clock::now();
        if (now < nextReport)
            return false;
        nextReport = now + std::chrono::milliseconds(5);
        if (!progress(double(done.load()) / count))
            stopped = true;
        return stopped.load();
    };
    const auto worker = [&] {
        for (int j = next++; j < count && !stop(); j = next++) {
            job(j, stop);
            ++done;
        }
    };
    const int threads = std::max(1, std::min(count, threadCount()));
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread &t : pool)
        t.join();
    if (progress && !stopped && !progress(1.0))
        stopped = true;
    return !stopped;
}

} // namespace analysis
