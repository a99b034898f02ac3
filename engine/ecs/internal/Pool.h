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

    bool Has(int entity) const {
        return entity >= 0 && static_cast<std::size_t>(entity) < slotOf_.size() && slotOf_[entity] >= 0;
    }

    // Detaches the entity's record without telling any filter; false when it had none.
    virtual bool Remove(int entity) = 0;
    virtual void Clear() = 0;

protected:
    int SlotOf(int entity) const { return Has(entity) ? slotOf_[entity] : -1; }

    // Reserves a slot for the entity: a freed one first, else the next new one.
    int Attach(int entity, int& nextSlot) {
        if (static_cast<std::size_t>(entity) >= slotOf_.size()) {
            slotOf_.resize(static_cast<std::size_t>(entity) + 1, -1);
        }
        int slot;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            slot = nextSlot++;
        }
        slotOf_[entity] = slot;
        ++size_;
        return slot;
    }

    int Detach(int entity) {
        const int slot = SlotOf(entity);
        if (slot < 0) return -1;
        slotOf_[entity] = -1;
        freeSlots_.push_back(slot);
        --size_;
        return slot;
    }

    void ClearSlots() {
        slotOf_.clear();
        freeSlots_.clear();
        size_ = 0;
    }

private:
    std::size_t type_;
    std::vector<int> slotOf_;  // by entity id; -1 when the entity has no record
    std::vector<int> freeSlots_;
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

    T* TryGet(int entity) {
        const int slot = SlotOf(entity);
        return slot < 0 ? nullptr : &At(slot);
    }
    const T* TryGet(int entity) const {
        const int slot = SlotOf(entity);
        return slot < 0 ? nullptr : &At(slot);
    }

    // The entity must not have a record yet; returns the fresh record.
    T& Emplace(int entity) {
        const int slot = Attach(entity, nextSlot_);
        if (static_cast<std::size_t>(slot) / kPageSize >= pages_.size()) {
            pages_.push_back(std::make_unique<T[]>(kPageSize));
        }
        return At(slot);
    }

    bool Remove(int entity) override {
        const int slot = Detach(entity);
        if (slot < 0) return false;
        // Reset now so that lists, texts and callbacks held by the record are released at deletion.
        At(slot) = T{};
        return true;
    }

    void Clear() override {
        pages_.clear();
        nextSlot_ = 0;
        ClearSlots();
    }

private:
    static constexpr std::size_t kPageSize =
        std::bit_floor(std::clamp<std::size_t>(16384 / sizeof(T), 8, 1024));

    T& At(int slot) { return pages_[slot / kPageSize][slot % kPageSize]; }
    const T& At(int slot) const { return pages_[slot / kPageSize][slot % kPageSize]; }

    std::vector<std::unique_ptr<T[]>> pages_;
    int nextSlot_ = 0;
};

}  // namespace engine::ecs::detail
