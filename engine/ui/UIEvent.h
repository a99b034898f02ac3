#pragma once
// A list of listeners invoked in the order they were added. A listener removed while the event is
// being invoked is not called afterwards; one added meanwhile waits for the next invocation.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        auto snapshot = listeners_;
        for (auto& entry : snapshot) {
            bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                              [&](const Entry& e) { return e.id == entry.id; });
            if (stillListening) entry.fn(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
