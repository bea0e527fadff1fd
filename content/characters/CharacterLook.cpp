/*
 * Turns a CharacterLook into a template that assembles a figure from primitive shapes under named
 * pivot transforms. The template's callback runs LookBuilder over the root it is handed, then adds
 * the animator with the character controller and the poser. Meshes hang below pivots, so turning a
 * hip, shoulder or head carries its shapes along. Arms, head and spine bone are children of the
 * body pivot and follow it, while the legs hang from the root and stay put when the body leans.
 */
#include "content/characters/CharacterLook.h"

#include "content/characters/CharacterAnimator.h"
#include "content/templates/RoadObjectParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/player/CharacterPoser.h"

namespace content {
namespace {

using engine::PrimitiveKind;

// Builds one look: a material per colour, shared by the parts that use it.
class LookBuilder {
  public:
    // Keeps references to both arguments, so a builder must not outlive the root or the look.
    LookBuilder(engine::SceneObject& root, const CharacterLook& look)
        : m_look(look), m_root(root.GetTransform()) {}

    void Build() {
        // The shoulder offset grows with the same factor as the torso width, so the arms stay at
        // its sides. At build 1.4 the shoulders sit at 0.378 and the torso is 0.56 wide.
        const float shoulders = 0.27f * m_look.build;
        Leg("LeftLeg", -0.11f);
        Leg("RightLeg", 0.11f);
        engine::Transform& body = Pivot("Body", m_root, {0.0f, 0.8f, 0.0f});
        // The torso is the one shape that asks for a blob shadow; the other parts leave it off, so
        // a figure does not stack several blobs.
        Shape(body, PrimitiveKind::Cube, {0.0f, 0.3f, 0.0f}, {0.4f * m_look.build, 0.56f, 0.24f},
              m_look.outfit, true);
        Shape(body, PrimitiveKind::Cube, {0.0f, 0.04f, 0.0f}, {0.42f * m_look.build, 0.07f, 0.26f},
              m_look.accent);
        // The skirt ignores build: its x scale of 0.56 equals that of the torso at build 1.4.
        if (m_look.dress) {
            Shape(body, PrimitiveKind::Cylinder, {0.0f, -0.12f, 0.0f}, {0.56f, 0.16f, 0.46f}, m_look.outfit);
        }
        // An empty mount point without a mesh. The figure faces +z, so the negative z puts it
        // behind the torso.
        Pivot("mixamorig:Spine1", body, {0.0f, 0.35f, -0.14f});
        Arm("LeftArm", body, -shoulders);
        Arm("RightArm", body, shoulders);
        HeadWithHairAndHat(Pivot("Head", body, {0.0f, 0.62f, 0.0f}));
    }

  private:
    // Finds the material by exact colour or creates it. A look has at most six colours (skin,
    // outfit, accent, hair, hat and the ink), so a linear search is enough. Parts of equal colour
    // share one material, so recolouring it later changes them all.
    std::shared_ptr<engine::Material> Colour(const glm::vec4& color) {
        for (const auto& m : m_materials) {
            if (m->color == color) return m;
        }
        m_materials.push_back(engine::Material::Create("CharacterPart", color));
        return m_materials.back();
    }

    // Pivots carry a position only; sizes go on the meshes, so a part's scale does not stretch
    // what hangs beside it.
    engine::Transform& Pivot(const char* name, engine::Transform& parent, glm::vec3 position) {
        return AddGroup(parent, name, {position}).GetTransform();
    }

    // Each mesh gets the same name, "Mesh", which leaves the pivot names as the ones that tell
    // parts apart.
    void Shape(engine::Transform& parent, PrimitiveKind kind, glm::vec3 position, glm::vec3 scale,
               const glm::vec4& color, bool shadow = false) {
        AddPart(parent, "Mesh", kind, Colour(color), {position, scale}).castBlobShadow = shadow;
    }

    void Leg(const char* name, float x) {
        engine::Transform& hip = Pivot(name, m_root, {x, 0.8f, 0.0f});
        // Under a dress the legs are bare skin; otherwise they take the outfit colour and read as
        // trousers.
        const glm::vec4& leg = m_look.dress ? m_look.skin : m_look.outfit;
        Shape(hip, PrimitiveKind::Capsule, {0.0f, -0.38f, 0.0f}, {0.15f, 0.38f, 0.15f}, leg);
        // The hip is at 0.8, so the shoe's centre is at 0.04, half its 0.08 height: with a unit
        // cube the sole rests at y = 0.
        Shape(hip, PrimitiveKind::Cube, {0.0f, -0.76f, 0.05f}, {0.15f, 0.08f, 0.24f}, m_look.accent);
    }

    void Arm(const char* name, engine::Transform& body, float x) {
        // Relative to the body pivot: 0.8 + 0.52 puts the shoulder 1.32 above the root.
        engine::Transform& shoulder = Pivot(name, body, {x, 0.52f, 0.0f});
        Shape(shoulder, PrimitiveKind::Capsule, {0.0f, -0.24f, 0.0f}, {0.11f, 0.26f, 0.11f}, m_look.outfit);
        Shape(shoulder, PrimitiveKind::Sphere, {0.0f, -0.52f, 0.0f}, glm::vec3(0.11f), m_look.skin);
    }

    void HeadWithHairAndHat(engine::Transform& head) {
        Shape(head, PrimitiveKind::Sphere, {0.0f, 0.14f, 0.0f}, glm::vec3(0.34f), m_look.skin);
        const glm::vec4 ink{0.08f, 0.08f, 0.1f, 1.0f};
        // The eye centres lie about 0.171 from the head's centre, just past half its 0.34 scale,
        // so they show on the surface.
        Shape(head, PrimitiveKind::Sphere, {-0.07f, 0.16f, 0.155f}, glm::vec3(0.05f), ink);
        Shape(head, PrimitiveKind::Sphere, {0.07f, 0.16f, 0.155f}, glm::vec3(0.05f), ink);
        if (m_look.mask) Shape(head, PrimitiveKind::Cube, {0.0f, 0.165f, 0.13f}, {0.36f, 0.07f, 0.1f}, ink);
        const glm::vec4& hair = m_look.hairColor;
        switch (m_look.hair) {
            case CharacterLook::Hair::none:
                break;
            case CharacterLook::Hair::shortCut:
                Shape(head, PrimitiveKind::Sphere, {0.0f, 0.22f, -0.03f}, {0.36f, 0.24f, 0.34f}, hair);
                break;
            case CharacterLook::Hair::longHair:
                Shape(head, PrimitiveKind::Sphere, {0.0f, 0.22f, -0.03f}, {0.37f, 0.25f, 0.35f}, hair);
                Shape(head, PrimitiveKind::Capsule, {0.0f, 0.0f, -0.12f}, {0.34f, 0.22f, 0.14f}, hair);
                break;
            case CharacterLook::Hair::bun:
                Shape(head, PrimitiveKind::Sphere, {0.0f, 0.22f, -0.03f}, {0.36f, 0.24f, 0.34f}, hair);
                Shape(head, PrimitiveKind::Sphere, {0.0f, 0.36f, -0.06f}, glm::vec3(0.17f), hair);
                break;
            case CharacterLook::Hair::ponytail:
                Shape(head, PrimitiveKind::Sphere, {0.0f, 0.22f, -0.03f}, {0.36f, 0.24f, 0.34f}, hair);
                Shape(head, PrimitiveKind::Capsule, {0.0f, 0.08f, -0.2f}, {0.1f, 0.16f, 0.1f}, hair);
                break;
        }
        const glm::vec4& hat = m_look.hatColor;
        // Hats are added over the hair, not instead of it, so they need to be large enough to
        // cover it: the beanie is 0.37 wide against 0.36 for the short cut.
        switch (m_look.hat) {
            case CharacterLook::Hat::none:
                break;
            case CharacterLook::Hat::beanie:
                Shape(head, PrimitiveKind::Sphere, {0.0f, 0.27f, -0.01f}, {0.37f, 0.24f, 0.37f}, hat);
                break;
            case CharacterLook::Hat::cap:
                Shape(head, PrimitiveKind::Sphere, {0.0f, 0.26f, -0.01f}, {0.36f, 0.2f, 0.36f}, hat);
                Shape(head, PrimitiveKind::Cube, {0.0f, 0.27f, 0.19f}, {0.26f, 0.03f, 0.16f}, hat);
                break;
            case CharacterLook::Hat::topHat:
                Shape(head, PrimitiveKind::Cylinder, {0.0f, 0.3f, 0.0f}, {0.44f, 0.015f, 0.44f}, hat);
                Shape(head, PrimitiveKind::Cylinder, {0.0f, 0.43f, 0.0f}, {0.28f, 0.13f, 0.28f}, hat);
                break;
            case CharacterLook::Hat::crown:
                Shape(head, PrimitiveKind::Cylinder, {0.0f, 0.36f, 0.0f}, {0.26f, 0.06f, 0.26f}, hat);
                for (float x : {-0.09f, 0.0f, 0.09f}) {
                    Shape(head, PrimitiveKind::Sphere, {x, 0.45f, 0.08f}, glm::vec3(0.06f), m_look.accent);
                }
                break;
            case CharacterLook::Hat::tiara:
                Shape(head, PrimitiveKind::Cube, {0.0f, 0.33f, 0.06f}, {0.26f, 0.04f, 0.04f}, hat);
                Shape(head, PrimitiveKind::Sphere, {0.0f, 0.37f, 0.08f}, glm::vec3(0.07f), m_look.accent);
                break;
        }
    }

    const CharacterLook& m_look;
    engine::Transform& m_root;
    std::vector<std::shared_ptr<engine::Material>> m_materials;
};

}  // namespace

// The callback captures the look by value, because it runs whenever the template is built and the
// caller's look may be gone by then. The parts are built first, so the named pivots exist when the
// animator and poser are added.
std::shared_ptr<const engine::ObjectTemplate> MakeCharacterVisual(const std::string& name,
                                                                  const CharacterLook& look) {
    return std::make_shared<engine::ObjectTemplate>(name, [look](engine::SceneObject& root) {
        LookBuilder(root, look).Build();
        root.AddComponent<engine::Animator>().SetRuntimeController(CharacterAnimatorController());
        root.AddComponent<game::CharacterPoser>();
    });
}

}  // namespace content
