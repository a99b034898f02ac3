#pragma once

#include <stdexcept>
#include <string>

namespace engine::ecs {

// Thrown by World::Get when the entity lacks the type. The game shows what() as it stands:
// "Entity {0} does not have component of type {1}".
class MissingComponentError : public std::runtime_error {
public:
    MissingComponentError(int entity, const std::string& typeName);

    int Entity() const { return entity_; }
    const std::string& TypeName() const { return typeName_; }

private:
    int entity_;
    std::string typeName_;
};

}  // namespace engine::ecs
