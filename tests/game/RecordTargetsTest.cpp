/*
 * Checks that RecordTargetFinder returns for an object exactly the components that asking the
 * object by type gives, even when objects under one template identifier are made up differently.
 * Each case uses one finder for several objects, so anything it carries over from an earlier
 * instance is put to the test by the next. AskedByType supplies the expected parts and ExpectSame
 * compares them.
 */
#include "engine/core/Scene.h"
#include "game/collectables/CivilCollectable.h"
#include "game/core/capture/CollectableDataCapture.h"
#include "game/core/capture/DataCapturePrefabInfo.h"
#include "game/core/capture/TransformDataCapture.h"
#include "game/flow/RecordTargets.h"
#include "game/player/PlayerController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using game::RecordTargets;

// What asking the object for each type gives.
RecordTargets AskedByType(const engine::SceneObject& object) {
    // Goes to the object itself and not through the finder, which makes it the reference. A new
    // field in RecordTargets must be added here and in ExpectSame, or it goes unchecked.
    RecordTargets asked;
    asked.info = object.GetComponent<game::DataCapturePrefabInfo>();
    asked.captures = game::DataCaptureMain::FindCaptures(object);
    asked.player = object.GetComponent<game::PlayerController>();
    asked.civil = object.GetComponent<game::CivilCollectable>();
    return asked;
}

void ExpectSame(const RecordTargets& found, const RecordTargets& asked) {
    // Pointers are compared, not contents, so an equal component on another object counts as
    // wrong.
    EXPECT_EQ(found.info, asked.info);
    EXPECT_EQ(found.captures.transform, asked.captures.transform);
    EXPECT_EQ(found.captures.example, asked.captures.example);
    EXPECT_EQ(found.captures.collectable, asked.captures.collectable);
    EXPECT_EQ(found.captures.mathCol, asked.captures.mathCol);
    EXPECT_EQ(found.captures.jumpArea, asked.captures.jumpArea);
    EXPECT_EQ(found.player, asked.player);
    EXPECT_EQ(found.civil, asked.civil);
}

// A placed civilian the way its template builds it.
engine::SceneObject& Civilian(engine::Scene& scene, const std::string& name) {
    engine::SceneObject& object = scene.CreateObject(name);
    // The same 102 is passed to Find below, so the instances count as one template's.
    object.AddComponent<game::DataCapturePrefabInfo>(102);
    object.AddComponent<game::TransformDataCapture>();
    object.AddComponent<game::CollectableDataCapture>();
    object.AddComponent<game::CivilCollectable>();
    return object;
}

// Another instance placed under the same template identifier, as built or changed since.
struct Variant {
    const char* name;
    // The lambdas below spell out their reference return type; without it they would try to return
    // the object by value.
    std::function<engine::SceneObject&(engine::Scene&)> make;
};

TEST(RecordTargets, EachInstanceGetsThePartsAskingByTypeGivesWhateverTheTemplatesEarlierOnesHad) {
    const Variant variants[] = {
        {"as its template",
         [](engine::Scene& scene) -> engine::SceneObject& { return Civilian(scene, "v"); }},
        {"a second capture of a kind after the first",
         [](engine::Scene& scene) -> engine::SceneObject& {
             engine::SceneObject& o = Civilian(scene, "v");
             // Two components now fit one type, and the finder must pick the same one as
             // GetComponent.
             o.AddComponent<game::TransformDataCapture>();
             return o;
         }},
        {"its transform capture destroyed",
         [](engine::Scene& scene) -> engine::SceneObject& {
             engine::SceneObject& o = Civilian(scene, "v");
             scene.Destroy(*o.GetComponent<game::TransformDataCapture>());
             // A frame is run so that the destruction has gone through before the finder is asked.
             scene.Frame(0.02f);
             return o;
         }},
        {"the same parts in another order",
         [](engine::Scene& scene) -> engine::SceneObject& {
             engine::SceneObject& o = scene.CreateObject("v");
             o.AddComponent<game::DataCapturePrefabInfo>(102);
             o.AddComponent<game::CollectableDataCapture>();
             o.AddComponent<game::TransformDataCapture>();
             o.AddComponent<game::CivilCollectable>();
             return o;
         }},
        {"a civilian behaviour only",
         [](engine::Scene& scene) -> engine::SceneObject& {
             // This object has no prefab info at all, although it is looked up under 102.
             engine::SceneObject& o = scene.CreateObject("v");
             o.AddComponent<game::CivilCollectable>();
             return o;
         }},
    };
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        // Scene and finder are new for each variant, so no case can lean on what an earlier one
        // left behind.
        engine::Scene scene;
        game::RecordTargetFinder finder;
        engine::SceneObject& first = Civilian(scene, "first");
        ExpectSame(finder.Find(102, first), AskedByType(first));
        engine::SceneObject& other = variant.make(scene);
        ExpectSame(finder.Find(102, other), AskedByType(other));
        // The template's instances after another one still find their own parts.
        engine::SceneObject& again = Civilian(scene, "again");
        ExpectSame(finder.Find(102, again), AskedByType(again));
        // The first object is asked again last: its answer must not have been replaced by the
        // parts of the objects seen since.
        ExpectSame(finder.Find(102, first), AskedByType(first));
    }
}

}  // namespace
