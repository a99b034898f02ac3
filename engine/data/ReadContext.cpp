#include "engine/data/ReadContext.h"

namespace engine {

void ReadContext::Fail(std::string_view field, std::string_view what) const {
    std::string msg = file_;
    if (!where_.empty()) msg += ": " + where_;
    if (!field.empty()) msg += ": field '" + std::string(field) + "'";
    msg += ": " + std::string(what);
    throw DataError(msg);
}

void ReadContext::DeferReference(std::string path, std::string field, std::function<void(SceneObject*)> assign) {
    if (scopes_.empty()) Fail(field, "object references are only allowed inside scenes and templates");
    pending_.push_back({scopes_.back(), std::move(path), std::move(field), file_, where_, std::move(assign)});
}

void ReadContext::ResolveReferences() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        SceneObject* target = p.resolver(p.path);
        if (!target) {
            file_ = p.file;
            where_ = p.where;
            Fail(p.field, "no object at path '" + p.path + "'");
        }
        p.assign(target);
    }
}

}  // namespace engine
