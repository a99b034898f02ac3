#pragma once
// A change notification of the wallet: listeners add themselves under a key (usually `this`) and
// remove themselves with the same key. Listeners are called in the order they were added.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class CurrencyAction {
public:
    using Listener = std::function<void(Args...)>;

    void Add(const void* key, Listener listener) { listeners_.emplace_back(key, std::move(listener)); }
    // Removes the latest listener added under `key`; an unknown key changes nothing.
    void Remove(const void* key) {
        auto it = std::find_if(listeners_.rbegin(), listeners_.rend(), [key](const auto& l) { return l.first == key; });
        if (it != listeners_.rend()) listeners_.erase(std::next(it).base());
    }
    bool Empty() const { return listeners_.empty(); }

    void Invoke(Args... args) const {
        // A listener may add or remove listeners while it runs; this call sees the list it started with.
        auto listeners = listeners_;
        for (auto& [key, listener] : listeners) listener(args...);
    }

private:
    std::vector<std::pair<const void*, Listener>> listeners_;
};
