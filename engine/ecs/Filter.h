#pragma once

#include <cstddef>
#include <vector>

namespace engine::ecs {

class World;
namespace detail {
class PoolBase;
}

// Type lists for World::Filter<Inc<A, B>, Exc<C>>().
template <class... T>
struct Inc {};
template <class... T>
struct Exc {};

// The entities that carry every included type and none of the excluded ones, kept up to date as
// records are added and deleted. Owned by its World; get it with World::Filter.
//
// Walking: `for (int entity : filter)` visits the entities in the order the filter keeps (the
// order they entered, except that a leaving entity's place is taken by the last one). While any
// walk of this filter is under way (nested walks included) entities entering or leaving it are
// recorded and take effect when the outermost walk ends, so a walk may add and delete records of
// the visited entity and of others. A visited entity may therefore already lack an included type
// or be deleted: the walker checks with Has when it changes others. The walk ends when the
// iterator goes away, also when an exception leaves the loop.
class Filter {
public:
    struct Sentinel {};

    class Iterator {
    public:
        Iterator(const Iterator& other) : filter_(other.filter_), index_(other.index_) { filter_->BeginWalk(); }
        Iterator& operator=(const Iterator&) = delete;
        ~Iterator() { filter_->EndWalk(); }

        int operator*() const { return filter_->entities_[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(Sentinel) const { return index_ >= filter_->entities_.size(); }

    private:
        friend class Filter;
        explicit Iterator(Filter& filter) : filter_(&filter) { filter_->BeginWalk(); }

        Filter* filter_;
        std::size_t index_ = 0;
    };

    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    Iterator begin() { return Iterator(*this); }
    Sentinel end() const { return {}; }

    std::size_t Size() const { return entities_.size(); }
    bool Empty() const { return entities_.empty(); }
    // Membership as walked: changes made during a walk show only after it ends.
    bool Contains(int entity) const;
    bool IsWalking() const { return walks_ > 0; }

private:
    friend class World;

    Filter(World& world, std::vector<std::size_t> include, std::vector<std::size_t> exclude,
           std::vector<const detail::PoolBase*> includePools, std::vector<const detail::PoolBase*> excludePools);

    bool Matches(int entity) const;
    // Brings the entity's membership in line with its records now, or at the end of the walk.
    void Refresh(int entity);
    void Sync(int entity);
    void Insert(int entity);
    void Erase(int entity);
    // Inline: every system walks its filters each frame, most of them empty.
    void BeginWalk() {
        ++walks_;
        ++*worldWalks_;
    }
    void EndWalk() noexcept {
        if (--walks_ == 0 && !deferred_.empty()) SyncDeferred();
        if (--*worldWalks_ == 0 && !worldFreedIds_->empty()) WorldWalksEnded();
    }
    void SyncDeferred() noexcept;
    void WorldWalksEnded() noexcept;

    World* world_;
    int* worldWalks_;  // the world's count of walks under way
    const std::vector<int>* worldFreedIds_;  // the world's ids freed during its walks, given back at their end
    std::vector<std::size_t> include_;
    std::vector<std::size_t> exclude_;
    // The pools of those types, resolved once: they live as long as the filter.
    std::vector<const detail::PoolBase*> includePools_;
    std::vector<const detail::PoolBase*> excludePools_;
    std::vector<int> entities_;
    std::vector<int> indexOf_;  // by entity id; -1 when absent
    std::vector<int> deferred_;
    int walks_ = 0;
};

}  // namespace engine::ecs
