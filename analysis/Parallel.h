#pragma once

#include <functional>

// Runs count independent jobs on every core and reports progress from the calling thread.
namespace analysis {

// progress(done share 0..1) returns false to cancel: the jobs still running stop at their next
// check of stop(). Returns false when cancelled.
using Progress = std::function<bool(double share)>;

// At most this many threads for the jobs (0: one per core), for measuring on fewer cores.
void limitThreads(int threads);
int threadCount();

bool runJobs(int count, const std::function<void(int job, const std::function<bool()> &stop)> &job,
             const Progress &progress);

} // namespace analysis
