/*
 * Checks the text a gain pop shows and its round trip through the object pool. Pops are created
 * through the static factory, frames are run by hand, and the pool is asked for by the pop's name
 * once the pop has parked. No dialog canvas is opened here, so positions are read in local space.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UiTypes.h"
#include "game/framework/Managers.h"
#include "game/framework/PoolManager.h"
#include "game/ui/CollectPop.h"

namespace {

class CollectPopTest : public ::testing::Test {
protected:
    CollectPopTest() {
        engine::RegisterUiTypes();
        engine::ComponentTypes::Register<CollectPop>("CollectPop");
        app.Scenes().LoadEmptyScene("Level");
    }
    void Run(float seconds) {
        // The small slack keeps float rounding from adding a frame, so 1.0 s is 50 ticks.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) app.Tick(0.02f);
    }
    static int ActivePops() {
        int n = 0;
        for (CollectPop* pop : engine::SceneObject::FindObjectsOfType<CollectPop>())
            if (pop->Owner().ActiveInHierarchy()) ++n;
        return n;
    }

    engine::Application app;
};

}  // namespace

TEST_F(CollectPopTest, AmountsGetOnePlusSignAndTheirDecimalsOnlyWhenNeeded) {
    struct Case {
        // Large amounts are shortened, 15000 to "15K", and a zero gain still gets its sign.
        double value;
        const char* shown;
    } cases[] = {{12.0, "+12"}, {12.5, "+12.5"}, {0, "+0"}, {15000, "+15K"}, {2e12, "+2T"}};
    for (const Case& c : cases)
        EXPECT_EQ(CollectPop::Create(CollectPopName::MoneyPop, {}, c.value).content, c.shown) << c.value;
    // Text that already has a plus sign must not get a second one.
    EXPECT_EQ(CollectPop::Create(CollectPopName::MoneyPop, {}, std::string("+7")).content, "+7");
}

TEST_F(CollectPopTest, APopRisesForItsTimeAndGoesBackToThePoolForTheNextOne) {
    CollectPop& first = CollectPop::Create(CollectPopName::MoneyPop, {1, 0, 1}, 5);
    // A checked reference, so the test can tell a parked pop from a destroyed one.
    engine::Ref<CollectPop> pop(&first);
    Run(1.0f);
    EXPECT_EQ(ActivePops(), 1) << "still rising";
    EXPECT_GT(pop->GetTransform().LocalPosition().y, 0);
    // Now 1.4 s in total, just past the pop's life.
    Run(0.4f);
    EXPECT_EQ(ActivePops(), 0) << "parked after 1.3 s";
    ASSERT_TRUE(pop);
    const auto* pool = Managers::Pool().TryGetPool(CollectPopName::MoneyPop);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Count(), 1u);

    CollectPop& again = CollectPop::Create(CollectPopName::MoneyPop, {}, 6);
    EXPECT_EQ(&again, pop.Get()) << "the parked pop is reused";
    EXPECT_FLOAT_EQ(again.GetTransform().LocalPosition().y, 0) << "a reused pop starts from its spawn point";
}
