#pragma once
// State of one read of a JSON file into objects or plain structs: where we are (for error messages)
// and the object references to resolve once the whole tree exists.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataError.h"

namespace engine {

class SceneObject;

class ReadContext {
public:
    using Resolver = std::function<SceneObject*(std::string_view path)>;

    explicit ReadContext(std::string file) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }
    void SetFile(std::string file) { file_ = std::move(file); }
    const std::string& Where() const { return where_; }
    void SetWhere(std::string where) { where_ = std::move(where); }

    // `field` below the struct being read: "levelConfigs[2].cost" when the read is inside the
    // element "levelConfigs[2]" of the top-level object.
    std::string FieldPath(std::string_view field) const;
    // Fails naming the file, the object and FieldPath(field).
    [[noreturn]] void Fail(std::string_view field, std::string_view what) const;

    // While alive, fields are read inside `field` (a nested struct or one of its elements).
    class NestedField {
    public:
        NestedField(ReadContext& ctx, std::string_view field) : ctx_(ctx), saved_(ctx.fieldPrefix_) {
            ctx.fieldPrefix_ = ctx.FieldPath(field);
        }
        ~NestedField() { ctx_.fieldPrefix_ = std::move(saved_); }
        NestedField(const NestedField&) = delete;
        NestedField& operator=(const NestedField&) = delete;

    private:
        ReadContext& ctx_;
        std::string saved_;
    };

    // References resolve against the innermost scope: the scene, or the template instance being read.
    void PushScope(Resolver resolver) { scopes_.push_back(std::move(resolver)); }
    void PopScope() { scopes_.pop_back(); }
    bool HasScope() const { return !scopes_.empty(); }

    // Calls `assign` with the object at `path` once the tree is complete (null path: nothing). While
    // `assign` runs, the file, object and field are those of the reference, so its failures name them.
    void DeferReference(std::string path, std::string field, std::function<void(SceneObject*)> assign);
    // Resolves every deferred reference; a path that names no object is a data error.
    void ResolveReferences();

private:
    struct Pending {
        Resolver resolver;
        std::string path, field, file, where;
        std::function<void(SceneObject*)> assign;
    };
    std::string file_;
    std::string where_;
    std::string fieldPrefix_;
    std::vector<Resolver> scopes_;
    std::vector<Pending> pending_;
};

}  // namespace engine
