#pragma once
// An ordered list of asynchronous start-up steps, run strictly one after the other. With debug on,
// each step logs "[BootFlow] 开始执行：" before and "[BootFlow] 完成执行：" after, followed by its name.
#include <functional>
#include <string>
#include <vector>

#include "engine/task/Task.h"

namespace GameBoot {

// The step that failed, kept for the whole run so the runner can end the process with a failure.
struct BootOutcome {
    std::string failedStep;
    std::string runningStep;  // the step under way: names a failure that escapes the step itself
};

class BootFlow {
public:
    using Step = std::function<engine::Task<void>()>;

    BootFlow& Add(std::string name, Step nextStep);
    // Runs every step; after the last one calls `onBootDone` (may be null). A step that throws ends the
    // run: the error is logged with the step's name, recorded in the application's BootOutcome and
    // reaches the caller.
    engine::Task<void> Run(std::function<void()> onBootDone, bool needDebug);

    const std::vector<std::string>& CompletedSteps() const { return completed_; }
    const std::string& FailedStep() const { return failed_; }

private:
    std::vector<std::pair<std::string, Step>> steps_;
    std::vector<std::string> completed_;
    std::string failed_;
};

}  // namespace GameBoot
