#pragma once
// Tasks the behaviour-tree tests build trees from. Tasks record their hooks into the tree's owner
// when it is a Recorder*.
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bt/Action.h"
#include "engine/bt/Sequence.h"
#include "engine/bt/TaskRegistry.h"

namespace bt_test {

using engine::bt::TaskStatus;

struct Recorder {
    std::vector<std::string> lines;
    void Add(const std::string& task, const char* hook) { lines.push_back(task + "." + hook); }
};

inline void Record(engine::bt::Task& task, Recorder* const* recorder, const char* hook) {
    if (recorder != nullptr) (*recorder)->Add(task.Name(), hook);
}

// Plays a script of statuses: "RRS" answers Running, Running, Success over one run; runs are
// separated by '|' ("S|F": the first run succeeds, the second fails); the last run repeats.
class ScriptedTask : public engine::bt::Action {
public:
    std::string script = "S";

protected:
    void OnAwake() override { Record(*this, TryGetOwner<Recorder*>(), "awake"); }
    void OnStart() override {
        Record(*this, TryGetOwner<Recorder*>(), "start");
        std::vector<std::string> runs;
        std::string::size_type begin = 0;
        for (;;) {
            const auto bar = script.find('|', begin);
            runs.push_back(script.substr(begin, bar - begin));
            if (bar == std::string::npos) break;
            begin = bar + 1;
        }
        current_ = runs[std::min(run_, runs.size() - 1)];
        ++run_;
        step_ = 0;
    }
    TaskStatus OnUpdate() override {
        Record(*this, TryGetOwner<Recorder*>(), "update");
        const char c = current_.empty() ? 'S' : current_[std::min(step_, current_.size() - 1)];
        ++step_;
        return c == 'R' ? TaskStatus::Running : c == 'F' ? TaskStatus::Failure : TaskStatus::Success;
    }
    void OnEnd() override { Record(*this, TryGetOwner<Recorder*>(), "end"); }

private:
    std::string current_;
    std::size_t run_ = 0;
    std::size_t step_ = 0;
};

class RecordingSequence : public engine::bt::Sequence {
protected:
    void OnAwake() override { Record(*this, TryGetOwner<Recorder*>(), "awake"); }
    void OnStart() override {
        Sequence::OnStart();
        Record(*this, TryGetOwner<Recorder*>(), "start");
    }
    void OnEnd() override { Record(*this, TryGetOwner<Recorder*>(), "end"); }
};

inline void RegisterTestTasks(engine::bt::TaskRegistry& registry) {
    registry.Register<ScriptedTask>("Script").Field("script", &ScriptedTask::script);
    registry.Register<RecordingSequence>("RecSequence");
}

}  // namespace bt_test
