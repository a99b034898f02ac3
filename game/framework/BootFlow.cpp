/*
 * Awaits named steps in the order they were added and stops at the first exception. Progress is
 * kept in the flow itself and, when an Application exists, mirrored in its BootOutcome.
 */
#include "game/framework/BootFlow.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/log/Log.h"

namespace GameBoot {

BootFlow& BootFlow::Add(std::string name, Step nextStep) {
    steps_.emplace_back(std::move(name), std::move(nextStep));
    return *this;
}

engine::Task<void> BootFlow::Run(std::function<void()> onBootDone, bool needDebug) {
    for (auto& [name, step] : steps_) {
        if (needDebug) engine::Log::Info("[BootFlow] 开始执行：" + name);
        if (engine::Application::HasCurrent()) engine::Application::Current().GetOrAddService<BootOutcome>().runningStep = name;
        // Both handlers only store the exception, so the bookkeeping for a failure is written once
        // below, before the rethrow.
        std::exception_ptr error;
        try {
            co_await step();
        } catch (const std::exception& e) {
            error = std::current_exception();
            engine::Log::Error("[BootFlow] step " + name + " failed: " + e.what());
        } catch (...) {
            error = std::current_exception();
            engine::Log::Error("[BootFlow] step " + name + " failed");
        }
        if (error) {
            failed_ = name;
            if (engine::Application::HasCurrent())
                engine::Application::Current().GetOrAddService<BootOutcome>().failedStep = name;
            std::rethrow_exception(error);
        }
        // Only a step that finished gets here: if the third one throws, the list holds two names.
        completed_.push_back(name);
        if (needDebug) engine::Log::Info("[BootFlow] 完成执行：" + name);
    }
    if (engine::Application::HasCurrent()) engine::Application::Current().GetOrAddService<BootOutcome>().runningStep.clear();
    if (onBootDone) onBootDone();
}

}  // namespace GameBoot
