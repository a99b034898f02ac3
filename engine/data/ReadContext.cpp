/*
 * Builds the location text for read errors and holds object references back until
 * ResolveReferences(). Each deferred reference carries its own copy of the innermost resolver,
 * file, object and full field path, so it still resolves after its scope is popped.
 */
#include "engine/data/ReadContext.h"

namespace engine {

std::string ReadContext::FieldPath(std::string_view field) const {
    if (fieldPrefix_.empty()) return std::string(field);
    if (field.empty()) return fieldPrefix_;
    // Under the prefix "a", "cost" becomes "a.cost" while "[2]" becomes "a[2]".
    return fieldPrefix_ + (field.front() == '[' ? "" : ".") + std::string(field);
}

void ReadContext::Fail(std::string_view field, std::string_view what) const {
    std::string msg = file_;
    if (!where_.empty()) msg += ": " + where_;
    const std::string path = FieldPath(field);
    if (!path.empty()) msg += ": field '" + path + "'";
    msg += ": " + std::string(what);
    throw DataError(msg);
}

void ReadContext::DeferReference(std::string path, std::string field, std::function<void(SceneObject*)> assign) {
    if (scopes_.empty()) Fail(field, "object references are only allowed inside scenes and templates");
    pending_.push_back({scopes_.back(), std::move(path), FieldPath(field), file_, where_, std::move(assign)});
}

void ReadContext::ResolveReferences() {
    // The list is taken over first, so a reference deferred during this loop cannot disturb the
    // iteration; it waits for the next call.
    auto pending = std::move(pending_);
    pending_.clear();
    const std::string file = file_, where = where_, prefix = fieldPrefix_;
    for (auto& p : pending) {
        file_ = p.file;
        where_ = p.where;
        fieldPrefix_.clear();
        SceneObject* target = p.resolver(p.path);
        if (!target) Fail(p.field, "no object at path '" + p.path + "'");
        // The assignment fails with the reference's own field (already a full path).
        fieldPrefix_.clear();
        p.assign(target);
    }
    file_ = file;
    where_ = where;
    fieldPrefix_ = prefix;
}

}  // namespace engine
