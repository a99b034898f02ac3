/*
 * Keeps the matching entities in a dense list for walking, with a table by entity id that gives
 * each one's place in it. The World calls Refresh after a record is added or removed; outside a
 * walk the list changes at once, during one the id waits in deferred_ for Sync.
 */
#include "engine/ecs/Filter.h"

#include <utility>

#include "engine/ecs/World.h"
#include "engine/ecs/internal/Pool.h"

namespace engine::ecs {

Filter::Filter(World& world, std::vector<std::size_t> include, std::vector<std::size_t> exclude,
               std::vector<const detail::PoolBase*> includePools, std::vector<const detail::PoolBase*> excludePools)
    : world_(&world),
      worldWalks_(&world.walks_),
      worldFreedIds_(&world.idsFreedDuringWalk_),
      include_(std::move(include)),
      exclude_(std::move(exclude)),
      includePools_(std::move(includePools)),
      excludePools_(std::move(excludePools)) {}

bool Filter::Contains(int entity) const {
    return entity >= 0 && static_cast<std::size_t>(entity) < indexOf_.size() && indexOf_[entity] >= 0;
}

bool Filter::Matches(int entity) const {
    for (const detail::PoolBase* pool : includePools_) {
        if (!pool->Has(entity)) return false;
    }
    for (const detail::PoolBase* pool : excludePools_) {
        if (pool->Has(entity)) return false;
    }
    return true;
}

void Filter::Refresh(int entity) {
    const bool matches = Matches(entity);
    // During a walk Contains still gives the old membership. An entity that changes and changes
    // back may stay in deferred_, even twice, which is harmless because Sync compares again.
    if (matches == Contains(entity)) return;
    if (walks_ > 0) {
        // Sync looks at the records again when the walk ends, so only the final state counts.
        deferred_.push_back(entity);
    } else if (matches) {
        Insert(entity);
    } else {
        Erase(entity);
    }
}

void Filter::Sync(int entity) {
    const bool matches = Matches(entity);
    const bool contains = Contains(entity);
    if (matches && !contains) {
        Insert(entity);
    } else if (!matches && contains) {
        Erase(entity);
    }
}

void Filter::Insert(int entity) {
    if (static_cast<std::size_t>(entity) >= indexOf_.size()) {
        indexOf_.resize(static_cast<std::size_t>(entity) + 1, -1);
    }
    indexOf_[entity] = static_cast<int>(entities_.size());
    entities_.push_back(entity);
}

// The entity must be in the list. The last entity fills the gap: erasing 5 from 5, 8, 9 leaves 9,
// 8, and the index of 9 becomes 0.
void Filter::Erase(int entity) {
    const int index = indexOf_[entity];
    const int last = entities_.back();
    entities_[index] = last;
    indexOf_[last] = index;
    entities_.pop_back();
    // This must follow the write to indexOf_[last]: when the entity is itself the last one, that
    // write has just stored its old index again.
    indexOf_[entity] = -1;
}

void Filter::SyncDeferred() noexcept {
    for (int entity : deferred_) Sync(entity);
    deferred_.clear();
}

void Filter::WorldWalksEnded() noexcept { world_->WalksEnded(); }

}  // namespace engine::ecs
