#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace nubio::backend {

// A fixed number of threads taking jobs from a bounded queue. A full queue refuses new jobs at once, so
// a burst of one kind of request is answered "busy" instead of piling up without end.
class WorkerPool {
  public:
    // `nice` above 0 lowers the threads' scheduling priority (Linux per-thread nice value), so their work
    // yields the processor to other pools when the machine is busy.
    WorkerPool(std::size_t threads, std::size_t queue_limit, int nice = 0);
    // Drops the jobs still queued and waits for the running ones.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues a job; false when the queue is full or the pool is stopping.
    bool try_post(std::function<void()> job);
    // Jobs waiting for a thread.
    std::size_t queued() const;

  private:
    void loop(int nice);

    const std::size_t queue_limit_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace nubio::backend
