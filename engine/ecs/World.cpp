/*
 * Owns the pools of records, the filters over them and the life of entity ids. Adding or removing
 * a record goes through RecordChanged, which refreshes just the filters that name its type. A
 * deleted id raises its generation, which makes older handles stale, and waits outside the free
 * list while a walk is under way. Pools, includedBy_ and excludedBy_ share one index by type;
 * alive_ and generations_ share one by entity id.
 */
#include "engine/ecs/World.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <string>

namespace engine::ecs {

World::World() = default;

World::~World() {
    // A walk outliving its world would unlock freed filters.
    assert(walks_ == 0 && "World destroyed during a filter walk; end the walk first");
    Release();
}

// [SECTION] Entities

int World::NewEntity() {
    int entity;
    if (!freeIds_.empty()) {
        entity = freeIds_.back();
        freeIds_.pop_back();
    } else {
        // With no id to reuse, the new id is the table length, so both tables grow together and
        // ids stay dense.
        entity = static_cast<int>(alive_.size());
        alive_.push_back(0);
        generations_.push_back(0);
    }
    alive_[entity] = 1;
    ++aliveCount_;
    return entity;
}

void World::DelEntity(int entity) {
    RequireAlive(entity);
    // Leave the filters first, so that no filter excluding a type sees the entity pass through
    // on its way out.
    for (const auto& filter : filters_) {
        // An entity that came to match during the walk is not contained yet, but its id already
        // waits in deferred_; Sync will find its records gone and leave it out.
        if (filter->Contains(entity)) {
            if (filter->walks_ > 0) {
                filter->deferred_.push_back(entity);
            } else {
                filter->Erase(entity);
            }
        }
    }
    // The pools are emptied directly, without RecordChanged, as the filters have been dealt with
    // above.
    for (const auto& pool : pools_) {
        if (pool) pool->Remove(entity);
    }
    alive_[entity] = 0;
    // A handle {3, 0} fails IsAlive from here on, even after id 3 is handed out again, because its
    // generation is now 1.
    ++generations_[entity];
    --aliveCount_;
    (walks_ > 0 ? idsFreedDuringWalk_ : freeIds_).push_back(entity);
}

bool World::IsAlive(int entity) const {
    return entity >= 0 && static_cast<std::size_t>(entity) < alive_.size() && alive_[entity] != 0;
}

bool World::IsAlive(EntityHandle handle) const {
    return IsAlive(handle.id) && generations_[handle.id] == handle.gen;
}

EntityHandle World::Handle(int entity) const {
    RequireAlive(entity);
    return {entity, generations_[entity]};
}

void World::RequireAlive(int entity) const {
    if (!IsAlive(entity)) {
        throw std::logic_error("Entity " + std::to_string(entity) +
                               " is not alive; use an id from NewEntity that has not been deleted");
    }
}

// [SECTION] Records

void World::ReserveType(std::size_t type) {
    // The three tables grow together, so RecordChanged can index the filter lists for a type that
    // has a pool.
    if (type >= pools_.size()) {
        pools_.resize(type + 1);
        includedBy_.resize(type + 1);
        excludedBy_.resize(type + 1);
    }
}

bool World::HasType(int entity, std::size_t type) const {
    return type < pools_.size() && pools_[type] && pools_[type]->Has(entity);
}

// Both lists need a refresh: a new record can bring the entity into filters that include the type
// and push it out of those that exclude it, and a removal does the reverse.
void World::RecordChanged(int entity, std::size_t type) {
    for (ecs::Filter* filter : includedBy_[type]) filter->Refresh(entity);
    for (ecs::Filter* filter : excludedBy_[type]) filter->Refresh(entity);
}

void World::DeleteType(int entity, std::size_t type) {
    if (type >= pools_.size() || !pools_[type]) return;
    // Filters are refreshed after the record is gone, since Matches reads the pools, and not at
    // all when there was nothing to remove.
    if (pools_[type]->Remove(entity)) RecordChanged(entity, type);
}

// [SECTION] Filters

ecs::Filter& World::FindOrMakeFilter(std::vector<std::size_t> include, std::vector<std::size_t> exclude) {
    // Sorted lists without repeats make requests comparable: Inc<A, B> and Inc<B, A, A> find the
    // same filter.
    std::sort(include.begin(), include.end());
    include.erase(std::unique(include.begin(), include.end()), include.end());
    std::sort(exclude.begin(), exclude.end());
    exclude.erase(std::unique(exclude.begin(), exclude.end()), exclude.end());
    for (const auto& filter : filters_) {
        if (filter->include_ == include && filter->exclude_ == exclude) return *filter;
    }

    std::vector<const detail::PoolBase*> includePools, excludePools;
    // MakeFilter has already created a pool for each listed type, so none of these pointers is
    // null.
    for (std::size_t type : include) includePools.push_back(pools_[type].get());
    for (std::size_t type : exclude) excludePools.push_back(pools_[type].get());
    filters_.push_back(std::unique_ptr<ecs::Filter>(
        new ecs::Filter(*this, include, exclude, std::move(includePools), std::move(excludePools))));
    ecs::Filter& filter = *filters_.back();
    for (std::size_t type : include) includedBy_[type].push_back(&filter);
    for (std::size_t type : exclude) excludedBy_[type].push_back(&filter);
    // Entities that already exist enter in order of id; later ones are appended as their records
    // change.
    for (int entity = 0; entity < static_cast<int>(alive_.size()); ++entity) {
        if (alive_[entity] && filter.Matches(entity)) filter.Insert(entity);
    }
    return filter;
}

void World::WalksEnded() noexcept {
    if (!idsFreedDuringWalk_.empty()) {
        freeIds_.insert(freeIds_.end(), idsFreedDuringWalk_.begin(), idsFreedDuringWalk_.end());
        idsFreedDuringWalk_.clear();
    }
}

// [SECTION] Lifetime

void World::Destroy() {
    if (walks_ > 0) {
        throw std::logic_error("World::Destroy called during a filter walk; destroy the world after the walk ends");
    }
    Release();
    // Ids start again from 0, but handles taken before stay dead.
    freeIds_.clear();
    // Counting down leaves 0 at the back, where NewEntity takes its next id: three ids are stored
    // as 2, 1, 0. The generation rises only for living entities, as DelEntity has already raised
    // it for the others.
    for (int entity = static_cast<int>(alive_.size()) - 1; entity >= 0; --entity) {
        if (alive_[entity]) {
            alive_[entity] = 0;
            ++generations_[entity];
        }
        freeIds_.push_back(entity);
    }
}

// Filters go before the pools they point into. The alive and generation tables are left alone, so
// Destroy can still retire the old handles.
void World::Release() noexcept {
    filters_.clear();
    includedBy_.clear();
    excludedBy_.clear();
    pools_.clear();
    idsFreedDuringWalk_.clear();
    aliveCount_ = 0;
}

}  // namespace engine::ecs
