#pragma once

#include "engine/io/IWorker.h"

#include <future>

namespace underbunk {

/// Gives each job a thread. Its destructor waits for the last.
class ThreadWorker final : public IWorker {
public:
    void Start(std::function<void()> job) override { _job = std::async(std::launch::async, std::move(job)); }

    bool IsBusy() const override {
        return _job.valid() && _job.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }

    void Finish() override {
        if (_job.valid()) _job.get();
    }

private:
    std::future<void> _job;
};

} // namespace underbunk
