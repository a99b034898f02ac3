#pragma once

// Forward declarations of engine::ecs, for headers that only pass the world around.
namespace engine::ecs {

class World;
class Filter;
class ISystem;
class Systems;
struct EntityHandle;
template <class... T>
struct Inc;
template <class... T>
struct Exc;

}  // namespace engine::ecs
