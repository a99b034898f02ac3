/*
 * Loads templates, scenes and typed assets through Resources and checks both what arrives in the
 * objects and what an error message says. The fixture registers the enum and component names that
 * the data uses, then installs Resources as a service and as the scene builder. The layer tests
 * write small data folders of their own under the temp directory instead. The last tests feed JSON
 * straight to ParseDocument and to the field readers, to pin down the limits of what is accepted.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "engine/data/Reflection.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"

using namespace engine;

namespace {

enum class SeatKind { Plain, Pool, Hotel };

// Only the fields listed in Reflect can come from data. The other two are the test's own
// observations: how often the object woke and whether its reference was already set at that
// moment.
struct Seat : Component {
    Ref<SceneObject> partner;
    SeatKind kind = SeatKind::Plain;
    int awakeCalls = 0;
    bool partnerKnownAtAwake = false;
    void Awake() override {
        ++awakeCalls;
        partnerKnownAtAwake = static_cast<bool>(partner);
    }
    static void Reflect(Fields<Seat>& f) { f.Field("partner", &Seat::partner).Field("kind", &Seat::kind); }
};

// Holds one reference to an object and one to a component. Both are filled from data, the second
// ending at the Seat on the object that was named.
struct Linker : Component {
    Ref<SceneObject> target;
    Ref<Seat> seat;
    static void Reflect(Fields<Linker>& f) { f.Field("target", &Linker::target).Field("seat", &Linker::seat); }
};

struct Spot {
    int id = 0;
    Vec3 at;
    static void Reflect(Fields<Spot>& f) { f.Field("id", &Spot::id).Field("at", &Spot::at); }
};

// Covers a number, an enum read by name, a plain list and a list of structs that have a Reflect of
// their own.
struct Tuning {
    float speed = 0;
    SeatKind kind = SeatKind::Plain;
    std::vector<int> costs;
    std::vector<Spot> spots;
    static void Reflect(Fields<Tuning>& f) {
        f.Field("speed", &Tuning::speed).Field("kind", &Tuning::kind).Field("costs", &Tuning::costs).Field(
            "spots", &Tuning::spots);
    }
};

class ResourcesTest : public ::testing::Test {
protected:
    // Runs before each test, so the same names are registered again each time. This has to come
    // before any load, since data refers to components and enum values by these names.
    void SetUp() override {
        Enums::Register<SeatKind>({{"Plain", SeatKind::Plain}, {"Pool", SeatKind::Pool}, {"Hotel", SeatKind::Hotel}});
        ComponentTypes::Register<Seat>("Seat");
        ComponentTypes::Register<Linker>("Linker");
        app.SetService(std::make_shared<Resources>(std::filesystem::path(RESTAURANT_SOURCE_DIR) / "tests/data"));
        Resources::InstallSceneBuilder(app);
    }
    Application app;
};

}  // namespace

TEST_F(ResourcesTest, TemplateInstancesResolveReferencesFromTheirRoot) {
    SceneObject& a = Resources::Current().Instantiate("Prefabs/Table");
    // The second copy is there to catch a reference that leads to the first one. With a single
    // instance such a mix-up would go unseen.
    SceneObject& b = Resources::Current().Instantiate("Prefabs/Table");
    EXPECT_EQ(a.Name(), "Table") << "copies carry the template's name";
    Seat& chair1 = a.FindChild("Chair1")->GetComponent<Seat>();
    EXPECT_EQ(chair1.partner.Get(), a.FindChild("Chair2")) << "references stay inside their own copy";
    EXPECT_EQ(b.FindChild("Chair1")->GetComponent<Seat>().partner.Get(), b.FindChild("Chair2"));
    EXPECT_TRUE(chair1.partnerKnownAtAwake) << "references are set before anything wakes";
    EXPECT_EQ(chair1.awakeCalls, 1);
    EXPECT_EQ(a.GetComponent<Seat>().kind, SeatKind::Pool);
    EXPECT_FALSE(a.FindChild("Chair2")->GetComponent<Seat>().partner) << "an empty path is no reference";
}

TEST_F(ResourcesTest, SceneFileWithOverridesAndSceneReferences) {
    app.Scenes().LoadScene("Cafe");
    SceneObject* table = SceneObject::Find("Table1161");
    ASSERT_NE(table, nullptr);
    EXPECT_FLOAT_EQ(table->GetTransform().Position().x, 5);
    // FindChild reaches a child whether or not it is active, whereas SceneObject::Find would skip
    // this one.
    SceneObject* chair2 = table->FindChild("Chair2");
    EXPECT_FALSE(chair2->ActiveSelf());
    Seat& seat2 = chair2->GetComponent<Seat>();
    EXPECT_EQ(seat2.kind, SeatKind::Hotel);
    EXPECT_EQ(seat2.partner.Get(), table->FindChild("Chair1")) << "override references resolve in the template";
    Linker& linker = table->GetComponent<Linker>();
    // This reference belongs to the scene and not to the template, so it may point at an object
    // outside the table, while the partner above is looked up inside it.
    EXPECT_EQ(linker.target.Get(), SceneObject::Find("Floor"));
    EXPECT_EQ(linker.seat.Get(), &table->FindChild("Chair1")->GetComponent<Seat>());
    EXPECT_EQ(seat2.awakeCalls, 0) << "inactive objects do not wake";
}

TEST_F(ResourcesTest, NestedTemplatesAndTypedAssets) {
    SceneObject& nested = Resources::Current().Instantiate("Prefabs/Nested");
    SceneObject* inner = nested.FindChild("Inner/Chair1");
    ASSERT_NE(inner, nullptr);
    // The partner path is resolved from the root of the inner template. Looked up from the outer
    // root it would miss the "Inner/" part.
    EXPECT_EQ(inner->GetComponent<Seat>().partner.Get(), nested.FindChild("Inner/Chair2"));

    auto tuning = Resources::Current().Load<Tuning>("Configs/Tuning");
    EXPECT_FLOAT_EQ(tuning->speed, 3.5f);
    EXPECT_EQ(tuning->kind, SeatKind::Hotel);
    EXPECT_EQ(tuning->costs, (std::vector<int>{10, 20, 30}));
    ASSERT_EQ(tuning->spots.size(), 1u);
    EXPECT_EQ(tuning->spots[0].at, (Vec3{1, 2, 3}));
    // Tuning has no comparison operator, so this compares the returned pointers: the second call
    // must hand out the same object and not an equal copy.
    EXPECT_EQ(Resources::Current().Load<Tuning>("Configs/Tuning"), tuning) << "assets load once";
}

TEST_F(ResourcesTest, MistakesAreReportedWithFileAndField) {
    struct Case {
        std::function<void()> load;
        std::vector<std::string> fragments;
    };
    // Each case lists pieces that the message must contain: the file, the field and the reason,
    // and for the template also the object and its component. The rest of the wording is free to
    // change.
    std::vector<Case> cases = {
        {[] { Resources::Current().Instantiate("Prefabs/Broken"); }, {"Broken.json", "Broken [Seat]", "'capacity'", "no such field"}},
        {[&] { app.Scenes().LoadScene("BadRef"); }, {"BadRef.json", "'target'", "no object at path 'Nowhere'"}},
    };
    for (auto& c : cases) {
        try {
            c.load();
            ADD_FAILURE() << "expected a data error";
        } catch (const DataError& e) {
            for (auto& f : c.fragments) EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
        }
    }
    // A missing template gives null from the Try form and an exception from the plain one, so
    // callers choose whether absence is an error.
    EXPECT_EQ(Resources::Current().TryInstantiate("Prefabs/Missing"), nullptr);
    EXPECT_THROW(Resources::Current().Instantiate("Prefabs/Missing"), MissingResourceError);
    EXPECT_THROW(app.Scenes().LoadScene("NoSuchScene"), MissingResourceError);
    EXPECT_EQ(Resources::Current().TryLoadText("../../CMakeLists"), std::nullopt);
}

TEST_F(ResourcesTest, PathsOutsideTheDataFolderAreRefused) {
    auto log = std::make_shared<MemorySink>();
    Log::AddSink(log);
    // Names a file that does exist, the same Broken template that loads by its relative name
    // above. The refusal is therefore about the form of the path and not about a missing file.
    const std::string outside = (std::filesystem::path(RESTAURANT_SOURCE_DIR) / "tests/data/Resources/Prefabs/Broken").string();
    EXPECT_EQ(Resources::Current().TryLoadText(outside), std::nullopt) << "an absolute path";
    EXPECT_TRUE(log->Contains(outside));
    // This path climbs out of the resource folder and back in, ending at an existing file. It is
    // refused all the same.
    EXPECT_EQ(Resources::Current().TryLoadText("Prefabs/../../Resources/Prefabs/Broken"), std::nullopt);
    EXPECT_FALSE(Resources::Current().Exists(outside));
    try {
        // Loading a scene has no empty result to return, so a name with ".." ends in a DataError
        // that repeats the name.
        app.Scenes().LoadScene("../Scenes/BadRef");
        ADD_FAILURE() << "a scene name with .. loads";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("../Scenes/BadRef"), std::string::npos) << e.what();
    }
    // The sink list is shared by the whole process. Left in place, this sink would go on
    // collecting messages from later tests.
    Log::RemoveSink(log);
}

// A variant folder holds only what differs; every other file comes from the folder it lies over.
TEST(ResourceLayers, AnOverlayFolderFallsBackToItsBaseFileByFile) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folders. The
    // remove_all below clears what a run with the same id may have left behind.
    const fs::path root = fs::temp_directory_path() / ("restaurant-layers-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // Creates the folders first, because an ofstream does not. The stream is a temporary, so the
    // file is flushed and closed when the statement ends and can be read right after.
    auto write = [&](const fs::path& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("base/Resources/Configs/Game.json", R"({ "kind": "Grass" })");
    write("base/Resources/Configs/Only.json", R"({ "kind": "Base" })");
    write("base/Scenes/LEVEL_1.json", R"({ "objects": [] })");
    write("variant/Overlay.json", R"({ "base": "../base" })");
    write("variant/Resources/Configs/Game.json", R"({ "kind": "Hotel" })");
    write("variant/Scenes/LEVEL_1.json", R"({ "objects": [ { "name": "Lobby" } ] })");
    // This overlay names its own folder as its base, and the next one lacks the "base" key. Both
    // must fail with a message that mentions Overlay.json and base.
    write("loop/Overlay.json", R"({ "base": "../loop" })");
    write("broken/Overlay.json", R"({ "over": "../base" })");
    {
        Application app;
        Resources layered(root / "variant");
        // The variant itself and the base below it make two layers.
        ASSERT_EQ(layered.Layers().size(), 2u);
        EXPECT_EQ((*layered.TryLoadJson("Configs/Game"))["kind"], "Hotel") << "the overlay's file wins";
        EXPECT_EQ((*layered.TryLoadJson("Configs/Only"))["kind"], "Base") << "a file it lacks comes from below";
        EXPECT_EQ(layered.SceneFile("LEVEL_1"), root / "variant/Scenes/LEVEL_1.json");
        EXPECT_FALSE(layered.Exists("Configs/Missing"));
        EXPECT_EQ(layered.ResourceFile("Configs/Missing"), root / "variant/Resources/Configs/Missing.json")
            << "a missing file is named in the top folder";
    }
    for (const char* bad : {"loop", "broken"}) {
        try {
            // The chain of bases is followed in the constructor, so a bad overlay fails here,
            // before any resource is asked for.
            Resources r(root / bad);
            ADD_FAILURE() << bad << " loads";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find("Overlay.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("base"), std::string::npos) << e.what();
        }
    }
    fs::remove_all(root);
}

// A wrong base is refused where it is written: the message names the folder whose Overlay.json
// holds it and the base it named, not a file missing further down; a loop names its folders.
TEST(ResourceLayers, AWrongBaseOrALoopIsRefusedNamingTheFoldersOfTheOverlays) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("restaurant-bases-" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto write = [&](const fs::path& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    // This scene list is what sets a data folder apart from "elsewhere", which exists but holds
    // only a text file.
    write("base/Scenes/SceneList.json", R"({ "scenes": ["LEVEL_1"] })");
    write("elsewhere/notes.txt", "not data");
    // The three wrong bases differ in kind: an absolute system folder, a folder that does not
    // exist, and an existing folder without data. All are reported as not being a data folder.
    write("system/Overlay.json", R"({ "base": "/etc" })");
    write("nowhere/Overlay.json", R"({ "base": "../missing" })");
    write("plain/Overlay.json", R"({ "base": "../elsewhere" })");
    // a leads to b, b to c and c back to a. Each overlay is fine when read alone, so the message
    // has to name all three for the loop to be found.
    write("a/Overlay.json", R"({ "base": "../b" })");
    write("b/Overlay.json", R"({ "base": "../c" })");
    write("c/Overlay.json", R"({ "base": "../a" })");
    struct Case {
        const char* top;
        std::vector<std::string> named;  // each must appear in the message
    } cases[] = {
        {"system", {(root / "system").string(), "'/etc'", "not a data folder"}},
        {"nowhere", {(root / "nowhere").string(), "'../missing'", "not a data folder"}},
        {"plain", {(root / "plain").string(), "'../elsewhere'", "not a data folder"}},
        {"a", {"loop", (root / "a").string(), (root / "b").string(), (root / "c").string()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        try {
            Resources r(root / c.top);
            // Reached only if the constructor accepted the folder; the number of layers then shows
            // how far the chain was followed.
            ADD_FAILURE() << "loads with layers " << r.Layers().size();
        } catch (const DataError& e) {
            for (const std::string& part : c.named) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }
    // The counterpart to the refusals: the same form of overlay over a real data folder is
    // accepted, so the check does not simply turn every base away.
    write("over/Overlay.json", R"({ "base": "../base" })");
    EXPECT_EQ(Resources(root / "over").Layers().size(), 2u) << "a base with its scenes is a data folder";
    fs::remove_all(root);
}

TEST(ParseDocument, RefusesDeepOrBrokenDocumentsNamingTheFileButNotTheText) {
    struct Case {
        std::string text;
        std::vector<std::string> fragments;
        std::string hidden;
    };
    const std::vector<Case> cases = {
        {std::string(60000, '[') + std::string(60000, ']'), {"deep.json", "deeper than 256"}, ""},
        {"{\n  \"key\": \"SECRET\"\n  \"b\": 1}", {"deep.json", "line 3"}, "SECRET"},
        {R"({"a": {"b": [1, {"c": 2}], "cost": [1, 1e999]}})", {"deep.json", "field 'a.cost'", "beyond double precision"}, ""},
    };
    for (const auto& c : cases) {
        try {
            ParseDocument(c.text, "deep.json");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            for (const auto& f : c.fragments) EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
            if (!c.hidden.empty()) {
                // The message gives the place of the fault but must not quote the document, whose
                // values may not belong in a log.
                EXPECT_EQ(std::string(e.what()).find(c.hidden), std::string::npos) << e.what();
            }
        }
    }
    // The limit itself is still allowed: 256 levels load and a 257th would be refused. The size is
    // 1 because the outermost array holds a single element.
    EXPECT_EQ(ParseDocument(std::string(256, '[') + std::string(256, ']'), "ok.json").size(), 1u) << "256 levels load";
}

// One 32-bit and one 64-bit field, so that each range check can be tried at its own limit.
struct Holder {
    int value = 7;
    std::int64_t big = 0;
    static void Reflect(Fields<Holder>& f) {
        f.Field("value", &Holder::value);
        f.Field("big", &Holder::big);
    }
};

TEST(FieldCodec, WholeNumberFieldsRefuseFractionsAndOutOfRangeValues) {
    // The value -3000000000 fits into 64 bits but not into an int, so the check has to use the
    // range of the target field. A quoted number and a boolean are refused too, not converted.
    for (const char* bad : {"1e20", "2.5", "9223372036854775808", "-3000000000", "\"3\"", "true"}) {
        Holder h;
        ReadContext ctx("holder.json");
        EXPECT_THROW(Fields<Holder>::Get().ReadInto(Json::parse(std::string("{\"value\": ") + bad + "}"), h, ctx), DataError)
            << bad;
    }
    // 2^63 written as a decimal is one past the largest 64-bit value, though it compares equal to it.
    for (const char* bad : {"9.223372036854775808e18", "1e19"}) {
        Holder h;
        ReadContext ctx("holder.json");
        EXPECT_THROW(Fields<Holder>::Get().ReadInto(Json::parse(std::string("{\"big\": ") + bad + "}"), h, ctx), DataError)
            << bad;
    }
    Holder h;
    ReadContext ctx("holder.json");
    // The smallest int is still in range, so the lower limit is inclusive.
    Fields<Holder>::Get().ReadInto(Json::parse("{\"value\": -2147483648}"), h, ctx);
    EXPECT_EQ(h.value, -2147483648);
    // Written as a decimal but without a fraction, so it is accepted as 3. What counts is the
    // value, not how it is spelled.
    Fields<Holder>::Get().ReadInto(Json::parse("{\"value\": 3.0}"), h, ctx);
    EXPECT_EQ(h.value, 3);
}

struct Decimals {
    float speed = 0;
    double cash = 0;
    Vec3 at;
    static void Reflect(Fields<Decimals>& f) { f.Field("speed", &Decimals::speed).Field("cash", &Decimals::cash).Field("at", &Decimals::at); }
};

// A decimal beyond single precision cast to float is undefined; an infinity or NaN spreads through
// every sum it enters. Either is refused naming the field.
TEST(FieldCodec, DecimalFieldsRefuseNumbersBeyondTheirPrecision) {
    const double inf = std::numeric_limits<double>::infinity();
    // Built as Json values and not parsed from text, since JSON has no way to write NaN or
    // infinity. The largest float is about 3.403e38, so 3.5e38 lies just beyond it while still
    // being an ordinary double.
    const std::vector<std::pair<Json, std::string>> cases = {
        {{{"speed", 3.5e38}}, "'speed'"},
        {{{"speed", -1e39}}, "'speed'"},
        {{{"speed", std::nan("")}}, "'speed'"},
        {{{"cash", inf}}, "'cash'"},
        {{{"cash", -inf}}, "'cash'"},
        {{{"at", {0, 1e39, 0}}}, "'at'"},
        {{{"at", {0, 0, inf}}}, "'at'"},
    };
    for (const auto& [doc, field] : cases) {
        Decimals d;
        ReadContext ctx("decimals.json");
        try {
            Fields<Decimals>::Get().ReadInto(doc, d, ctx);
            ADD_FAILURE() << doc.dump() << " is read";
        } catch (const DataError& e) {
            // For a vector the message names the whole field, 'at', whichever component was out of
            // range.
            EXPECT_NE(std::string(e.what()).find("decimals.json: field " + field), std::string::npos) << e.what();
        }
    }
    Decimals d;
    ReadContext ctx("decimals.json");
    // Values just inside the limits: -3.4e38 still fits a float and 1.7e308 a double. 1e-50 lies
    // below the smallest float above zero, about 1.4e-45, and such a loss is accepted while an
    // overflow is not.
    Fields<Decimals>::Get().ReadInto(Json::parse(R"({"speed": -3.4e38, "cash": 1.7e308, "at": [1e-50, 2, 3]})"), d, ctx);
    EXPECT_FLOAT_EQ(d.speed, -3.4e38f);
    EXPECT_DOUBLE_EQ(d.cash, 1.7e308);
    EXPECT_EQ(d.at.x, 0.0f) << "a decimal too small for a float becomes 0";
}
