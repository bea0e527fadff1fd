/*
 * Fixes the order in which a Scene calls its components' hooks, and how long objects, handles and
 * type indexes stay valid. Recorder components write each hook they receive into a journal, and
 * the tests compare that journal with the exact sequence expected after activating, running a
 * frame or destroying. Activation calls OnCreate and OnEnable at once, while Start waits for a
 * frame, and Destroy takes effect at the end of the next Frame. Other tests follow Handle and
 * Index through the same events, and the last one covers the teardown of a whole scene.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Component;
using engine::Scene;
using engine::SceneObject;

// Writes every hook it receives into a shared journal.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : m_journal(journal), m_name(std::move(name)) {}

    // Runs after the hook has been noted, so "enable" stands in the journal ahead of whatever this
    // function causes.
    std::function<void()> onEnable;

    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        if (onEnable) onEnable();
    }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }

  private:
    void Note(const char* hook) { m_journal.push_back(m_name + "." + hook); }
    // Held by reference, so the journal must outlive the component, including its OnDestroy.
    std::vector<std::string>& m_journal;
    std::string m_name;
};

// Serves the handle, lookup and index tests, where a component merely has to exist and be of a
// known type.
class NoHooks : public Component {};

struct LifecycleTest : ::testing::Test {
    std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
    Scene scene;
};

TEST_F(LifecycleTest, ParentBeforeChildOnActivationAndFrame) {
    // Created inactive, so both recorders can be attached before any hook runs, and one SetActive
    // then sets off the whole sequence.
    SceneObject& parent = scene.CreateObject("parent", nullptr, false);
    SceneObject& child = scene.CreateObject("child", &parent.GetTransform());
    parent.AddComponent<Recorder>(journal, "p");
    child.AddComponent<Recorder>(journal, "c");
    EXPECT_TRUE(journal.empty()) << "nothing runs before the first activation";

    // The parent gets both create and enable before the child gets either; the frame hooks, in
    // contrast, go through all objects one hook at a time.
    parent.SetActive(true);
    scene.Frame(0.016f);
    parent.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.create", "p.enable", "c.create", "c.enable", "p.start",
                                                 "c.start", "p.update", "c.update", "p.late", "c.late",
                                                 "p.disable", "c.disable"}));

    journal.clear();
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.enable", "c.enable"})) << "create and start happen once";
}

TEST_F(LifecycleTest, HandlerDeactivatingAChildStopsItsActivation) {
    SceneObject& parent = scene.CreateObject("parent", nullptr, false);
    SceneObject& child = scene.CreateObject("child", &parent.GetTransform());
    auto& p = parent.AddComponent<Recorder>(journal, "p");
    child.AddComponent<Recorder>(journal, "c");
    // Runs in the middle of the parent's activation, before the walk has reached the child.
    p.onEnable = [&] { child.SetActive(false); };

    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.create", "p.enable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The parent is active by now, so this alone is enough to activate the child.
    child.SetActive(true);
    EXPECT_EQ(journal.back(), "c.enable");
}

TEST_F(LifecycleTest, HandlerDeactivatingItsOwnObjectLeavesLaterComponentsUntouched) {
    SceneObject& object = scene.CreateObject("o", nullptr, false);
    auto& first = object.AddComponent<Recorder>(journal, "a");
    object.AddComponent<Recorder>(journal, "b");
    // The object goes inactive while its first component is being enabled. That component hears
    // its disable, and the second one hears nothing, not even create.
    first.onEnable = [&] { object.SetActive(false); };
    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "a.disable"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabled) {
    SceneObject& object = scene.CreateObject("o");
    // The object is already active, so create and enable run inside AddComponent; Start is still
    // owed when the component is disabled on the next line.
    auto& r = object.AddComponent<Recorder>(journal, "r");
    r.SetEnabled(false);
    scene.Frame(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.create", "r.enable", "r.disable"}));
    r.SetEnabled(true);
    scene.Frame(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.create", "r.enable", "r.disable", "r.enable", "r.start",
                                                 "r.update", "r.late"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent.GetTransform());
    child.AddComponent<Recorder>(journal, "c");
    // Watches the child, although it is the parent that gets destroyed: the child has to go along
    // with it.
    engine::Handle<SceneObject> handle(&child);
    scene.Frame(0.016f);
    journal.clear();

    scene.Destroy(parent);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    EXPECT_EQ(scene.Find("child"), &child);
    // The doomed child still takes part in this frame: it gets its update and late update first,
    // then disable and destroy.
    scene.Frame(0.016f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(scene.Find("child"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.update", "c.late", "c.disable", "c.destroy"}));
}

TEST_F(LifecycleTest, AHandleReadsNullOnceItsTargetIsGoneHoweverLateItWasMade) {
    // A target's life token is made when the first handle is: at any moment up to its destruction.
    struct Late : Component {
        std::vector<engine::Handle<Component>>* handles = nullptr;
        // Makes a first handle to a component whose destruction is already under way, the latest
        // moment possible; it must read null afterwards like the others.
        void OnDestroy() override { handles->emplace_back(this); }
    };
    std::vector<engine::Handle<Component>> handles;
    SceneObject& object = scene.CreateObject("o");
    auto& early = object.AddComponent<NoHooks>();
    object.AddComponent<Late>().handles = &handles;
    auto& untouched = object.AddComponent<NoHooks>();
    handles.emplace_back(&early);
    scene.Frame(0.016f);
    scene.Destroy(object);
    // Made after Destroy was called but before the frame ends, so it still has to read as alive
    // below.
    handles.emplace_back(&untouched);
    engine::Handle<SceneObject> owner(&object);
    EXPECT_TRUE(owner && handles[0] && handles[1]) << "alive until the end of the frame";
    scene.Frame(0.016f);
    ASSERT_EQ(handles.size(), 3u) << "the last one was made in OnDestroy";
    for (const auto& handle : handles) EXPECT_FALSE(handle);
    EXPECT_FALSE(owner);
    SceneObject& other = scene.CreateObject("other");
    EXPECT_TRUE(engine::Handle<SceneObject>(&other)) << "a first handle to a living object";
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    SceneObject& object = scene.CreateObject("o");
    struct Spawner : Component {
        std::vector<std::string>* journal = nullptr;
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            // Adds to the object whose components are being updated at this moment, so the update
            // loop has to cope with the list growing under it. The flag keeps later frames from
            // adding more.
            Object().AddComponent<Recorder>(*journal, "new");
        }
    };
    object.AddComponent<Spawner>().journal = &journal;
    scene.Frame(0.016f);
    // Create and enable run at once inside AddComponent, but this frame's starts are over, so
    // Start, update and late update all wait for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"new.create", "new.enable"}))
        << "a component added mid-frame gets no frame hook before its Start";
    journal.clear();
    scene.Frame(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"new.start", "new.update", "new.late"}));
}

TEST_F(LifecycleTest, LookupsHonourInactiveFlag) {
    SceneObject& root = scene.CreateObject("root");
    SceneObject& hidden = scene.CreateObject("hidden", &root.GetTransform(), false);
    auto& deep = hidden.AddComponent<NoHooks>();
    // Lookups skip inactive objects unless told otherwise; passing true includes them.
    EXPECT_EQ(root.GetComponentInChildren<NoHooks>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<NoHooks>(true), &deep);
    EXPECT_EQ(scene.FindObjectsOfType<NoHooks>().size(), 0u);
    EXPECT_EQ(scene.FindObjectsOfType<NoHooks>(true).size(), 1u);
    // The search upwards begins with the object itself, not with its parent.
    EXPECT_EQ(hidden.GetComponentInParent<NoHooks>(true), &deep);
    EXPECT_EQ(scene.Find("root/hidden"), nullptr) << "Find sees active objects only";
}

// Component names in an index, in its order.
template <typename T>
std::vector<std::string> Listed(const Scene& scene) {
    std::vector<std::string> names;
    // Lists the name of the owning object, once per component, so an object with two matching
    // components appears twice.
    scene.Index<T>().ForEach([&](const T& c) { names.push_back(c.Object().Name()); });
    return names;
}

TEST_F(LifecycleTest, IndexHoldsEveryComponentOfItsTypeInCreationOrderAsTheyComeAndGo) {
    struct Special : NoHooks {};
    SceneObject& parent = scene.CreateObject("parent", nullptr, false);
    SceneObject& late = scene.CreateObject("late");
    SceneObject& early = scene.CreateObject("early", &parent.GetTransform());
    early.AddComponent<NoHooks>();  // added before `late`'s, though later in the hierarchy
    late.AddComponent<Recorder>(journal, "r");
    late.AddComponent<Special>();
    EXPECT_EQ(Listed<NoHooks>(scene), (std::vector<std::string>{"early", "late"}))
        << "a new index finds what exists, inactive and derived ones too, in creation order";
    EXPECT_EQ(Listed<Special>(scene), (std::vector<std::string>{"late"}));

    std::vector<SceneObject*> made;
    for (int i = 0; i < 6; ++i) {
        made.push_back(&scene.CreateObject("n" + std::to_string(i)));
        made.back()->AddComponent<NoHooks>();
    }
    // Leaves gaps at the start and in the middle of the index, so closing them must not disturb
    // the order of the rest.
    for (int i : {0, 2, 3, 4}) scene.Destroy(*made[static_cast<std::size_t>(i)]);
    // "early", "late" and the six new objects make eight; the four marked ones still count.
    EXPECT_EQ(scene.Index<NoHooks>().Count(), 8u) << "destruction waits for the end of the frame";
    scene.Frame(0.016f);
    EXPECT_EQ(Listed<NoHooks>(scene), (std::vector<std::string>{"early", "late", "n1", "n5"}));
    scene.Destroy(late);
    scene.Frame(0.016f);
    EXPECT_EQ(Listed<NoHooks>(scene), (std::vector<std::string>{"early", "n1", "n5"}));
    // Destroying "late" took away a Special and a Recorder, so these two indexes must have lost
    // their entries as well.
    EXPECT_EQ(scene.Index<Special>().Count(), 0u);
    EXPECT_EQ(scene.Index<Recorder>().Count(), 0u);
    made[1]->AddComponent<NoHooks>();
    // The order is that of the components, not of their objects: the second one on "n1" goes to
    // the end.
    EXPECT_EQ(Listed<NoHooks>(scene), (std::vector<std::string>{"early", "n1", "n5", "n1"}));
    // The Special index has seen many plain NoHooks by now; a Special still joins it, and the base's.
    made[5]->AddComponent<Special>();
    EXPECT_EQ(Listed<Special>(scene), (std::vector<std::string>{"n5"}));
    EXPECT_EQ(Listed<NoHooks>(scene), (std::vector<std::string>{"early", "n1", "n5", "n1", "n5"}));
}

TEST_F(LifecycleTest, AnIndexMadeLateTakesWhatComesAfterItAsWellAsWhatWasThere) {
    struct Special : NoHooks {};
    // Two levels below NoHooks, so one component of this type belongs to three indexes.
    struct Rare : Special {};
    (void)scene.Index<Special>();
    SceneObject& before = scene.CreateObject("before");
    before.AddComponent<Rare>();
    // Rare components have joined the Special index; a base index made now must take them too.
    EXPECT_EQ(Listed<NoHooks>(scene), (std::vector<std::string>{"before"}));
    SceneObject& after = scene.CreateObject("after");
    after.AddComponent<Rare>();
    // A plain NoHooks joins the base index but not the Special one, which is why "after" is listed
    // twice in the first and once in the second.
    after.AddComponent<NoHooks>();
    EXPECT_EQ(Listed<NoHooks>(scene), (std::vector<std::string>{"before", "after", "after"}));
    EXPECT_EQ(Listed<Special>(scene), (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(scene.Index<Rare>().Count(), 2u);
    // One removal has to reach the index of the component's own type and those of both its bases.
    scene.Destroy(before);
    scene.Frame(0.016f);
    EXPECT_EQ(Listed<NoHooks>(scene), (std::vector<std::string>{"after", "after"}));
    EXPECT_EQ(Listed<Special>(scene), (std::vector<std::string>{"after"}));
    EXPECT_EQ(Listed<Rare>(scene), (std::vector<std::string>{"after"}));
}

// Toggles a recorder's component in its Update, after this frame's starts have run, so whatever
// it enables waits for the next frame's.
struct Toggler : Component {
    std::function<void()> act;
    void Update() override {
        // Empties act before calling it, so the action runs in a single frame.
        if (act) std::exchange(act, nullptr)();
    }
};

// Each case builds a component that is waiting for its Start, changes it in the same update, and
// then checks what it hears in the following frame. A component queued twice would report two
// starts, and one destroyed while waiting must report none.
TEST_F(LifecycleTest, AComponentWaitingForItsStartStartsOnceOrNeverWhenDestroyedFirst) {
    struct Case {
        const char* name;
        std::function<void(Scene&, SceneObject&, Recorder&)> act;
        std::vector<std::string> next;  // what the recorder hears in the next frame
    };
    const std::vector<Case> cases = {
        {"enabled twice",
         [](Scene&, SceneObject&, Recorder& r) {
             r.SetEnabled(false);
             r.SetEnabled(true);
             r.SetEnabled(false);
             r.SetEnabled(true);
         },
         {"r.start", "r.update", "r.late"}},
        {"object toggled",
         [](Scene&, SceneObject& o, Recorder&) {
             o.SetActive(false);
             o.SetActive(true);
         },
         {"r.start", "r.update", "r.late"}},
        {"destroyed", [](Scene& s, SceneObject&, Recorder& r) { s.Destroy(r); }, {}},
        {"its object destroyed", [](Scene& s, SceneObject& o, Recorder&) { s.Destroy(o); }, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> heard;  // outlives the scene, whose teardown still reports
        Scene local;
        SceneObject& driver = local.CreateObject("driver");
        auto& toggler = driver.AddComponent<Toggler>();
        // act is still empty in this frame, so the toggler's first update does nothing.
        local.Frame(0.016f);
        SceneObject& object = local.CreateObject("o");
        toggler.act = [&] {
            // Added during an update, the recorder is created and enabled at once but has missed
            // this frame's starts, so the case's action meets it while it waits.
            auto& r = object.AddComponent<Recorder>(heard, "r");
            c.act(local, object, r);
        };
        local.Frame(0.016f);
        // Drops what was heard while adding and toggling; the next frame alone is judged.
        heard.clear();
        local.Frame(0.016f);
        EXPECT_EQ(heard, c.next) << c.name;
    }
}

TEST_F(LifecycleTest, ASceneGoingAwayTellsEveryComponentWhileTheIndexesStayExact) {
    // Roots go from the last; in each, OnDisable down the hierarchy first, then OnDestroy.
    struct Watcher : Recorder {
        using Recorder::Recorder;
        std::vector<std::size_t>* counts = nullptr;
        void OnDestroy() override {
            Recorder::OnDestroy();
            // Counts from inside the teardown, when the index must already be without the
            // components destroyed earlier. Watcher derives from Recorder, so it is in that index
            // itself.
            counts->push_back(GetScene().Index<Recorder>().Count());
        }
    };
    std::vector<std::size_t> counts;
    {
        Scene local;
        SceneObject& first = local.CreateObject("first");
        first.AddComponent<Watcher>(journal, "w").counts = &counts;
        SceneObject& second = local.CreateObject("second");
        second.AddComponent<Recorder>(journal, "s");
        SceneObject& child = local.CreateObject("child", &second.GetTransform());
        child.AddComponent<Recorder>(journal, "c");
        // Created and enabled by AddComponent, then disabled, so at teardown it reports destroy
        // but no second disable.
        child.AddComponent<Recorder>(journal, "d").SetEnabled(false);
        SceneObject& pooled = local.CreateObject("pooled", &second.GetTransform(), false);
        // Its object is never activated, so OnCreate never runs and the teardown must pass it over
        // in silence.
        pooled.AddComponent<Recorder>(journal, "never");
        local.CreateObject("last").AddComponent<NoHooks>();
        (void)local.Index<Recorder>();
        local.Frame(0.016f);
        // Clears the hooks of setup and frame, leaving the journal to what happens as the scene is
        // destroyed at the closing brace.
        journal.clear();
    }
    // "second" goes before "first", being the later root. Its disables for s and c come ahead of
    // the destroys for s, c and d, and only then does the watcher hear anything.
    EXPECT_EQ(journal, (std::vector<std::string>{"s.disable", "c.disable", "s.destroy", "c.destroy",
                                                 "d.destroy", "w.disable", "w.destroy"}))
        << "a component never created hears nothing";
    EXPECT_EQ(counts, (std::vector<std::size_t>{1u})) << "only the watcher itself is still indexed";
}

}  // namespace
