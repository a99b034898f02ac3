// Behaviour every preference store shares, run against each implementation. Reopen() hands back what a
// later run would see, so the SQLite store is checked through its file, not just its cache.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/TempFolder.h"

namespace engine {
namespace {

// Nothing here outlives the store object, so Reopen returns the same store and the tests run
// straight through on it.
struct MemoryBackend {
    std::unique_ptr<PreferenceStore> Open() { return std::make_unique<MemoryPreferenceStore>(); }
    std::unique_ptr<PreferenceStore> Reopen(std::unique_ptr<PreferenceStore> store) { return store; }
};

template <bool OwnThread>
struct SqliteBackendOf {
    test::TempFolder folder;
    std::unique_ptr<PreferenceStore> Open() {
        return std::make_unique<SqlitePreferenceStore>(folder / "p.sqlite",
                                                       SqlitePreferenceStore::Options{.writeOnOwnThread = OwnThread});
    }
    // A fresh store reads only what reached the file.
    std::unique_ptr<PreferenceStore> Reopen(std::unique_ptr<PreferenceStore> store) {
        // The order matters: the frame is committed and the old store destroyed before the file is
        // opened again, so two stores are not open on it at once.
        store->CommitFrame();
        store.reset();
        return Open();
    }
};

template <class Backend>
class PreferenceStoreTest : public ::testing::Test {
protected:
    // The SQLite backends destroy the old store here, so a reference taken before the call dangles
    // afterwards; tests that hold one go back to this->store.
    void Reopen() { store = backend.Reopen(std::move(store)); }

    // Declared before store, because Open needs it, and so destroyed after it: the store closes
    // while its folder still exists.
    Backend backend;
    std::unique_ptr<PreferenceStore> store = backend.Open();
};

using SqliteBackend = SqliteBackendOf<false>;
// The game's store: frame commits written by the store's own thread.
using SqliteWriterThreadBackend = SqliteBackendOf<true>;
using Backends = ::testing::Types<MemoryBackend, SqliteBackend, SqliteWriterThreadBackend>;
TYPED_TEST_SUITE(PreferenceStoreTest, Backends);

using Value = std::variant<std::int32_t, float, std::string>;

struct RoundTripCase {
    std::string key;
    Value value;
};

// Values at the edges of their types. The float 3.0 has to come back as a float and not an
// integer, denorm_min would be lost to rounding, and the strings given with a length hold a nul,
// where cutting would shorten a key of seven characters to three.
const RoundTripCase kRoundTrips[] = {
    {"GameLevel", std::int32_t{7}},
    {"min", std::numeric_limits<std::int32_t>::min()},
    {"max", std::numeric_limits<std::int32_t>::max()},
    {"zero", std::int32_t{0}},
    {"volume", 0.75f},
    {"integral float", 3.0f},
    {"tiny", std::numeric_limits<float>::denorm_min()},
    {"huge", -std::numeric_limits<float>::max()},
    {"inf", std::numeric_limits<float>::infinity()},
    {"Version", std::string("1.2.3")},
    {"empty", std::string()},
    {"defaultWorldDataKey", std::string(R"({"upgradeLevels":{"Capacity":2}})")},
    {"数据反序列化", std::string("餐厅 🍜 ünïcödé")},
    {std::string("nul\0key", 7), std::string("a\0b", 3)},
    {"", std::string("empty key")},
};

void Write(PreferenceStore& store, const RoundTripCase& c) {
    if (auto* i = std::get_if<std::int32_t>(&c.value))
        store.SetInt(c.key, *i);
    else if (auto* f = std::get_if<float>(&c.value))
        store.SetFloat(c.key, *f);
    else
        store.SetString(c.key, std::get<std::string>(c.value));
}

// All keys are written before a single reopen, so they also have to live side by side. The
// defaults passed to the reads differ from the stored values, so a read that falls back to its
// default fails.
TYPED_TEST(PreferenceStoreTest, EveryTypeRoundTripsExactly) {
    for (const auto& c : kRoundTrips) Write(*this->store, c);
    this->Reopen();
    for (const auto& c : kRoundTrips) {
        SCOPED_TRACE("key: " + c.key);
        ASSERT_TRUE(this->store->HasKey(c.key));
        if (auto* i = std::get_if<std::int32_t>(&c.value))
            EXPECT_EQ(this->store->GetInt(c.key, -1), *i);
        else if (auto* f = std::get_if<float>(&c.value))
            EXPECT_EQ(this->store->GetFloat(c.key, -1.0f), *f);
        else
            EXPECT_EQ(this->store->GetString(c.key, "default"), std::get<std::string>(c.value));
    }
}

// Kept apart from the table because NaN is unequal to itself, so EXPECT_EQ would fail even on a
// correct read.
TYPED_TEST(PreferenceStoreTest, NanRoundTripsAsNan) {
    this->store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    this->Reopen();
    EXPECT_TRUE(std::isnan(this->store->GetFloat("nan", 1.0f)));
}

// A read of another type than the last write gives the default and converts nothing: the string
// "12" is not the integer 12, nor is that the float 12.0. The rule is checked on the live store
// first and then on reopened ones.
TYPED_TEST(PreferenceStoreTest, ReadsAreTypedByTheLastWrite) {
    auto& store = *this->store;
    store.SetString("k", "12");
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetFloat("k", -1.0f), -1.0f);
    store.SetInt("k", 12);
    this->Reopen();
    EXPECT_EQ(this->store->GetInt("k", -1), 12);
    EXPECT_EQ(this->store->GetString("k", "none"), "none");
    EXPECT_EQ(this->store->GetFloat("k", -1.0f), -1.0f);
    this->store->SetFloat("k", 12.0f);
    this->Reopen();
    EXPECT_EQ(this->store->GetInt("k", -1), -1);
    EXPECT_EQ(this->store->GetFloat("k", -1.0f), 12.0f);
}

TYPED_TEST(PreferenceStoreTest, AbsentKeysGiveTheDefault) {
    EXPECT_FALSE(this->store->HasKey("QuestIdxKey"));
    EXPECT_EQ(this->store->GetInt("QuestIdxKey", 1), 1);
    EXPECT_EQ(this->store->GetFloat("QuestIdxKey", 0.5f), 0.5f);
    EXPECT_EQ(this->store->GetString("Version"), "");
}

// Deleting an absent key throws from DeleteKey but returns false from DeleteKeyIfPresent. The
// write of c follows the throw in the same frame and still has to survive the reopen, so a refused
// delete may not spoil the frame.
TYPED_TEST(PreferenceStoreTest, DeleteKeyRequiresPresenceAndIfPresentTolerates) {
    auto& store = *this->store;
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    EXPECT_THROW(store.DeleteKey("a"), std::out_of_range);
    EXPECT_FALSE(store.DeleteKeyIfPresent("a"));
    EXPECT_TRUE(store.DeleteKeyIfPresent("b"));
    store.SetInt("c", 3);
    this->Reopen();
    EXPECT_FALSE(this->store->HasKey("a"));
    EXPECT_FALSE(this->store->HasKey("b"));
    EXPECT_EQ(this->store->GetInt("c"), 3);
}

TYPED_TEST(PreferenceStoreTest, DeletedThenRewrittenInOneFrameKeepsTheRewrite) {
    this->store->SetInt("a", 1);
    this->Reopen();
    this->store->DeleteKey("a");
    this->store->SetString("a", "back");
    this->Reopen();
    EXPECT_EQ(this->store->GetString("a"), "back");
}

TYPED_TEST(PreferenceStoreTest, DeleteAllClearsEverythingBeforeLaterWritesOfTheFrame) {
    this->store->SetInt("old", 1);
    this->store->SetInt("kept", 1);
    this->Reopen();
    // The start-up version check: erase everything, then write the new version, all in one frame.
    this->store->SetInt("kept", 2);
    // Two kinds of data have to go: values kept from before the reopen, such as old, and the 2
    // written earlier in this frame. Version is written afterwards and has to survive, so the
    // erase must keep its place among the writes.
    this->store->DeleteAll();
    EXPECT_FALSE(this->store->HasKey("old"));
    this->store->SetString("Version", "2.0");
    this->Reopen();
    EXPECT_FALSE(this->store->HasKey("old"));
    EXPECT_FALSE(this->store->HasKey("kept"));
    EXPECT_EQ(this->store->GetString("Version"), "2.0");
}

}  // namespace
}  // namespace engine
