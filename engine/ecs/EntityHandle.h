#pragma once

#include <cstdint>

namespace engine::ecs {

// An entity id together with the generation it had when the handle was taken. Ids are reused
// after DelEntity; the generation tells an old handle from the entity that now owns the id.
struct EntityHandle {
    int id = -1;
    std::uint32_t gen = 0;

    friend bool operator==(const EntityHandle&, const EntityHandle&) = default;
};

}  // namespace engine::ecs
