/*
 * Checks the quadtree index through inserts, queries, splits, merges and removals. One test
 * compares its answers with a plain scan over random points, while the others pin down borders,
 * leaf capacity, merging and moved or destroyed objects. The objects come from the At helper, and
 * the tree is handed their position at both insertion and removal. Rectangles are given as left,
 * lower, width and height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "game/areaclean/Quadtree.h"

namespace {

class QuadtreeTest : public ::testing::Test {
protected:
    engine::SceneObject& At(float x, float z) {
        auto& o = engine::SceneObject::Create("Obj");
        o.GetTransform().SetPosition({x, 0, z});
        return o;
    }
    // Takes the vector by value and orders it by address, so two results compare equal whatever
    // order the tree returns its objects in.
    static std::vector<engine::SceneObject*> Sorted(std::vector<engine::SceneObject*> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    // GoogleTest builds a new fixture for every test, so no objects carry over from one test's
    // application to the next.
    engine::Application app;
};

TEST_F(QuadtreeTest, QueriesAgreeWithABruteForceScanThroughInsertsRemovalsAndMerges) {
    // The root spans x from -20 to 20 and z from -10 to 10. The points below range to 22 and 12
    // either way, so some fall outside it.
    Quadtree tree({-20, -10, 40, 20}, 5, 5);
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-22, 22), z(-12, 12), side(0, 12);
    std::vector<engine::SceneObject*> all, indexed;
    for (int i = 0; i < 400; ++i) {
        engine::SceneObject& o = At(x(random), z(random));
        all.push_back(&o);
        tree.Insert(o, o.GetTransform().Position());
        engine::Vec3 p = o.GetTransform().Position();
        // Filters with the root's own Contains, so objects the tree declined to index stay out of
        // the expected results.
        if (tree.Root().bounds.Contains(p.x, p.z)) indexed.push_back(&o);
    }
    // Remove every other indexed object so nodes merge back.
    for (size_t i = 0; i < indexed.size(); i += 2) tree.Remove(*indexed[i], indexed[i]->GetTransform().Position());
    std::vector<engine::SceneObject*> kept;
    for (size_t i = 1; i < indexed.size(); i += 2) kept.push_back(indexed[i]);

    for (int q = 0; q < 200; ++q) {
        ZoneRect rect{x(random), z(random), side(random), side(random)};
        std::vector<engine::SceneObject*> expected;
        for (engine::SceneObject* o : kept) {
            engine::Vec3 p = o->GetTransform().Position();
            if (rect.Contains(p.x, p.z)) expected.push_back(o);
        }
        EXPECT_EQ(Sorted(tree.Query(rect)), Sorted(expected)) << "query " << q;
    }
    EXPECT_EQ(Sorted(tree.Query(tree.Root().bounds)), Sorted(kept));
}

TEST_F(QuadtreeTest, PointsOnTheRightOrUpperEdgeOrOutsideAreNotIndexed) {
    Quadtree tree({0, 0, 10, 10}, 5, 5);
    engine::SceneObject& right = At(10, 5);
    engine::SceneObject& upper = At(5, 10);
    engine::SceneObject& outside = At(-1, 5);
    engine::SceneObject& corner = At(0, 0);
    for (engine::SceneObject* o : {&right, &upper, &outside, &corner}) tree.Insert(*o, o->GetTransform().Position());
    // The query spans -5 to 15 on both axes and so covers all four points. The three missing ones
    // must therefore have been turned away at insertion.
    EXPECT_EQ(tree.Query({-5, -5, 20, 20}), (std::vector<engine::SceneObject*>{&corner}));
}

TEST_F(QuadtreeTest, TheSixthObjectSplitsARootAndDeepLeavesTakeAnyNumber) {
    Quadtree tree({0, 0, 16, 16}, 5, 5);
    std::vector<engine::SceneObject*> objs;
    // The objects stand at x = 1, 3, 5, 7, 9 and 11, with z = 1.
    for (int i = 0; i < 6; ++i) objs.push_back(&At(1 + 2.0f * i, 1));
    for (int i = 0; i < 5; ++i) tree.Insert(*objs[i], objs[i]->GetTransform().Position());
    EXPECT_TRUE(tree.Root().IsLeaf());
    tree.Insert(*objs[5], objs[5]->GetTransform().Position());
    ASSERT_FALSE(tree.Root().IsLeaf());
    // A split hands the root's objects down to its children, and the query below still finds all
    // six.
    EXPECT_TRUE(tree.Root().objects.empty());
    EXPECT_EQ(tree.Query({0, 0, 16, 16}).size(), 6u);

    // Forty objects on one point: the depth argument reaches the limit and a leaf keeps them all.
    Quadtree crowded({0, 0, 16, 16}, 5, 5);
    for (int i = 0; i < 40; ++i) {
        engine::SceneObject& o = At(3, 3);
        crowded.Insert(o, o.GetTransform().Position());
    }
    EXPECT_EQ(crowded.Query({2, 2, 2, 2}).size(), 40u);
}

TEST_F(QuadtreeTest, RemovingTheLastObjectOfTheChildrenMergesThemIntoTheParent) {
    // With a leaf capacity of 1, the second object already forces a split.
    Quadtree tree({0, 0, 16, 16}, 1, 5);
    engine::SceneObject& a = At(1, 1);
    engine::SceneObject& b = At(15, 15);
    tree.Insert(a, a.GetTransform().Position());
    tree.Insert(b, b.GetTransform().Position());
    ASSERT_FALSE(tree.Root().IsLeaf());
    tree.Remove(a, a.GetTransform().Position());
    EXPECT_FALSE(tree.Root().IsLeaf()) << "one child still holds b";
    tree.Remove(b, b.GetTransform().Position());
    EXPECT_TRUE(tree.Root().IsLeaf());
}

TEST_F(QuadtreeTest, EdgeAndEmptyQueriesAndMovedObjects) {
    Quadtree tree({0, 0, 16, 16}, 5, 5);
    engine::SceneObject& a = At(4, 4);
    tree.Insert(a, a.GetTransform().Position());
    EXPECT_TRUE(tree.Query({4, 4, 0, 5}).empty()) << "zero width";
    EXPECT_TRUE(tree.Query({16, 0, 4, 16}).empty()) << "touching the root's right edge only";
    EXPECT_TRUE(tree.Query({-4, 0, 4, 16}).empty()) << "touching the left edge only";
    // The index reads positions as they stand: a moved object is found where it is now...
    a.GetTransform().SetPosition({5, 0, 5});
    // The object was not inserted again. A lone object leaves the root a single leaf, so the query
    // still reaches it and tests its present position.
    EXPECT_EQ(tree.Query({5, 5, 1, 1}).size(), 1u);
    // ...and a destroyed one is skipped.
    engine::SceneObject::Destroy(&a);
    app.Tick(1.0f / 60);
    // Remove was never called for the destroyed object, so Query itself has to leave it out.
    EXPECT_TRUE(tree.Query({0, 0, 16, 16}).empty());
}

}  // namespace
