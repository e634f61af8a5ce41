/*
 * Runs posted jobs on a fixed set of threads. try_post appends to a bounded queue and wakes one
 * thread, and loop takes jobs from the front, so they start in posting order. One mutex guards the
 * queue and the stopping flag.
 */
#include "backend/worker_pool.h"

#include <algorithm>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace nubio::backend {

WorkerPool::WorkerPool(std::size_t threads, std::size_t queue_limit, int nice) : queue_limit_(queue_limit) {
    // Asking for 0 threads still starts 1, so accepted jobs have a thread to run them.
    for (std::size_t i = 0; i < std::max<std::size_t>(1, threads); ++i) {
        threads_.emplace_back([this, nice] { loop(nice); });
    }
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_) {
        t.join();
    }
}

bool WorkerPool::try_post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || queue_.size() >= queue_limit_) {
            return false;
        }
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

std::size_t WorkerPool::queued() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void WorkerPool::loop(int nice) {
    if (nice > 0) {
        // On Linux a nice value belongs to the thread; failing to set it only costs the preference.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), nice);
    }
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                return;
            }
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs with the mutex released, so other threads can post and take meanwhile. A job must
        // not throw: an exception leaving a thread ends the process.
        job();
    }
}

} // namespace nubio::backend
