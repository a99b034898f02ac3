#pragma once
// The global, string-keyed event bus. An event is a name with zero, one or two typed arguments; the
// first listener of a name fixes its argument shape until the name's last listener is removed.
// Listeners are called at once, in registration order, on the raiser's stack; one that throws stops
// the raise and the error reaches the raiser.
//
// A listener is an action with an identity, so the same method can be removed again:
//   EventCenter::AddListener("RefreshCurrency", this, &CashCell::Refresh);
//   EventCenter::AddListener<int>("OnBuildComplete", this, &Lock::OnBuildComplete);
//   EventCenter::RemoveListener<int>("OnBuildComplete", this, &Lock::OnBuildComplete);
// or, for lambdas, an explicit key object: AddListener<int>("OnBuildComplete", key, [..](int id) {..}).
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"

// The identity of a registered action: the object it belongs to and, for methods, which method.
struct EventListenerId {
    const void* owner = nullptr;
    std::type_index methodType = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool operator==(const EventListenerId& o) const {
        return owner == o.owner && methodType == o.methodType && method == o.method;
    }

    template <class M>
    static EventListenerId Of(const void* owner, M m) {
        static_assert(sizeof(M) <= 2 * sizeof(void*), "method pointer too large");
        EventListenerId id;
        id.owner = owner;
        id.methodType = typeid(M);
        std::memcpy(id.method.data(), &m, sizeof(M));
        return id;
    }
    static EventListenerId Key(const void* key) {
        EventListenerId id;
        id.owner = key;
        return id;
    }
};

// Registering or removing a listener whose argument shape differs from the name's entry.
class EventShapeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class EventCenter {
public:
    struct IEventInfo {
        virtual ~IEventInfo() = default;
        virtual void Clear() = 0;
    };
    template <class... Args>
    struct EventInfo : IEventInfo {
        std::vector<std::pair<EventListenerId, std::function<void(Args...)>>> action;
        void Clear() override { action.clear(); }
    };

    // [SECTION] with an explicit key
    template <class... Args>
    static void AddListener(const std::string& eventName, EventListenerId id, std::function<void(Args...)> action) {
        auto& dic = Dic();
        auto it = dic.find(eventName);
        if (it == dic.end()) {
            auto info = std::make_unique<EventInfo<Args...>>();
            info->action.emplace_back(id, std::move(action));
            dic.emplace(eventName, std::move(info));
            return;
        }
        auto* info = dynamic_cast<EventInfo<Args...>*>(it->second.get());
        if (!info) throw EventShapeError("Event " + eventName + " is registered with other argument types");
        info->action.emplace_back(id, std::move(action));
    }

    template <class... Args>
    static void RemoveListener(const std::string& eventName, EventListenerId id) {
        auto& dic = Dic();
        auto it = dic.find(eventName);
        if (it == dic.end()) {
            engine::Log::Info("不存在" + eventName + "事件类型");
            return;
        }
        auto* info = dynamic_cast<EventInfo<Args...>*>(it->second.get());
        if (!info) throw EventShapeError("Event " + eventName + " is registered with other argument types");
        for (auto a = info->action.rbegin(); a != info->action.rend(); ++a)
            if (a->first == id) {
                info->action.erase(std::next(a).base());
                break;
            }
        if (info->action.empty()) RemoveListener(eventName);
    }

    // [SECTION] methods of an object
    template <class... Args, class C>
    static void AddListener(const std::string& eventName, C* object, void (C::*method)(Args...)) {
        AddListener<Args...>(eventName, EventListenerId::Of(object, method),
                             std::function<void(Args...)>([object, method](Args... a) { (object->*method)(a...); }));
    }
    template <class... Args, class C>
    static void RemoveListener(const std::string& eventName, C* object, void (C::*method)(Args...)) {
        RemoveListener<Args...>(eventName, EventListenerId::Of(object, method));
    }

    // [SECTION] lambdas under a key object
    template <class... Args, class F>
    static void AddListener(const std::string& eventName, const void* key, F&& action) {
        AddListener<Args...>(eventName, EventListenerId::Key(key), std::function<void(Args...)>(std::forward<F>(action)));
    }
    template <class... Args>
    static void RemoveListener(const std::string& eventName, const void* key) {
        RemoveListener<Args...>(eventName, EventListenerId::Key(key));
    }

    // Clears and removes the name's entry.
    static void RemoveListener(const std::string& eventName);

    static void Invoke(const std::string& eventName) { InvokeShape<>(eventName, "是一个有参事件"); }
    template <class T>
    static void Invoke(const std::string& eventName, T arg) {
        InvokeShape<std::decay_t<T>>(eventName, "是一个无参事件", arg);
    }
    template <class T1, class T2>
    static void Invoke(const std::string& eventName, T1 arg1, T2 arg2) {
        InvokeShape<std::decay_t<T1>, std::decay_t<T2>>(eventName, "是一个无参事件", arg1, arg2);
    }

    static void Clear();
    static bool HasEntry(const std::string& eventName) { return Dic().count(eventName) > 0; }

private:
    template <class... Args, class... Given>
    static void InvokeShape(const std::string& eventName, const char* wrongShapeText, Given&&... args) {
        auto& dic = Dic();
        auto it = dic.find(eventName);
        if (it == dic.end()) return;
        auto* info = dynamic_cast<EventInfo<Args...>*>(it->second.get());
        if (!info) {
            engine::Log::Error("Event:" + eventName + wrongShapeText);
            return;
        }
        // The list of the moment: listeners added or removed during the raise count from the next one.
        auto actions = info->action;
        for (auto& [id, action] : actions) action(args...);
    }

    static std::unordered_map<std::string, std::unique_ptr<IEventInfo>>& Dic();
};
