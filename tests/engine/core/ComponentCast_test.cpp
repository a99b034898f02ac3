#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

struct Marked {
    virtual ~Marked() = default;
    int mark = 0;
};

// Forty component types, every third one also Marked (behind the component, so the cast moves the
// pointer): more types than the cast's small table holds, so places are shared and refilled.
template <int N>
struct Kind : Component {
    char pad[N % 5 + 1] = {};
};
template <int N>
struct MarkedKind : Component, Marked {
    char pad[N % 3 + 1] = {};
};
template <int N>
using KindAt = std::conditional_t<N % 3 == 0, MarkedKind<N>, Kind<N>>;

template <int... N>
std::array<Component*, sizeof...(N)> AddKinds(SceneObject& o, std::integer_sequence<int, N...>) {
    return {&o.AddComponent<KindAt<N>>()...};
}

}  // namespace

TEST(ComponentCast, AgreesWithDynamicCastWhileTypesShareTablePlaces) {
    Application app;
    SceneObject& o = SceneObject::Create("kinds");
    const auto components = AddKinds(o, std::make_integer_sequence<int, 40>{});
    // Forward, backward and forward again: each pass meets types whose places others took since.
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t k = 0; k < components.size(); ++k) {
            Component* c = components[pass == 1 ? components.size() - 1 - k : k];
            EXPECT_EQ(ComponentCast<Marked>(c), dynamic_cast<Marked*>(c)) << "pass " << pass << " kind " << k;
            EXPECT_EQ(ComponentCast<Kind<1>>(c), dynamic_cast<Kind<1>*>(c)) << "pass " << pass << " kind " << k;
            EXPECT_EQ(ComponentCast<MarkedKind<3>>(c), dynamic_cast<MarkedKind<3>*>(c)) << "pass " << pass;
        }
    }
    EXPECT_EQ(ComponentCast<Marked>(nullptr), nullptr);
    // The object-level lookups go through the same cast.
    EXPECT_EQ(o.TryGetComponent<Marked>(), dynamic_cast<Marked*>(components[0]));
    EXPECT_EQ(o.GetComponents<Marked>().size(), 14u);
}
