/*
 * Keeps the bus's table in an application service and removes names whole, listeners and argument
 * shape together.
 */
#include "game/framework/EventCenter.h"

#include "engine/core/Application.h"

namespace {
// The bus lives with the application, so every test starts with an empty one.
struct EventBusState {
    std::unordered_map<std::string, std::unique_ptr<EventCenter::IEventInfo>> eventDic;
};
}  // namespace

std::unordered_map<std::string, std::unique_ptr<EventCenter::IEventInfo>>& EventCenter::Dic() {
    return engine::Application::Current().GetOrAddService<EventBusState>().eventDic;
}

void EventCenter::RemoveListener(const std::string& eventName) {
    auto& dic = Dic();
    auto it = dic.find(eventName);
    if (it == dic.end()) {
        engine::Log::Info("不存在" + eventName + "事件类型");
        return;
    }
    // A raise already running works on its own copy of the list, so listeners it has yet to call
    // are still called.
    it->second->Clear();
    dic.erase(it);
}

void EventCenter::Clear() {
    auto& dic = Dic();
    for (auto& [name, info] : dic) info->Clear();
    dic.clear();
}
