#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine::ecs::detail {

class PoolBase {
public:
    explicit PoolBase(std::size_t type) : type_(type) {}
    virtual ~PoolBase() = default;
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    std::size_t Type() const { return type_; }
    int Size() const { return size_; }

    // One unsigned compare covers negative ids too.
    bool Has(int entity) const {
        return static_cast<std::size_t>(entity) < recordOf_.size() && recordOf_[entity] != nullptr;
    }

    // Detaches the entity's record without telling any filter; false when it had none.
    virtual bool Remove(int entity) = 0;
    virtual void Clear() = 0;

protected:
    void* Find(int entity) const {
        return static_cast<std::size_t>(entity) < recordOf_.size() ? recordOf_[entity] : nullptr;
    }
    void Attach(int entity, void* record) {
        if (static_cast<std::size_t>(entity) >= recordOf_.size()) recordOf_.resize(static_cast<std::size_t>(entity) + 1);
        recordOf_[entity] = record;
        ++size_;
    }
    void Detach(int entity) {
        recordOf_[entity] = nullptr;
        --size_;
    }
    void ClearRecords() {
        recordOf_.clear();
        size_ = 0;
    }

private:
    std::size_t type_;
    // By entity id: the record itself (null when the entity has none), so a lookup is one compare and
    // one load; records never move, so the pointers stay good until their record is deleted.
    std::vector<void*> recordOf_;
    int size_ = 0;
};

// Records live in fixed pages that never move, so a reference stays valid until its own record
// is deleted; a swap-and-pop array was rejected because systems hold references across adds.
template <class T>
class Pool final : public PoolBase {
    static_assert(std::is_default_constructible_v<T>, "A component must be default-constructible");
    static_assert(std::is_move_assignable_v<T>, "A component must be move-assignable (a plain record)");

public:
    using PoolBase::PoolBase;

    T* TryGet(int entity) { return static_cast<T*>(Find(entity)); }
    const T* TryGet(int entity) const { return static_cast<const T*>(Find(entity)); }

    // The entity must not have a record yet; returns the fresh record (a freed one first).
    T& Emplace(int entity) {
        T* record;
        if (!free_.empty()) {
            record = free_.back();
            free_.pop_back();
        } else {
            if (nextSlot_ / kPageSize >= pages_.size()) pages_.push_back(std::make_unique<T[]>(kPageSize));
            record = &pages_[nextSlot_ / kPageSize][nextSlot_ % kPageSize];
            ++nextSlot_;
        }
        Attach(entity, record);
        return *record;
    }

    bool Remove(int entity) override {
        T* record = TryGet(entity);
        if (!record) return false;
        Detach(entity);
        free_.push_back(record);
        // Reset now so that lists, texts and callbacks held by the record are released at deletion.
        *record = T{};
        return true;
    }

    void Clear() override {
        pages_.clear();
        free_.clear();
        nextSlot_ = 0;
        ClearRecords();
    }

private:
    static constexpr std::size_t kPageSize =
        std::bit_floor(std::clamp<std::size_t>(16384 / sizeof(T), 8, 1024));

    std::vector<std::unique_ptr<T[]>> pages_;
    std::vector<T*> free_;
    std::size_t nextSlot_ = 0;
};

}  // namespace engine::ecs::detail
