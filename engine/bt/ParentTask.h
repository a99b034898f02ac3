#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/bt/Task.h"

namespace engine::bt {

// Owns child tasks; the base of composites and decorators.
class ParentTask : public Task {
public:
    std::span<const std::unique_ptr<Task>> Children() const final { return children_; }
    virtual std::size_t MaxChildren() const = 0;

    // Throws std::logic_error when the parent is full or running: a running tree keeps its shape.
    Task& AddChild(std::unique_ptr<Task> child);
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(AddChild(std::make_unique<T>(std::forward<Args>(args)...)));
    }

protected:
    void OnAbortChildren() override;
    Task& ChildAt(std::size_t index) const { return *children_[index]; }
    std::size_t ChildCount() const { return children_.size(); }

private:
    std::vector<std::unique_ptr<Task>> children_;
};

}  // namespace engine::bt
