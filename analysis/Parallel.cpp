#include "analysis/Parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace analysis {

namespace {
std::atomic<int> threadLimit{0};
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
    std::atomic<bool> cancelled{false};
    const std::function<bool()> stop = [&cancelled] { return cancelled.load(std::memory_order_relaxed); };
    const auto worker = [&] {
        for (int j = next++; j < count && !cancelled; j = next++) {
            job(j, stop);
            ++done;
        }
    };
    const int threads = std::max(1, std::min(count, threadCount()));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    while (done < count && !cancelled) {
        if (progress && !progress(double(done) / count))
            cancelled = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (std::thread &t : pool)
        t.join();
    if (progress && !cancelled)
        progress(1.0);
    return !cancelled;
}

} // namespace analysis
