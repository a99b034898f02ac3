/*
 * Registers the physics components under the names scene data uses, and binds their data fields to
 * setters. Collider fields go through the public setters, so loaded values also raise the edit
 * counts by which PhysicsWorld knows its shapes and pair lists are stale.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {
template <class T>
void ColliderFields(Fields<T>& f) {
    f.Setter("center", &Collider::SetCenter).Setter("isTrigger", &Collider::SetTrigger);
    // Copies the whole filter, changes one part and sets it back, so filterTag and filterName may
    // come in either order without wiping each other; layerMask keeps its value.
    f.Custom("filterTag", [](const Json& j, T& c, ReadContext&) {
        TriggerFilter filter = c.Filter();
        filter.tag = j.get<std::string>();
        c.SetFilter(filter);
    });
    f.Custom("filterName", [](const Json& j, T& c, ReadContext&) {
        TriggerFilter filter = c.Filter();
        filter.name = j.get<std::string>();
        c.SetFilter(filter);
    });
}
}  // namespace

void RegisterPhysicsTypes() {
    ComponentTypes::Register<BoxCollider>("BoxCollider", [](Fields<BoxCollider>& f) {
        ColliderFields(f);
        f.Setter("size", &BoxCollider::SetSize);
    });
    ComponentTypes::Register<SphereCollider>("SphereCollider", [](Fields<SphereCollider>& f) {
        ColliderFields(f);
        f.Setter("radius", &SphereCollider::SetRadius);
    });
    ComponentTypes::Register<CapsuleCollider>("CapsuleCollider", [](Fields<CapsuleCollider>& f) {
        ColliderFields(f);
        // Neither setter checks one value against the other, so radius and height may be read in
        // either order.
        f.Setter("radius", &CapsuleCollider::SetRadius).Setter("height", &CapsuleCollider::SetHeight);
    });
    ComponentTypes::Register<Rigidbody>("Rigidbody", [](Fields<Rigidbody>& f) {
        f.Setter("velocity", &Rigidbody::SetVelocity).Setter("isKinematic", &Rigidbody::SetKinematic);
    });
}

}  // namespace engine
