// Jobs run on worker threads, their results taken back in the order the jobs were
// given: a recording encodes frames side by side and writes them one after another.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "player/record/usable_cores.h"

template <typename Result>
class OrderedWork {
 public:
  // A job is given the number of the worker that runs it (0 to workers() - 1), for
  // whatever each worker keeps of its own.
  using Job = std::function<Result(unsigned worker)>;

  // waiting: how many results may wait to be taken, those under way included (by
  // default twice the workers).
  explicit OrderedWork(unsigned workers = UsableCores(), size_t waiting = 0)
      : waiting_(waiting ? waiting : kWaitingPerWorker * workers) {
    for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this, i] { Work(i); });
  }
  ~OrderedWork() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      closing_ = true;
      for (Slot& s : slots_) s.job = nullptr;
      changed_.notify_all();
    }
    for (std::thread& t : workers_) t.join();
  }
  OrderedWork(const OrderedWork&) = delete;
  OrderedWork& operator=(const OrderedWork&) = delete;

  unsigned workers() const { return unsigned(workers_.size()); }
  // True when as many jobs wait to be taken as may: take one before giving
  // another, so that memory stays bounded.
  bool Full() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return slots_.size() >= waiting_;
  }
  bool Empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return slots_.empty();
  }
  void Give(Job job) {
    std::lock_guard<std::mutex> lock(mutex_);
    slots_.push_back(Slot{std::move(job), std::nullopt, false});
    changed_.notify_all();
  }
  // The result of the oldest job not yet taken: waits for it, or, with wait false,
  // gives nothing when it is not done yet (or there is none).
  std::optional<Result> Take(bool wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wait) changed_.wait(lock, [this] { return slots_.empty() || slots_.front().result; });
    if (slots_.empty() || !slots_.front().result) return std::nullopt;
    std::optional<Result> result = std::move(slots_.front().result);
    slots_.pop_front();
    return result;
  }

 private:
  static constexpr size_t kWaitingPerWorker = 2;
  struct Slot {
    Job job;
    std::optional<Result> result;
    bool started;
  };
  void Work(unsigned worker) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      Slot* next = nullptr;
      changed_.wait(lock, [&] {
        if (closing_) return true;
        for (Slot& s : slots_)
          if (!s.started) return (next = &s) != nullptr;
        return false;
      });
      if (closing_) return;
      next->started = true;
      Job job = std::move(next->job);
      lock.unlock();
      Result result = job(worker);
      lock.lock();
      // Slots are taken only from the front, once their result is in, so this one
      // is still where it was.
      next->result = std::move(result);
      changed_.notify_all();
    }
  }

  const size_t waiting_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Slot> slots_;
  bool closing_ = false;
  std::vector<std::thread> workers_;
};
