/*
 * Checks that a Blackboard hands out typed handles to named values and that handles to one name
 * share a single cell. A write through one is seen by the others, and a handle that belongs to no
 * board carries a cell of its own. Misuse is reported by a BlackboardError, whose text the tests
 * compare because it is what a tree's author gets to read.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/bt/Blackboard.h"

namespace {

using engine::bt::Blackboard;
using engine::bt::BlackboardError;
using engine::bt::SharedVariable;
using testing::HasSubstr;

// A plain struct that is never registered anywhere, to show that the board accepts types it knows
// nothing about.
struct Spot {
    int table = -1;
    float wait = 0;
};

// Turns the error into its text. Only BlackboardError is caught, so an exception of another type
// escapes and fails the test.
template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const BlackboardError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Blackboard, HandlesOfOneNameShareTheValueIncludingGameStructs) {
    Blackboard board;
    auto writer = board.Add<Spot>("spot");
    auto reader = board.Get<Spot>("spot");
    writer.Set({4, 1.5f});
    EXPECT_EQ(reader.Get().table, 4);
    EXPECT_TRUE(reader.SharesWith(writer));
    EXPECT_EQ(reader.Name(), "spot");

    auto list = board.Add<std::vector<int>>("cleaned", {1});
    // Mutable() gives access to the shared vector itself, so the handle taken earlier sees the new
    // element too.
    board.Get<std::vector<int>>("cleaned").Mutable().push_back(2);
    EXPECT_EQ(list.Get(), (std::vector<int>{1, 2}));
}

TEST(Blackboard, WrongTypeAndMissingNamesAreReportedClearly) {
    Blackboard board;
    board.Add<float>("waitTime", 3.0f);

    EXPECT_EQ(ErrorOf([&] { board.Get<int>("waitTime"); }), "blackboard variable 'waitTime' holds float, not int");
    // TryGet is lenient only about a missing name, where it returns an empty optional. A name that
    // exists with another type is still an error.
    EXPECT_EQ(ErrorOf([&] { board.TryGet<int>("waitTime"); }), "blackboard variable 'waitTime' holds float, not int");
    EXPECT_EQ(ErrorOf([&] { board.Get<float>("wait"); }), "blackboard has no variable 'wait'");
    EXPECT_EQ(ErrorOf([&] { board.Add<float>("waitTime"); }), "blackboard already has a variable 'waitTime'");
    EXPECT_THAT(ErrorOf([&] { board.Get<Spot>("waitTime"); }), HasSubstr("not (anonymous namespace)::Spot"));

    EXPECT_FALSE(board.TryGet<float>("wait").has_value());
    ASSERT_TRUE(board.TryGet<float>("waitTime").has_value());
    EXPECT_FLOAT_EQ(board.TryGet<float>("waitTime")->Get(), 3.0f);
}

TEST(SharedVariable, UnboundHandleKeepsItsOwnValueAndCopiesShareIt) {
    SharedVariable<int> own = 7;
    // Copying a handle copies the link to the cell and not the value, so the set through the copy
    // also changes the first handle.
    SharedVariable<int> copy = own;
    copy.Set(9);
    EXPECT_EQ(own.Get(), 9);
    EXPECT_FALSE(own.IsBound());

    SharedVariable<int> other = 9;
    // Both hold 9 at this point, so sharing has to be judged by the cell and not by equal values.
    EXPECT_FALSE(other.SharesWith(own));

    Blackboard board;
    board.Add<int>("n", 1);
    own = board.Get<int>("n");  // rebinding leaves the former copy with the old cell
    EXPECT_EQ(own.Get(), 1);
    EXPECT_EQ(copy.Get(), 9);
}

}  // namespace
