/*
 * Restores a reused bill's scale and returns it to the pool.
 */
#include "game/stations/Money.h"

#include "game/framework/Managers.h"

void Money::OnEnable() { GetTransform().SetLocalScale(engine::Vec3::One()); }

void Money::Recycle() { Managers::Pool().RecycleSceneObject(Owner()); }
