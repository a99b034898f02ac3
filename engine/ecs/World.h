#pragma once

// engine::ecs — the entity-component world of the simulation.
//
// Entities are int ids; a deleted entity's id is reused by a later NewEntity (the most recently
// freed first), and an EntityHandle {id, gen} tells the old entity from the new one. Each
// component type has one pool of plain records (any default-constructible, move-assignable
// struct); an entity has at most one record per type. A fresh record is value-initialised:
// numbers 0, flags false, lists and texts empty (default member initialisers apply).
//
// References: a reference to a record stays valid until that record is deleted (Delete, DelEntity,
// Destroy); adding records of any type never moves others. An overwrite (Add on a type the entity
// already has) resets the same record in place. Filters stay valid until Destroy.
//
// Everything runs on one thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ecs/ComponentTypeName.h"
#include "engine/ecs/EntityHandle.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/MissingComponentError.h"
#include "engine/ecs/internal/Pool.h"
#include "engine/ecs/internal/TypeIndex.h"

namespace engine::ecs {

// One component type's records as a walk looks them up: the type's pool is found once, so a
// lookup is a bounds check and a load. Sees records added and deleted after it was taken; valid
// until the world's Destroy. Get it with World::RecordsOf, typically at the start of a Run.
template <class T>
class Records {
public:
    T* TryGet(int entity) const { return pool_->TryGet(entity); }
    bool Has(int entity) const { return pool_->Has(entity); }

private:
    friend class World;
    explicit Records(detail::Pool<T>& pool) : pool_(&pool) {}

    detail::Pool<T>* pool_;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // [SECTION] Entities
    int NewEntity();
    // Detaches every record and frees the id. Throws std::logic_error when the entity is not alive.
    void DelEntity(int entity);
    bool IsAlive(int entity) const;
    bool IsAlive(EntityHandle handle) const;
    // Throws std::logic_error when the entity is not alive.
    EntityHandle Handle(int entity) const;
    int EntityCount() const { return aliveCount_; }

    // [SECTION] Records
    // Attaches a fresh record and returns it for filling; on a type the entity has, the record
    // comes back fresh (an overwrite is a delete followed by an add). The entity must be alive.
    template <class T>
    T& Add(int entity);
    template <class T>
    T& GetOrAdd(int entity);
    // Throws MissingComponentError "Entity {0} does not have component of type {1}".
    template <class T>
    T& Get(int entity);
    template <class T>
    const T& Get(int entity) const;
    template <class T>
    T* TryGet(int entity);
    template <class T>
    const T* TryGet(int entity) const;
    template <class T>
    bool Has(int entity) const;
    // Both deletes leave an entity that lacks the type (or is not alive) unchanged: the game's
    // systems rely on deleting request records that may already be gone.
    template <class T>
    void Delete(int entity);
    template <class T>
    void DeleteIfPresent(int entity);
    // For walks that look up one type for each visited entity.
    template <class T>
    Records<T> RecordsOf();

    // [SECTION] Filters
    // The one filter of these include and exclude lists (the order of types does not matter),
    // built on first request from the entities that exist then. At least one included type.
    template <class Include, class Exclude = Exc<>>
    ecs::Filter& Filter();

    // Releases every entity, record and filter; the world is empty and usable afterwards (ids
    // start again from 0, handles taken before stay dead). Throws std::logic_error during a walk.
    void Destroy();

private:
    friend class ecs::Filter;

    template <class T>
    detail::Pool<T>& PoolFor();
    template <class T>
    const detail::Pool<T>* TryPoolFor() const;
    template <class... I, class... E>
    ecs::Filter& MakeFilter(Inc<I...>, Exc<E...>);

    void RequireAlive(int entity) const;
    void ReserveType(std::size_t type);
    bool HasType(int entity, std::size_t type) const;
    void RecordChanged(int entity, std::size_t type);
    void DeleteType(int entity, std::size_t type);
    ecs::Filter& FindOrMakeFilter(std::vector<std::size_t> include, std::vector<std::size_t> exclude);
    // The last walk under way ended: ids freed meanwhile may be handed out again.
    void WalksEnded() noexcept;
    void Release() noexcept;

    std::vector<std::unique_ptr<detail::PoolBase>> pools_;  // by type index; null for unseen types
    std::vector<std::vector<ecs::Filter*>> includedBy_;    // by type index
    std::vector<std::vector<ecs::Filter*>> excludedBy_;    // by type index
    std::vector<std::unique_ptr<ecs::Filter>> filters_;
    std::vector<std::uint32_t> generations_;  // by entity id
    std::vector<std::uint8_t> alive_;         // by entity id
    std::vector<int> freeIds_;
    // Ids freed while a walk is under way return to freeIds_ after it, so a walked id never
    // names a different entity before the walk ends.
    std::vector<int> idsFreedDuringWalk_;
    int aliveCount_ = 0;
    int walks_ = 0;
};

// [SECTION] Template definitions

template <class T>
detail::Pool<T>& World::PoolFor() {
    const std::size_t type = detail::TypeIndexOf<T>();
    ReserveType(type);
    if (!pools_[type]) pools_[type] = std::make_unique<detail::Pool<T>>(type);
    return static_cast<detail::Pool<T>&>(*pools_[type]);
}

template <class T>
const detail::Pool<T>* World::TryPoolFor() const {
    const std::size_t type = detail::TypeIndexOf<T>();
    if (type >= pools_.size()) return nullptr;
    return static_cast<const detail::Pool<T>*>(pools_[type].get());
}

template <class T>
T& World::Add(int entity) {
    RequireAlive(entity);
    detail::Pool<T>& pool = PoolFor<T>();
    if (T* existing = pool.TryGet(entity)) {
        // Membership is the same after a delete and an add, so only the record changes.
        *existing = T{};
        return *existing;
    }
    T& record = pool.Emplace(entity);
    RecordChanged(entity, pool.Type());
    return record;
}

template <class T>
T& World::GetOrAdd(int entity) {
    if (T* existing = TryGet<T>(entity)) return *existing;
    return Add<T>(entity);
}

template <class T>
T& World::Get(int entity) {
    return const_cast<T&>(static_cast<const World&>(*this).Get<T>(entity));
}

template <class T>
const T& World::Get(int entity) const {
    if (const T* record = TryGet<T>(entity)) return *record;
    throw MissingComponentError(entity, ComponentTypeName<T>());
}

template <class T>
T* World::TryGet(int entity) {
    return const_cast<T*>(static_cast<const World&>(*this).TryGet<T>(entity));
}

template <class T>
const T* World::TryGet(int entity) const {
    const detail::Pool<T>* pool = TryPoolFor<T>();
    return pool ? pool->TryGet(entity) : nullptr;
}

template <class T>
bool World::Has(int entity) const {
    const detail::Pool<T>* pool = TryPoolFor<T>();
    return pool && pool->Has(entity);
}

template <class T>
void World::Delete(int entity) {
    DeleteType(entity, detail::TypeIndexOf<T>());
}

template <class T>
void World::DeleteIfPresent(int entity) {
    DeleteType(entity, detail::TypeIndexOf<T>());
}

template <class T>
Records<T> World::RecordsOf() {
    return Records<T>(PoolFor<T>());
}

template <class Include, class Exclude>
ecs::Filter& World::Filter() {
    return MakeFilter(Include{}, Exclude{});
}

template <class... I, class... E>
ecs::Filter& World::MakeFilter(Inc<I...>, Exc<E...>) {
    static_assert(sizeof...(I) > 0, "A filter needs at least one included type");
    (PoolFor<I>(), ...);
    (PoolFor<E>(), ...);
    return FindOrMakeFilter({detail::TypeIndexOf<I>()...}, {detail::TypeIndexOf<E>()...});
}

}  // namespace engine::ecs
