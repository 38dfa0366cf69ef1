#pragma once

#include <functional>

namespace underbunk {

/// Does one job at a time beside the frames: `Engine::Find<IWorker>()`. Only a run in real time on a platform
/// with threads has one. A job must not reach into the Engine.
class IWorker {
public:
    virtual ~IWorker() = default;

    /// The job before must have been finished.
    virtual void Start(std::function<void()> job) = 0;
    /// True from Start until the job has run to its end.
    virtual bool IsBusy() const = 0;
    /// Waits for the job, if there is one, and throws what it threw.
    virtual void Finish() = 0;
};

} // namespace underbunk
