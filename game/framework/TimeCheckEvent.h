#pragma once
// An event of the reset clock: listeners add themselves under a key (usually `this`) and
// remove themselves with the same key. Listeners are called in the order they were added.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

class TimeCheckEvent {
public:
    using Listener = std::function<void()>;

    void Add(const void* key, Listener listener) { listeners_.emplace_back(key, std::move(listener)); }
    // Removes the latest listener added under `key`; an unknown key changes nothing.
    void Remove(const void* key) {
        auto it = std::find_if(listeners_.rbegin(), listeners_.rend(), [key](const auto& l) { return l.first == key; });
        if (it != listeners_.rend()) listeners_.erase(std::next(it).base());
    }
    bool Empty() const { return listeners_.empty(); }

    void Invoke() const {
        // A listener may add or remove listeners while it runs; this call sees the list it started with.
        auto listeners = listeners_;
        for (auto& [key, listener] : listeners) listener();
    }

private:
    std::vector<std::pair<const void*, Listener>> listeners_;
};
