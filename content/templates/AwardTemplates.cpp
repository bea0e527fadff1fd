/*
 * Makes each award in three forms: a small 3D look, a coloured picture and a dark silhouette.
 * AddAwardLook assembles the model from primitives, and MakeAwardDefinitions wraps it in a
 * template that can be built later. AddAwardPictures registers the pictures under the names that
 * the definitions refer to, so both take them from OpenPicture and ShadowPicture. An id added to
 * kAwardIds gets its pictures and definition from the loops, but stays a plain gold shape until
 * AddAwardLook and AwardColour have a branch for it.
 */
#include "content/templates/AwardTemplates.h"

#include "content/templates/RoadObjectParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/graphics/BitmapLibrary.h"
#include "engine/graphics/ProceduralBitmaps.h"
#include "game/collectables/RotateSelf.h"

#include <cmath>

namespace content {

using engine::PrimitiveKind;

// The parts hang under one group scaled to 0.35, and that group is returned so a caller can resize
// the whole award at once.
engine::SceneObject& AddAwardLook(engine::Transform& parent, const std::string& id) {
    engine::SceneObject& award = AddGroup(parent, id, {glm::vec3(0.0f), glm::vec3(0.35f)});
    engine::Transform& t = award.GetTransform();
    const glm::vec4 pearl{0.96f, 0.95f, 0.9f, 1.0f};
    const glm::vec4 gem{0.55f, 0.85f, 1.0f, 1.0f};
    if (id == "pearlgirl") {
        AddPart(t, "Frame", PrimitiveKind::Cube, glm::vec4(0.35f, 0.2f, 0.1f, 1.0f),
                {{}, {0.8f, 1.0f, 0.08f}});
        // The frame is 0.08 deep, so its front is at z = -0.04; the pearl's centre at -0.06 makes
        // it bulge out on that side.
        AddPart(t, "Pearl", PrimitiveKind::Sphere, pearl, {{0.0f, 0.0f, -0.06f}, glm::vec3(0.25f)});
    } else if (id == "choker") {
        // Eight beads, 0.785 radians (about an eighth of a turn) apart, close a ring of radius
        // 0.4. Bead 2 has an angle of 1.57 and lands at about (0, 0.4). A different bead count
        // needs a different step.
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 0.785f;
            AddPart(t, "Bead", PrimitiveKind::Sphere, pearl,
                    {{0.4f * std::cos(a), 0.4f * std::sin(a), 0.0f}, glm::vec3(0.18f)});
        }
    } else if (id == "diamondring") {
        // The quarter turn about X stands the flat cylinder up, so its round face looks along Z.
        AddPart(t, "Band", PrimitiveKind::Cylinder, Colors::kGold,
                {{}, {0.6f, 0.06f, 0.6f}, {90.0f, 0.0f, 0.0f}});
        AddPart(t, "Diamond", PrimitiveKind::Cube, gem,
                {{0.0f, 0.4f, 0.0f}, glm::vec3(0.3f), {45.0f, 0.0f, 45.0f}});
    } else if (id == "oscar") {
        AddPart(t, "Figure", PrimitiveKind::Capsule, Colors::kGold,
                {{0.0f, 0.2f, 0.0f}, {0.25f, 0.45f, 0.25f}});
        AddPart(t, "Base", PrimitiveKind::Cylinder, Colors::kGunMetal,
                {{0.0f, -0.35f, 0.0f}, {0.4f, 0.1f, 0.4f}});
    } else if (id == "queencrown") {
        AddPart(t, "Band", PrimitiveKind::Cylinder, Colors::kGold, {{}, {0.7f, 0.2f, 0.7f}});
        AddPart(t, "Jewel", PrimitiveKind::Sphere, Colors::kHeart, {{0.0f, 0.3f, 0.0f}, glm::vec3(0.22f)});
    } else if (id == "bitcoin") {
        AddPart(t, "Coin", PrimitiveKind::Cylinder, Colors::kGold,
                {{}, {0.8f, 0.06f, 0.8f}, {90.0f, 0.0f, 0.0f}});
    } else if (id == "monalisa") {
        AddPart(t, "Frame", PrimitiveKind::Cube, Colors::kGold, {{}, {0.8f, 1.0f, 0.08f}});
        // The canvas front lies at -0.03 - 0.025 = -0.055, just ahead of the frame's front at
        // -0.04, so the frame does not hide it.
        AddPart(t, "Canvas", PrimitiveKind::Cube, glm::vec4(0.35f, 0.4f, 0.2f, 1.0f),
                {{0.0f, 0.0f, -0.03f}, {0.65f, 0.85f, 0.05f}});
    } else {
        AddPart(t, "Star", PrimitiveKind::Sphere, Colors::kGold, {{}, glm::vec3(0.5f)});
    }
    return award;
}

namespace {

constexpr int kAwardPicture = 96;

// Picks the picture's fill by id; an unknown id gets the same gold as "oscar".
glm::u8vec4 AwardColour(const std::string& id) {
    if (id == "pearlgirl") return {120, 190, 255, 255};
    if (id == "choker") return {245, 245, 235, 255};
    if (id == "diamondring") return {140, 230, 255, 255};
    if (id == "oscar") return {255, 205, 50, 255};
    if (id == "queencrown") return {255, 170, 40, 255};
    if (id == "bitcoin") return {255, 150, 30, 255};
    if (id == "monalisa") return {120, 160, 80, 255};
    return {255, 205, 50, 255};
}

std::string OpenPicture(const std::string& id) {
    return "award_" + id;
}

std::string ShadowPicture(const std::string& id) {
    return "award_" + id + "_shadow";
}

}  // namespace

void AddAwardPictures(engine::BitmapLibrary& library) {
    // The painters run after this loop has moved on, so the coloured one carries its own copy of
    // the colour. The silhouette needs no capture, as its dark grey is the same for each award.
    for (const char* id : kAwardIds) {
        // Painted when first drawn: a headless run never does.
        library.AddPainted(OpenPicture(id), {kAwardPicture, kAwardPicture},
                           [colour = AwardColour(id)] { return engine::MakeCircle(kAwardPicture, colour); });
        library.AddPainted(ShadowPicture(id), {kAwardPicture, kAwardPicture}, [] {
            return engine::MakeCircle(kAwardPicture, {40, 40, 55, 255});
        });
    }
}

// The result follows the order of kAwardIds. Each template captures its name by value, because the
// builder runs after this function has returned.
std::vector<game::AwardData> MakeAwardDefinitions() {
    std::vector<game::AwardData> awards;
    for (const char* id : kAwardIds) {
        const std::string name = id;
        auto award =
            std::make_shared<engine::ObjectTemplate>("Award_" + name, [name](engine::SceneObject& root) {
                // Replaces the group's 0.35 scale with 0.6, so the trophy is larger than the look
                // AddAwardLook gives by itself.
                AddAwardLook(root.GetTransform(), name).GetTransform().SetLocalScale(glm::vec3(0.6f));
                auto& spin = root.AddComponent<game::RotateSelf>();
                spin.speed = 90.0f;
                spin.rotX = true;
                // The spin is set up but switched off, so a new trophy stands still until the
                // component is enabled.
                spin.SetEnabled(false);
            });
        awards.push_back({name, std::move(award), OpenPicture(name), OpenPicture(name), ShadowPicture(name)});
    }
    return awards;
}

}  // namespace content
