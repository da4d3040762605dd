#pragma once

#include <atomic>
#include <chrono>
#include <functional>

// Runs independent jobs on every core; how far a search is, and how it is stopped.
namespace analysis {

// progress(done share 0..1) returns false to stop. It may be called from any thread of a search,
// but never from two at once; every long loop calls it (or a job's stop()) often enough that a
// stop takes effect within a fraction of a second.
using Progress = std::function<bool(double share)>;

// The part [from, to] of a progress: a share s of the part is reported as from + s * (to - from).
Progress partOf(const Progress &progress, double from, double to);

// A progress that remembers that it said stop, so that the caller of a search can tell a stopped
// search from one that ended with nothing.
class WatchedProgress {
public:
    explicit WatchedProgress(Progress progress)
        : m_progress(std::move(progress))
    {
    }
    // As the progress it watches; false from its first stop on.
    bool operator()(double share)
    {
        if (!m_stopped && m_progress && !m_progress(share))
            m_stopped = true;
        return !m_stopped;
    }
    Progress part(double from, double to)
    {
        return partOf([this](double share) { return (*this)(share); }, from, to);
    }
    bool stopped() const { return m_stopped; }

private:
    Progress m_progress;
    std::atomic<bool> m_stopped{false};
};

// Why a run ended before its end: the user stopped it, or its time ran out. Safe from any thread.
class Stopping {
public:
    enum class Reason { None, User, Time };
    using Clock = std::chrono::steady_clock;

    // From now; seconds <= 0: no limit.
    void setTimeLimit(double seconds);
    // A run begun at start that must end at deadline.
    void setDeadline(Clock::time_point start, Clock::time_point deadline);
    void stopByUser();
    // Whether the run must end now; the first reason stays.
    bool due();
    Reason reason() const { return Reason(m_reason.load()); }
    // The share of the time limit used, 0 without one.
    double timeShare() const;

private:
    std::atomic<int> m_reason{int(Reason::None)};
    std::atomic<Clock::rep> m_start{0}, m_deadline{0}; // 0: no limit
};

// At most this many threads for the jobs (0: one per core), for measuring on fewer cores.
void limitThreads(int threads);
int threadCount();

// Runs count jobs, the calling thread among the workers, and returns when every worker has ended.
// A job checks stop() in its loops: true once progress said stop, and from then on. Returns false
// when stopped.
bool runJobs(int count, const std::function<void(int job, const std::function<bool()> &stop)> &job,
             const Progress &progress);

} // namespace analysis
