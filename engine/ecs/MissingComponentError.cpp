/*
 * Puts the id and type name into the message and keeps both, so a catcher need not parse it.
 */
#include "engine/ecs/MissingComponentError.h"

namespace engine::ecs {

MissingComponentError::MissingComponentError(int entity, const std::string& typeName)
    : std::runtime_error("Entity " + std::to_string(entity) + " does not have component of type " + typeName),
      entity_(entity),
      typeName_(typeName) {}

}  // namespace engine::ecs
