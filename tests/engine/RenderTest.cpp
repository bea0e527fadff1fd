/*
 * These tests pin down the conventions of the rendering code without drawing anything: they build
 * small scenes or plain inputs, call the engine, and compare the numbers it hands back. The
 * projection tests run a tilted camera through both projection kinds and check screen directions,
 * depth range, picking rays and triangle winding. The queue tests share a fixture that adds
 * objects to a scene, rebuilds the render queue and reads its batches and instances, so a change
 * to a material, transform or active flag counts only once the queue is built again. The remaining
 * tests cover field of view conversion, primitive meshes, blob shadows, filled sprites, rectangle
 * packing and the bitmap library.
 */
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/BitmapLibrary.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FieldOfView.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/ProceduralBitmaps.h"
#include "engine/path/BezierPath.h"
#include "engine/path/RoadMeshData.h"
#include "engine/path/VertexPath.h"
#include "engine/render/ParticleBatch.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/ui/SpriteRegistry.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <span>

namespace {

using namespace engine;

// Projects a world point and divides by w, so that a visible point lands within -1 to 1 on each
// axis. There is no guard for w = 0, which a perspective camera gives for points in its own plane;
// callers pass points in front of the camera.
glm::vec3 Ndc(const Camera& camera, const glm::vec3& world) {
    const glm::vec4 clip = camera.ViewProjection() * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
}

// The scene holds the camera object and the raw pointer refers into it, so the pointer is good
// only while the rig is alive.
struct CameraRig {
    Scene scene;
    Camera* camera;

    explicit CameraRig(Camera::Projection projection) {
        SceneObject& o = scene.CreateObject("Camera");
        o.SetTag("MainCamera");
        camera = &o.AddComponent<Camera>();
        camera->projection = projection;
        // Somewhere awkward, so a sign slip in any axis shows.
        o.GetTransform().SetPosition({3, 5, -7});
        o.GetTransform().SetEulerAngles({20, 35, 10});
    }
    const Transform& T() const { return camera->GetTransform(); }
};

class RenderProjection : public ::testing::TestWithParam<Camera::Projection> {};

// The position and angles of the rig are arbitrary, so each check steps along the camera's own
// axes instead of the world's. Ten units ahead must fall between the clip planes, which the two
// depth checks confirm.
TEST_P(RenderProjection, MapsViewAxesToClipSpaceWithoutMirroring) {
    CameraRig rig(GetParam());
    const glm::vec3 ahead = rig.T().Position() + rig.T().Forward() * 10.0f;
    const glm::vec3 centre = Ndc(*rig.camera, ahead);
    EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
    EXPECT_GT(centre.z, -1.0f);
    EXPECT_LT(centre.z, 1.0f);

    // One unit sideways has to move the point by more than 0.01, so rounding noise around zero
    // cannot pass for the right direction.
    EXPECT_GT(Ndc(*rig.camera, ahead + rig.T().Right()).x, 0.01f) << "camera right is screen right";
    EXPECT_GT(Ndc(*rig.camera, ahead + rig.T().Up()).y, 0.01f) << "camera up is screen up";
    EXPECT_LT(Ndc(*rig.camera, ahead - rig.T().Forward() * 5.0f).z, centre.z) << "nearer is smaller depth";

    // Points on the view axis exactly at the two clip planes must map to the ends of a -1 to 1
    // depth range; a projection built for a 0 to 1 range would fail at the near plane.
    const float nearZ =
        Ndc(*rig.camera, rig.T().Position() + rig.T().Forward() * rig.camera->nearClipPlane).z;
    const float farZ = Ndc(*rig.camera, rig.T().Position() + rig.T().Forward() * rig.camera->farClipPlane).z;
    EXPECT_NEAR(nearZ, -1.0f, 1e-3f);
    EXPECT_NEAR(farZ, 1.0f, 1e-3f);
}

TEST_P(RenderProjection, LensShiftMovesThePictureAndRaysFollow) {
    CameraRig rig(GetParam());
    rig.scene.SetScreenSize({540, 960});
    const glm::vec3 ahead = rig.T().Position() + rig.T().Forward() * 10.0f;
    const glm::vec3 beside = ahead + rig.T().Right() + rig.T().Up() * 2.0f;
    // Taken after the screen size is set and before the shift, so the later difference comes from
    // the lens shift alone.
    const glm::vec3 before = Ndc(*rig.camera, beside);
    // The shift is a fraction of the picture's size, while clip space is two units across, so it
    // doubles: 0.1 gives 0.2 and -0.15 gives -0.3.
    rig.camera->lensShift = {0.1f, -0.15f};
    // A fifth of the width right and three tenths of the height down in clip space's two units.
    EXPECT_NEAR(Ndc(*rig.camera, ahead).x, 0.2f, 1e-4f);
    EXPECT_NEAR(Ndc(*rig.camera, ahead).y, -0.3f, 1e-4f);
    EXPECT_NEAR(Ndc(*rig.camera, beside).x, before.x + 0.2f, 1e-4f) << "every point moves alike";
    EXPECT_NEAR(Ndc(*rig.camera, beside).y, before.y - 0.3f, 1e-4f);
    // The ray through the point's pixel still finds the point: input and picture agree.
    const glm::vec3 pixel = rig.camera->WorldToScreenPoint(beside);
    const Ray ray = rig.camera->ScreenPointToRay(glm::vec2(pixel));
    // The foot of the perpendicular from the point onto the ray, which makes the distance checked
    // next the amount by which the ray misses. The formula holds only for a direction of unit
    // length.
    const glm::vec3 along = ray.origin + ray.direction * glm::dot(beside - ray.origin, ray.direction);
    EXPECT_LT(glm::distance(along, beside), 1e-3f);
}

// The renderer culls with clockwise front faces: every triangle of every mesh that faces
// the camera must run clockwise on screen.
TEST_P(RenderProjection, TrianglesFacingTheCameraRunClockwiseOnScreen) {
    CameraRig rig(GetParam());
    PathPointsData road;
    road.points = {{0, 0, 0}, {0, 0, 3}, {2, 0, 6}, {2, 0, 10}};
    std::vector<std::shared_ptr<const Mesh>> meshes{
        Mesh::FromRoad(RoadMeshData(VertexPath(BezierPath(road)), {}))};
    // Walks the enum by number, so it relies on the kinds being consecutive from zero with Plane
    // last. A kind added after Plane would not be reached.
    for (int k = 0; k <= static_cast<int>(PrimitiveKind::Plane); ++k) {
        meshes.push_back(PrimitiveMesh(static_cast<PrimitiveKind>(k)));
        // The range is evaluated once before the first push, so it still refers to the full mesh
        // although the vector grows and its last element changes inside the loop.
        for (const PrimitiveDetail& copy : CoarserCopies(meshes.back().get())) meshes.push_back(copy.mesh);
    }
    // Thirty units ahead keeps every mesh wholly in front of the camera, the largest being about
    // ten units long, so w stays positive and the perspective divide cannot flip a triangle.
    const glm::vec3 place = rig.T().Position() + rig.T().Forward() * 30.0f;
    for (const auto& mesh : meshes) {
        int facing = 0;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            glm::vec3 world[3];
            glm::vec2 screen[3];
            for (int c = 0; c < 3; ++c) {
                world[c] = mesh->positions[mesh->indices[i + c]] + place;
                screen[c] = glm::vec2(Ndc(*rig.camera, world[c]));
            }
            // The corner order alone decides which way a triangle faces. For corners (0,0,0),
            // (0,1,0), (1,0,0) the cross product is (0,0,-1), towards a viewer who looks along +z,
            // and up then right is clockwise for that viewer.
            const glm::vec3 normal = glm::cross(world[1] - world[0], world[2] - world[0]);
            const glm::vec3 toCamera = rig.T().Position() - world[0];
            // A perspective camera sees each triangle along its own line of sight, an orthographic
            // one sees them all along its forward axis. The small threshold drops triangles seen
            // edge on, whose screen area is near zero and could take either sign.
            const bool front = GetParam() == Camera::Projection::Perspective
                                   ? glm::dot(normal, toCamera) > 1e-6f
                                   : glm::dot(normal, -rig.T().Forward()) > 1e-6f;
            if (!front) continue;
            ++facing;
            const glm::vec2 a = screen[1] - screen[0], b = screen[2] - screen[0];
            // The 2D cross product is negative for a clockwise turn: with the edges (0,1) and
            // (1,0) it is 0 * 0 - 1 * 1 = -1.
            ASSERT_LT(a.x * b.y - a.y * b.x, 0.0f) << mesh->name << " triangle " << i / 3;
        }
        // Without this a flat mesh wound the wrong way would have every triangle skipped as facing
        // away, and the loop would pass having checked nothing.
        EXPECT_GT(facing, 0) << mesh->name;
    }
}

// Runs each test of the suite above twice, once for each projection; GetParam tells the test which
// one it has.
INSTANTIATE_TEST_SUITE_P(BothProjections, RenderProjection,
                         ::testing::Values(Camera::Projection::Perspective,
                                           Camera::Projection::Orthographic));

// The conversion works on the tangent of the half angle. For the first check tan(22.5) = 0.414,
// divided by the aspect 0.5625 gives 0.736, whose arctangent is 36.4 degrees, so the full angle is
// 72.7. At aspect 1 both angles are equal.
TEST(RenderFieldOfView, ConvertsBetweenHorizontalAndVertical) {
    // A 45 degree horizontal view on a 1080 x 1920 portrait screen.
    EXPECT_NEAR(HorizontalToVerticalFov(45.0f, 1080.0f / 1920.0f), 72.7f, 0.05f);
    EXPECT_NEAR(HorizontalToVerticalFov(60.0f, 1.0f), 60.0f, 1e-4f);
    for (float aspect : {0.5625f, 0.75f, 1.7778f, 2.4f}) {
        for (float vertical : {30.0f, 60.0f, 90.0f}) {
            const float horizontal = VerticalToHorizontalFov(vertical, aspect);
            // On a screen wider than tall the horizontal angle must be the larger one, and on a
            // portrait screen the smaller. Converting back must then return the starting angle, so
            // the two functions are inverses.
            EXPECT_EQ(horizontal > vertical, aspect > 1.0f) << aspect;
            EXPECT_NEAR(HorizontalToVerticalFov(horizontal, aspect), vertical, 1e-3f);
        }
    }
}

// Code that scales or places primitives depends on these sizes: the capsule and the cylinder are
// two units tall, and the plane is ten units wide, not one.
TEST(RenderPrimitives, AreValidAndSizedLikeTheUsualBuiltIns) {
    struct Case {
        PrimitiveKind kind;
        glm::vec3 extent;
    };
    const Case cases[] = {
        {PrimitiveKind::Cube, {1, 1, 1}},    {PrimitiveKind::Sphere, {1, 1, 1}},
        {PrimitiveKind::Capsule, {1, 2, 1}}, {PrimitiveKind::Cylinder, {1, 2, 1}},
        {PrimitiveKind::Quad, {1, 1, 0}},    {PrimitiveKind::Plane, {10, 0, 10}},
    };
    for (const Case& c : cases) {
        const Mesh& mesh = *PrimitiveMesh(c.kind);
        EXPECT_TRUE(mesh.IsValid()) << mesh.name;
        EXPECT_TRUE(glm::all(glm::epsilonEqual(mesh.Extent(), c.extent, 1e-4f))) << mesh.name;
        // The two corners of the bounds add up to zero exactly when the box is centred on the
        // origin.
        EXPECT_TRUE(glm::all(glm::epsilonEqual(mesh.boundsMin + mesh.boundsMax, glm::vec3(0.0f), 1e-4f)))
            << mesh.name << " is centred";
        for (const glm::vec3& n : mesh.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f) << mesh.name;
    }
    // The quad faces -z, so a camera looking along +z sees its front without turning it; the plane
    // faces up like a floor.
    EXPECT_EQ(PrimitiveMesh(PrimitiveKind::Quad)->normals[0], glm::vec3(0, 0, -1));
    EXPECT_EQ(PrimitiveMesh(PrimitiveKind::Plane)->normals[0], glm::vec3(0, 1, 0));
}

// Renderers in front of a camera at the origin that looks along +z.
class RenderQueueTest : public ::testing::Test {
  protected:
    // The camera keeps its default position, rotation and lens, and the tests below compute their
    // expected values from those defaults.
    RenderQueueTest() {
        SceneObject& o = scene.CreateObject("Camera");
        o.SetTag("MainCamera");
        camera = &o.AddComponent<Camera>();
    }

    // Adds one renderer, by default 20 units straight ahead and so in view. Objects stay in the
    // scene until the test ends, which is why loops deactivate the one they are done with. The
    // returned reference lets a test adjust the renderer before the next Build.
    MeshRenderer& Add(PrimitiveKind kind, std::shared_ptr<Material> material,
                      glm::vec3 position = {0, 0, 20}) {
        SceneObject& o = scene.CreateObject("o");
        o.GetTransform().SetPosition(position);
        return o.AddComponent<MeshRenderer>(kind, std::move(material));
    }

    // The view is taken from the camera anew on each call, so a moved camera is picked up, and
    // each build replaces the batches and instances of the one before.
    void Build(bool shadows = false) { queue.Build(scene, RenderView::Of(*camera, shadows)); }

    Scene scene;
    Camera* camera;
    RenderQueue queue;
    // The fixture is constructed anew for each test, so a test may change these shared materials
    // without affecting the next one.
    std::shared_ptr<Material> red = Material::Create("red", {1, 0, 0, 1});
    std::shared_ptr<Material> blue = Material::Create("blue", {0, 0, 1, 1});
};

TEST_F(RenderQueueTest, GroupsObjectsSharingMeshAndLookIntoOneBatch) {
    // Colour alone does not split a batch: each instance carries its own.
    for (int i = 0; i < 10; ++i) Add(PrimitiveKind::Cube, i % 3 == 0 ? blue : red, {i - 4.0f, 0, 20});
    Build();
    ASSERT_EQ(queue.OpaqueBatches().size(), 1u);
    EXPECT_EQ(queue.OpaqueBatches()[0].first, 0u);
    EXPECT_EQ(queue.OpaqueBatches()[0].count, 10u);
    ASSERT_EQ(queue.Instances().size(), 10u);
    for (const InstanceData& instance : queue.Instances()) {
        // The x position was i - 4, so adding 4 recovers the cube's number whatever order the
        // instances are in: x = -1 is cube 3, which is blue.
        const int i = static_cast<int>(instance.model[3].x + 4.0f);
        EXPECT_EQ(instance.color, (i % 3 == 0 ? blue : red)->color) << "cube " << i;
    }

    // What changes how a surface is shaded does split it, as does another mesh; hidden objects
    // are left out.
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(Material&);
    };
    const Case cases[] = {
        {"glows",
         [](Material& m) {
             m.emission = {0.3f, 0.0f, 0.0f};
         }},
        {"textured", [](Material& m) { m.mainTexture = "stripes"; }},
        {"unlit", [](Material& m) { m.unlit = true; }},
    };
    for (const Case& c : cases) {
        // A copy of red that then differs in a single property, so a second batch can only come
        // from that property. Changing red itself would alter the cubes already in the scene.
        auto other = std::make_shared<Material>(*red);
        c.change(*other);
        MeshRenderer& odd = Add(PrimitiveKind::Cube, other);
        Build();
        EXPECT_EQ(queue.OpaqueBatches().size(), 2u) << c.what;
        // Deactivated so that the next case starts again from the ten plain cubes in one batch.
        odd.Object().SetActive(false);
    }
    Add(PrimitiveKind::Sphere, red);
    Add(PrimitiveKind::Cube, red).SetEnabled(false);
    Add(PrimitiveKind::Cube, red).Object().SetActive(false);
    Add(PrimitiveKind::Cube, nullptr);
    Build();
    // The sphere makes the second batch. The disabled renderer, the inactive object and the one
    // without a material add nothing, so there are 10 + 1 instances.
    EXPECT_EQ(queue.OpaqueBatches().size(), 2u);
    EXPECT_EQ(queue.Instances().size(), 11u);
}

TEST_F(RenderQueueTest, SharedMaterialChangeReachesEveryObjectAndTintStaysPerObject) {
    Add(PrimitiveKind::Cube, red);
    Add(PrimitiveKind::Cube, red).tint = {0.5f, 0.5f, 0.5f, 1.0f};
    // Changed after both objects were added but before Build: the queue reads the material when it
    // is built. The tint multiplies the colour per channel, so green at half tint becomes (0, 0.5,
    // 0, 1).
    red->color = {0, 1, 0, 1};
    Build();
    ASSERT_EQ(queue.OpaqueBatches().size(), 1u);
    EXPECT_EQ(queue.Instances()[0].color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(queue.Instances()[1].color, glm::vec4(0, 0.5f, 0, 1));
}

TEST_F(RenderQueueTest, TransparentObjectsGoBackToFrontMergingNeighbours) {
    auto glassA = Material::Create("a", {1, 1, 1, 0.5f});
    auto glassB = Material::Create("b", {1, 1, 1, 0.5f});
    glassA->transparent = glassB->transparent = true;
    glassB->unlit = true;  // shaded otherwise, so never merged with a
    // Added in the order 5, 30, 20, 10 so that the expected 30, 20, 10, 5 can only come from
    // sorting. The opaque red cube at 15 stands between two of the glass ones, yet goes to its own
    // list and does not break up their run.
    Add(PrimitiveKind::Cube, glassA, {0, 0, 5});
    Add(PrimitiveKind::Cube, glassB, {0, 0, 30});
    Add(PrimitiveKind::Cube, glassA, {0, 0, 20});
    Add(PrimitiveKind::Cube, glassA, {0, 0, 10});
    Add(PrimitiveKind::Cube, red, {0, 0, 15});
    Build();

    ASSERT_EQ(queue.OpaqueBatches().size(), 1u);
    const auto& batches = queue.TransparentBatches();
    ASSERT_EQ(batches.size(), 2u) << "b alone, then the three a's in a row";
    EXPECT_EQ(batches[0].material, glassB.get());
    EXPECT_EQ(batches[1].material, glassA.get());
    EXPECT_EQ(batches[1].count, 3u);
    std::vector<float> depths;
    // Reads from the start of the first batch to the end of the second, so it also requires the
    // instances of successive batches to lie next to each other.
    for (std::uint32_t i = batches[0].first; i < batches[1].first + batches[1].count; ++i) {
        depths.push_back(queue.Instances()[i].model[3].z);
    }
    EXPECT_EQ(depths, (std::vector<float>{30, 20, 10, 5}));
}

TEST_F(RenderQueueTest, LeavesOutWhatTheCameraCannotSee) {
    struct Case {
        glm::vec3 position;
        bool seen;
    };
    // Half of a 60 degree vertical view at distance 20 is 20 * 0.577 = 11.55 units. A unit cube
    // reaches 0.5 below its centre, so raised by 0.3 past that edge it still dips 0.2 into view,
    // while raised by 3 its underside is 2.5 above the edge.
    const float halfHeightAt20 = 20.0f * std::tan(glm::radians(30.0f));
    const Case cases[] = {
        {{0, 0, 20}, true},
        {{0, 0, -5}, false},                        // behind
        {{0, halfHeightAt20 + 0.3f, 20}, true},     // its corner still pokes into the view
        {{0, halfHeightAt20 + 3.0f, 20}, false},    // wholly above it
        {{0, 0, camera->farClipPlane + 5}, false},  // beyond the far plane
    };
    for (const Case& c : cases) {
        MeshRenderer& cube = Add(PrimitiveKind::Cube, red, c.position);
        Build();
        EXPECT_EQ(queue.Instances().size(), c.seen ? 1u : 0u) << c.position.y << " " << c.position.z;
        // Switched off before the next case, whose expected count is one or zero.
        cube.Object().SetActive(false);
    }
    // A shadow on screen counts even when its caster is above the view.
    MeshRenderer& high = Add(PrimitiveKind::Cube, red, {0, halfHeightAt20 + 3.0f, 20});
    high.castBlobShadow = true;
    high.blobShadowGround = 0.0f;
    high.blobShadowRadius = 3.0f;
    // Shadows are collected only when asked for, as here. The caster itself is culled, so the
    // instance list stays empty while the shadow on the ground ahead is kept.
    Build(true);
    EXPECT_TRUE(queue.Instances().empty());
    EXPECT_EQ(queue.Shadows().size(), 1u);
}

TEST_F(RenderQueueTest, DrawsSmallThingsBeforeLargeOnes) {
    auto ground = Material::Create("ground");
    // The largest object goes in first and the smallest ones next, so the expected order of
    // sphere, scaled cube and plane does not match the order of adding.
    Add(PrimitiveKind::Plane, ground, {0, -1, 20});
    for (int i = 0; i < 3; ++i) Add(PrimitiveKind::Sphere, blue, {i, 0, 20});
    Add(PrimitiveKind::Cube, red).Object().GetTransform().SetLocalScale(glm::vec3(3.0f));
    Build();
    ASSERT_EQ(queue.OpaqueBatches().size(), 3u);
    EXPECT_EQ(queue.OpaqueBatches()[0].material, blue.get());
    EXPECT_EQ(queue.OpaqueBatches()[1].material, red.get());
    EXPECT_EQ(queue.OpaqueBatches()[2].material, ground.get());
    // Three spheres and one cube come before the ground, so its instances begin at index 4.
    EXPECT_EQ(queue.OpaqueBatches()[2].first, 4u) << "instances follow the drawing order";
    EXPECT_EQ(queue.Instances()[4].model[3], glm::vec4(0, -1, 20, 1));
}

// Each edge's midpoint sits inside the true surface of a sphere, capsule or cylinder (radius 0.5
// around their axis) by this much.
float DeepestEdge(const Mesh& mesh, PrimitiveKind kind) {
    float deepest = 0.0f;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            const glm::vec3 a = mesh.positions[mesh.indices[i + e]];
            // The remainder closes the triangle, pairing corner 2 with corner 0. An edge shared by
            // two triangles is measured twice, which does not change a maximum.
            const glm::vec3 b = mesh.positions[mesh.indices[i + (e + 1) % 3]];
            const glm::vec3 mid = (a + b) * 0.5f;
            float inside = 0.0f;
            if (kind == PrimitiveKind::Cylinder) {
                // The side only: a cap is flat, its rim an edge of the side too.
                const auto radial = [](glm::vec3 p) { return glm::length(glm::vec2(p.x, p.z)); };
                // Skips edges with an end off the rim, such as those running to the middle of a
                // cap. On a rim of eight sides, for example, an edge's midpoint lies at 0.5 *
                // cos(22.5) = 0.462 from the axis, which is 0.038 inside.
                if (std::abs(radial(a) - 0.5f) > 1e-4f || std::abs(radial(b) - 0.5f) > 1e-4f) continue;
                inside = 0.5f - radial(mid);
            } else {
                // The capsule is two units tall with round ends of radius 0.5, so its axis segment
                // runs from -0.5 to 0.5; for a sphere it shrinks to the centre point.
                const float core = kind == PrimitiveKind::Capsule ? 0.5f : 0.0f;
                // The nearest point of that segment to the midpoint. A midpoint at height 0.8 is
                // measured from 0.5, the centre of the capsule's round end.
                const glm::vec3 axis(0.0f, std::clamp(mid.y, -core, core), 0.0f);
                inside = 0.5f - glm::distance(mid, axis);
            }
            deepest = std::max(deepest, inside);
        }
    }
    return deepest;
}

TEST_F(RenderQueueTest, RoundShapesFarAwayDrawCoarserKeepingTheirOutlineWithinHalfAPixel) {
    constexpr int kPixelHeight = 1920;
    for (const PrimitiveKind kind :
         {PrimitiveKind::Sphere, PrimitiveKind::Capsule, PrimitiveKind::Cylinder}) {
        const std::shared_ptr<const Mesh>& full = PrimitiveMesh(kind);
        const std::span<const PrimitiveDetail> copies = CoarserCopies(full.get());
        ASSERT_FALSE(copies.empty()) << full->name;
        // This counts indices, three for each triangle, which serves as well for checking that
        // each copy is smaller than the one before.
        std::size_t triangles = full->indices.size();
        for (const PrimitiveDetail& copy : copies) {
            EXPECT_TRUE(copy.mesh->IsValid()) << full->name;
            EXPECT_LT(copy.mesh->indices.size(), triangles) << full->name << " copies get coarser";
            triangles = copy.mesh->indices.size();
            const float deepest = DeepestEdge(*copy.mesh, kind);
            // The stated gap decides how early a copy is used. Too small a value would let a
            // visibly angular outline through, too large a value would keep finer meshes longer
            // than needed; one percent is left for rounding.
            EXPECT_LE(deepest, copy.outlineGap * 1.01f)
                << full->name << ": the stated gap is not understated";
            EXPECT_GE(deepest, copy.outlineGap * 0.8f) << full->name << ": nor much overstated";
        }

        // Walking away from the camera, each distance takes the coarsest copy whose gap still
        // spans at most half a pixel there (measured through the camera), never a finer one.
        MeshRenderer& shape = Add(kind, red);
        std::size_t coarsest = 0;
        // Each step is a quarter further, up to about 325. The start at 3 lies outside even the
        // capsule's bounding radius of 1.22, so the nearest distance below stays positive.
        for (float distance = 3.0f; distance < 400.0f; distance *= 1.25f) {
            shape.GetTransform().SetPosition({0, 0, distance});
            queue.Build(scene, RenderView::Of(*camera, false, 1000.0f, kPixelHeight));
            ASSERT_EQ(queue.OpaqueBatches().size(), 1u);
            const Mesh* drawn = queue.OpaqueBatches()[0].mesh.get();
            std::size_t level = 0;
            while (level < copies.size() && copies[level].mesh.get() != drawn) ++level;
            // Level 0 is the full mesh and level n is copies[n - 1]. If the drawn mesh is neither,
            // the search stops at copies.size() and the added one pushes the level past the limit
            // asserted next.
            level = drawn == full.get() ? 0 : level + 1;
            ASSERT_LE(level, copies.size()) << full->name << " drew a mesh of its own";
            EXPECT_GE(level, coarsest) << full->name << " at " << distance << " m got finer again";
            coarsest = level;

            // Half the diagonal of the bounds, the radius of a sphere around the shape. The scale
            // is measured at that sphere's nearest point, where a gap looks largest.
            const float radius = glm::length(full->Extent()) * 0.5f;
            const float nearest = distance - radius;
            const glm::vec3 a = camera->WorldToScreenPoint({0, 0, nearest});
            const glm::vec3 b = camera->WorldToScreenPoint({0, 1, nearest});
            // The screen height of one world unit at that distance, converted from the scene's
            // screen size to the pixel height given to the queue. With a 60 degree view at
            // distance 20 about 23.1 units fill 1920 pixels, so one unit is 83 pixels and half a
            // pixel allows a gap of 0.006.
            const float pixelsPerUnit = (b.y - a.y) * kPixelHeight / static_cast<float>(scene.ScreenSize().y);
            if (level > 0) {
                EXPECT_LE(copies[level - 1].outlineGap * pixelsPerUnit, 0.5f) << distance;
            }
            // The next coarser copy must be over the limit, which together with the check above
            // leaves a single correct level at each distance.
            if (level < copies.size()) {
                EXPECT_GT(copies[level].outlineGap * pixelsPerUnit, 0.5f) << distance;
            }
        }
        // Shows that the walk went far enough to pass through every level.
        EXPECT_EQ(coarsest, copies.size()) << full->name << " far away takes the coarsest copy";

        // Without a known pixel size every object keeps its own mesh.
        Build();
        // The shape still stands at the last and farthest distance, so getting the full mesh back
        // depends only on the missing pixel height.
        EXPECT_EQ(queue.OpaqueBatches()[0].mesh, full);
        shape.Object().SetActive(false);
    }
}

// A straight road from 150 m behind the camera to 250 m ahead of it, seen from above its middle.
TEST_F(RenderQueueTest, LongMeshSendsOnlyItsRunsInViewAndEveryTriangleInView) {
    PathPointsData line;
    line.points = {{0, -2, -150}, {0, -2, -16}, {0, -2, 116}, {0, -2, 250}};
    const auto road = Mesh::FromRoad(RoadMeshData(VertexPath(BezierPath(line)), {}));
    // The later checks need a mesh split into several runs, so the road must be longer than four
    // of them; each triangle takes three indices.
    ASSERT_GT(road->indices.size(), 4u * MeshRuns::kTrianglesPerRun * 3) << "long enough to be cut";
    Add(PrimitiveKind::Cube, red, {0, 0, 0}).mesh = road;

    struct Case {
        const char* view;
        glm::vec3 position;
        glm::vec3 angles;
    };
    const Case cases[] = {
        {"ahead", {0, 3, 0}, {20, 0, 0}},
        {"behind", {0, 3, 0}, {20, 180, 0}},
        {"across", {40, 6, 50}, {10, -90, 0}},
    };
    for (const Case& c : cases) {
        camera->GetTransform().SetPosition(c.position);
        camera->GetTransform().SetEulerAngles(c.angles);
        Build();
        // One flag for each triangle, set for every index range the batches send.
        std::vector<bool> drawn(road->indices.size() / 3, false);
        std::size_t sent = 0;
        for (const DrawBatch& batch : queue.OpaqueBatches()) {
            ASSERT_EQ(batch.mesh, road);
            // An index count of zero stands for the whole mesh, so a positive one means that only
            // a range is drawn.
            ASSERT_GT(batch.indexCount, 0u) << c.view << ": the long mesh goes in parts";
            ASSERT_LE(batch.firstIndex + batch.indexCount, road->indices.size());
            for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
                drawn[i / 3] = true;
            }
            sent += batch.indexCount;
        }
        // Culling that keeps everything would satisfy the check for missing triangles, so this
        // puts an upper limit on what is sent.
        EXPECT_LT(sent, road->indices.size() * 3 / 4) << c.view << ": most of the road is out of view";
        const glm::mat4 viewProjection = camera->ViewProjection();
        int seen = 0;
        for (std::size_t t = 0; t < drawn.size(); ++t) {
            bool inView = false;
            for (int corner = 0; corner < 3; ++corner) {
                const glm::vec4 clip =
                    viewProjection * glm::vec4(road->positions[road->indices[t * 3 + corner]], 1.0f);
                // A corner is in view when x, y and z all lie within -w to w, tested before
                // dividing so that points behind the camera fail. A triangle that merely crosses
                // the view with all corners outside is not counted.
                inView = inView || glm::all(glm::lessThanEqual(glm::abs(glm::vec3(clip)), glm::vec3(clip.w)));
            }
            seen += inView ? 1 : 0;
            ASSERT_TRUE(!inView || drawn[t]) << c.view << ": triangle " << t << " is in view but left out";
        }
        // Makes sure the view shows some of the road, since otherwise nothing would have been
        // compared.
        EXPECT_GT(seen, 0) << c.view;
    }

    // Drawn more than once, the mesh goes whole: its copies may stand anywhere.
    Add(PrimitiveKind::Cube, red, {0, 0, 0}).mesh = road;
    Build();
    ASSERT_EQ(queue.OpaqueBatches().size(), 1u);
    EXPECT_EQ(queue.OpaqueBatches()[0].indexCount, 0u);
    EXPECT_EQ(queue.OpaqueBatches()[0].count, 2u);
}

TEST_F(RenderQueueTest, ParticlesFaceTheCameraFarOnesFirst) {
    // Turned so that a quad left facing along the world axes would fail the orientation check
    // below.
    camera->GetTransform().SetEulerAngles({15, 25, 0});
    ParticleSettings still;
    still.emissionRate = 0.0f;
    // A single burst of five at time zero, with no speed and a point shape, keeps all particles at
    // their effect's position, so their distances are known.
    still.bursts = {{0.0f, 5}};
    still.startSpeed = 0.0f;
    still.startSize = 0.5f;
    still.startColor = glm::vec4(1, 0, 1, 0.5f);
    still.shape = ParticleShape::Point;
    for (float distance : {8.0f, 30.0f, 15.0f}) {
        SceneObject& o = scene.CreateObject("fx");
        o.GetTransform().SetPosition(camera->GetTransform().Forward() * distance);
        o.AddComponent<ParticleEffect>(still);
    }
    SceneObject& behind = scene.CreateObject("behind");
    behind.GetTransform().SetPosition(-camera->GetTransform().Forward() * 5.0f);
    behind.AddComponent<ParticleEffect>(still);
    // The burst comes out while the scene advances, so a frame has to run before the particles are
    // collected.
    scene.Frame(0.02f);

    std::vector<InstanceData> quads;
    CollectParticles(scene, RenderView::Of(*camera, false), camera->GetTransform().Rotation(), quads);
    // Three effects ahead give 3 * 5 quads.
    ASSERT_EQ(quads.size(), 15u) << "the effect behind the camera is left out";
    const glm::vec3 forward = camera->GetTransform().Forward();
    float last = 1e9f;
    for (const InstanceData& q : quads) {
        // Depth is measured along the view direction. The five particles of one effect tie, so the
        // comparison leaves a little room for rounding.
        const float distance = glm::dot(glm::vec3(q.model[3]), forward);
        EXPECT_LE(distance, last + 1e-4f) << "back to front";
        last = distance;
        // The quad's face (its -z) looks back at the camera; its sides are the particle's size.
        EXPECT_TRUE(glm::all(glm::epsilonEqual(glm::vec3(q.model[2]), forward * 0.5f, 1e-4f)));
        // The first column of the matrix is the quad's sideways axis, and its length is the
        // particle's width.
        EXPECT_NEAR(glm::length(glm::vec3(q.model[0])), 0.5f, 1e-4f);
        EXPECT_EQ(q.color, glm::vec4(1, 0, 1, 0.5f));
    }
}

TEST(RenderBlobShadow, SitsOnTheGroundBelowAndFadesWithHeight) {
    Scene scene;
    auto material = Material::Create("m");
    SceneObject& platform = scene.CreateObject("platform");
    platform.GetTransform().SetPosition({0, 3, 0});
    // Each call adds a new cube and returns its placement, which is empty when no shadow is due.
    // Without an explicit ground the height is left for PlaceBlobShadow to work out from the
    // parent.
    auto shadowOf = [&](glm::vec3 position, Transform* parent, std::optional<float> ground = {},
                        glm::vec3 scale = glm::vec3(1.0f)) {
        SceneObject& o = scene.CreateObject("o", parent);
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetLocalScale(scale);
        auto& r = o.AddComponent<MeshRenderer>(PrimitiveKind::Cube, material);
        r.castBlobShadow = true;
        r.blobShadowGround = ground;
        return PlaceBlobShadow(r);
    };

    auto top = shadowOf({2, 0.5f, 4}, nullptr);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->centre.x, 2.0f, 1e-5f);
    EXPECT_NEAR(top->centre.z, 4.0f, 1e-5f);
    // The loose tolerance accepts a centre held slightly off the ground.
    EXPECT_NEAR(top->centre.y, 0.0f, 0.05f) << "top-level objects stand on y = 0";

    auto onPlatform = shadowOf({1, 3.5f, 0}, &platform.GetTransform());
    ASSERT_TRUE(onPlatform);
    EXPECT_NEAR(onPlatform->centre.y, 3.0f, 0.05f) << "the parent's origin is the ground";
    // Same position and parent as before with only the ground named, so the lower height and the
    // fainter shadow both come from that value, which takes precedence over the parent.
    auto named = shadowOf({1, 3.5f, 0}, &platform.GetTransform(), 1.5f);
    ASSERT_TRUE(named);
    EXPECT_NEAR(named->centre.y, 1.5f, 0.05f);
    EXPECT_LT(named->opacity, onPlatform->opacity) << "further above its ground, fainter";

    auto wide = shadowOf({0, 0, 0}, nullptr, {}, {2, 1, 3});
    ASSERT_TRUE(wide);
    // The cube is scaled to 2 by 3 on the ground, so half its longer side is 1.5 and the radius
    // must be a little more than that.
    EXPECT_GT(wide->radius, 1.5f) << "covers the larger footprint axis";
    EXPECT_LT(wide->radius, 2.0f);

    EXPECT_FALSE(shadowOf({0, -1, 0}, nullptr)) << "below its ground";
    EXPECT_FALSE(shadowOf({0, 50, 0}, nullptr)) << "too high to cast one";
    // The shadow flag is left at its default here, and that alone must yield no placement.
    MeshRenderer& none = scene.CreateObject("none").AddComponent<MeshRenderer>(PrimitiveKind::Cube, material);
    EXPECT_FALSE(PlaceBlobShadow(none));
}

// Sums the cross products of neighbouring corners and halves the total. For a 200 by 40 rectangle
// from the origin the terms are 0, 8000, 8000 and 0, giving 8000. The absolute value makes the
// winding irrelevant, and an empty polygon gives 0.
double PolygonArea(const std::vector<SpriteVertex>& polygon) {
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i].position, b = polygon[(i + 1) % polygon.size()].position;
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) * 0.5;
}

TEST(RenderSpriteFill, LinearFillsCutTheRectangleFromTheirOrigin) {
    // Each case fills a quarter of a 200 by 40 rectangle: 50 wide or 10 high. Origin 0 starts at
    // the left or bottom and origin 1 at the right or top, so the latter begins at 200 - 50 = 150
    // with a uv of 0.75.
    struct Case {
        ImageFill::Method method;
        int origin;
        glm::vec2 expectMin, expectMax, uvMin;
    };
    const Case cases[] = {
        {ImageFill::Method::Horizontal, 0, {0, 0}, {50, 40}, {0, 0}},
        {ImageFill::Method::Horizontal, 1, {150, 0}, {200, 40}, {0.75f, 0}},
        {ImageFill::Method::Vertical, 0, {0, 0}, {200, 10}, {0, 0}},
        {ImageFill::Method::Vertical, 1, {0, 30}, {200, 40}, {0, 0.75f}},
    };
    for (const Case& c : cases) {
        const auto polygon = FilledPolygon({0, 0}, {200, 40}, {c.method, c.origin, true, 0.25f});
        ASSERT_EQ(polygon.size(), 4u);
        // Corners 0 and 2 are opposite each other, so together they fix the whole rectangle,
        // including the order in which its corners are listed.
        EXPECT_EQ(polygon[0].position, c.expectMin);
        EXPECT_EQ(polygon[2].position, c.expectMax);
        EXPECT_NEAR(polygon[0].uv.x, c.uvMin.x, 1e-6f);
        EXPECT_NEAR(polygon[0].uv.y, c.uvMin.y, 1e-6f);
    }
    // Nothing filled gives no polygon at all, not one of zero area.
    EXPECT_TRUE(FilledPolygon({0, 0}, {10, 10}, {ImageFill::Method::Horizontal, 0, true, 0.0f}).empty());
    EXPECT_EQ(PolygonArea(FilledPolygon({0, 0}, {10, 10}, {ImageFill::Method::Vertical, 0, true, 7.0f})),
              100.0)
        << "amounts clamp to 1";
}

TEST(RenderSpriteFill, RadialFillSweepsFromItsOriginInEitherDirection) {
    // Twice as wide as tall on purpose: a sweep by true angle would give unequal eighths here,
    // while one in the unit square gives 20000 / 8 = 2500 each time.
    const glm::vec2 min(0, 0), max(200, 100);
    // Each eighth of a turn covers an eighth of the rectangle (the sweep runs in its unit square).
    for (int eighths = 1; eighths <= 8; ++eighths) {
        const auto polygon = FilledPolygon(min, max, {ImageFill::Method::Radial360, 2, true, eighths / 8.0f});
        EXPECT_NEAR(PolygonArea(polygon), 20000.0 * eighths / 8.0, 1e-2) << eighths;
        EXPECT_EQ(polygon.front().position, glm::vec2(100, 50)) << "fans out from the centre";
    }
    // From the top, a quarter turn clockwise ends at the right edge's middle; anticlockwise at the left.
    const auto clockwise = FilledPolygon(min, max, {ImageFill::Method::Radial360, 2, true, 0.25f});
    const auto anticlockwise = FilledPolygon(min, max, {ImageFill::Method::Radial360, 2, false, 0.25f});
    // The point after the centre is where the sweep starts, the middle of the top edge; y grows
    // upwards here.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(clockwise[1].position, glm::vec2(100, 100), 1e-3f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(clockwise.back().position, glm::vec2(200, 50), 1e-3f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(anticlockwise.back().position, glm::vec2(0, 50), 1e-3f)));
    // The uv follows the position across the rectangle.
    for (const SpriteVertex& v : clockwise) {
        EXPECT_TRUE(glm::all(glm::epsilonEqual(v.uv, (v.position - min) / (max - min), 1e-5f)));
    }
    // Bottom origin (0): a quarter clockwise covers the lower-left quadrant.
    const auto fromBottom = FilledPolygon(min, max, {ImageFill::Method::Radial360, 0, true, 0.25f});
    // Clockwise from the bottom heads left, so no point may pass the centre to the right or
    // upwards.
    for (const SpriteVertex& v : fromBottom) {
        EXPECT_LE(v.position.x, 100.0f + 1e-3f);
        EXPECT_LE(v.position.y, 50.0f + 1e-3f);
    }
}

TEST(RenderShelfPacker, PlacesRectanglesApartInsideThePage) {
    // A page of 256 with a padding of 2 on every side of each rectangle, so usable positions run
    // from 2 to 254.
    ShelfPacker packer({256, 256}, 2);
    struct Placed {
        glm::ivec2 corner, size;
    };
    std::vector<Placed> placed;
    const glm::ivec2 sizes[] = {{40, 30}, {100, 20}, {30, 30}, {64, 64}, {10, 60}, {120, 28}, {50, 50}};
    for (int round = 0; round < 3; ++round) {
        for (glm::ivec2 size : sizes) {
            // A rectangle that does not fit is skipped. The count below requires more than 12 of
            // the 21 attempts to succeed, so the pairwise check has something to compare.
            if (auto corner = packer.Insert(size)) placed.push_back({*corner, size});
        }
    }
    ASSERT_GT(placed.size(), 12u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& a = placed[i];
        EXPECT_GE(a.corner.x, 2);
        EXPECT_GE(a.corner.y, 2);
        EXPECT_LE(a.corner.x + a.size.x, 254);
        EXPECT_LE(a.corner.y + a.size.y, 254);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& b = placed[j];
            // At least the padding of both between them on one axis.
            const bool apart =
                a.corner.x + a.size.x + 4 <= b.corner.x || b.corner.x + b.size.x + 4 <= a.corner.x ||
                a.corner.y + a.size.y + 4 <= b.corner.y || b.corner.y + b.size.y + 4 <= a.corner.y;
            ASSERT_TRUE(apart) << i << " and " << j;
        }
    }
    // 253 plus the padding on both sides is 257, one more than the page.
    EXPECT_FALSE(packer.Insert({253, 10})) << "wider than the page with its padding";
    // Fills what is left; the loop ends only when the packer refuses, and the same size must then
    // be refused again.
    while (packer.Insert({60, 60})) {
    }
    EXPECT_FALSE(packer.Insert({60, 60})) << "a full page says so";
}

TEST(RenderBitmapLibrary, LoadsAFolderOfPngsAndTellsTheUiTheirSizes) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "render-sprites";
    // Leftovers from an earlier run would change the number of pictures loaded.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(MakeRoundedRect(64, 32, 10).SavePng((folder / "button.png").string()));
    ASSERT_TRUE(MakeCircle(20).SavePng((folder / "coin.png").string()));
    { std::ofstream(folder / "broken.png") << "not a png"; }
    { std::ofstream(folder / "notes.txt") << "ignored"; }

    // Set up before the library is used so that it catches the messages from loading.
    LogCapture log;
    BitmapLibrary library;
    // Counts only pictures that were loaded: the broken one is logged and skipped, the text file
    // is passed over. Pictures are then known by file name without the extension.
    EXPECT_EQ(library.LoadFolder(folder.string()), 2);
    EXPECT_TRUE(log.Contains("broken.png"));
    // A missing folder is reported through the log and a count of zero.
    EXPECT_EQ(library.LoadFolder((folder / "missing").string()), 0);
    EXPECT_TRUE(log.Contains("Cannot read the image folder"));

    SpriteRegistry sizes;
    library.ExportSizes(sizes);
    EXPECT_EQ(sizes.Size("button"), glm::vec2(64, 32));
    EXPECT_EQ(sizes.Size("coin"), glm::vec2(20, 20));
    EXPECT_TRUE(sizes.Contains(BitmapLibrary::kWhite)) << "the built-ins come along";

    // A new picture under an old name replaces it, and says so through its version.
    const std::uint64_t before = library.Find("coin")->version;
    // The old version number was copied beforehand, because adding under the same name changes
    // what Find returns.
    library.Add("coin", MakeCircle(40));
    EXPECT_NE(library.Find("coin")->version, before);
    EXPECT_EQ(library.Find("coin")->bitmap->width, 40);
    // A picture without pixels is not stored, so its name stays unknown.
    library.Add("empty", Bitmap());
    EXPECT_FALSE(library.Contains("empty"));
}

TEST(RenderBitmapLibrary, PaintedPicturesAreSizedAtOnceAndPaintedOnceWhenFirstLookedUp) {
    LogCapture log;
    BitmapLibrary library;
    // The painter captures this counter by reference and runs later, from within Find, so the
    // count shows when painting happens.
    int paints = 0;
    library.AddPainted("portrait", {48, 32}, [&] {
        ++paints;
        return MakeRoundedRect(48, 32, 6);
    });
    // Declares one size and paints another; the entry below with a zero width is refused outright.
    library.AddPainted("liar", {10, 10}, [] { return MakeCircle(12); });
    library.AddPainted("nothing", {0, 10}, [] { return MakeCircle(12); });
    SpriteRegistry sizes;
    library.ExportSizes(sizes);
    EXPECT_EQ(sizes.Size("portrait"), glm::vec2(48, 32));
    EXPECT_TRUE(library.Contains("portrait"));
    EXPECT_EQ(paints, 0) << "sizes and presence come without painting";
    EXPECT_FALSE(library.Contains("nothing"));

    // The first lookup runs the painter and keeps the result, so the second one below leaves the
    // count at 1.
    const NamedBitmap* first = library.Find("portrait");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->bitmap, nullptr);
    EXPECT_EQ(first->bitmap->width, 48);
    EXPECT_EQ(first->bitmap->Pixel(24, 16).a, 255);
    const std::uint64_t version = first->version;
    EXPECT_EQ(library.Find("portrait")->version, version) << "painting is not a new picture";
    EXPECT_EQ(paints, 1);

    // The picture is used as painted, 12 wide, and the broken promise is only logged.
    EXPECT_EQ(library.Find("liar")->bitmap->width, 12);
    EXPECT_TRUE(log.Contains("promised 10x10"));
}

TEST(RenderBitmapLibrary, OnlyPaintedPicturesNobodyElseHoldsAreLetGoAndPaintedAgainTheSame) {
    struct Case {
        const char* name;
        bool painted;
        bool heldElsewhere;
        bool paintedAgain;
    };
    // Release may drop pixels only if a painter can make them again and no one else shares them;
    // the other two cases must keep their bitmap.
    const Case cases[] = {
        {"painted, held by nobody else", true, false, true},
        {"painted, a copy still held", true, true, false},
        {"added whole", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapLibrary library;
        int paints = 0;
        if (c.painted) {
            library.AddPainted("badge", {40, 30}, [&] {
                ++paints;
                return MakeRoundedRect(40, 30, 6);
            });
        } else {
            library.Add("badge", MakeRoundedRect(40, 30, 6));
        }
        const NamedBitmap* first = library.Find("badge");
        const std::uint64_t version = first->version;
        // A second shared pointer to the bitmap, which is what tells the library that the picture
        // is still in use.
        const std::shared_ptr<const Bitmap> holder = c.heldElsewhere ? first->bitmap : nullptr;
        // The bytes and the version are copied because Release may drop the bitmap that the entry
        // points to.
        const std::vector<std::uint8_t> rgba = first->bitmap->rgba;
        // One for a painted picture, since the Find above has already painted it, and zero for one
        // added whole.
        const int paintsBefore = paints;

        library.Release("badge");
        library.Release("unknown");  // harmless
        const NamedBitmap* again = library.Find("badge");
        ASSERT_NE(again, nullptr);
        ASSERT_NE(again->bitmap, nullptr);
        EXPECT_EQ(paints - paintsBefore, c.paintedAgain ? 1 : 0);
        EXPECT_EQ(again->version, version) << "painted again is still the same picture";
        // Holds only if the painter gives the same pixels on each run, as this one does with its
        // fixed arguments.
        EXPECT_EQ(again->bitmap->rgba, rgba);
    }
}

TEST(RenderBitmapLibrary, GeneratedShapesAreSoftEdged) {
    // The corner circle is centred at (8, 8) with radius 8. The middle of pixel (2, 2) is 7.78
    // away, just inside the edge and so partly covered, while the middle of pixel (0, 0) is 10.6
    // away and clear.
    const Bitmap rounded = MakeRoundedRect(40, 20, 8);
    EXPECT_EQ(rounded.Pixel(20, 10).a, 255) << "solid inside";
    EXPECT_EQ(rounded.Pixel(0, 0).a, 0) << "the corner is cut away";
    EXPECT_EQ(rounded.Pixel(20, 0).a, 255) << "straight edges fill their pixels";
    EXPECT_GT(rounded.Pixel(2, 2).a, 0) << "the rounded corner is anti-aliased";
    EXPECT_LT(rounded.Pixel(2, 2).a, 255);
    const Bitmap disc = MakeSoftDisc(64);
    EXPECT_GT(disc.Pixel(32, 32).a, 250);
    // Pixel (32, 1) lies almost at the rim and (32, 16) about halfway out, so alpha has to drop
    // between them. The corner is some 45 pixels from the centre, well outside the radius of 32.
    EXPECT_LT(disc.Pixel(32, 1).a, disc.Pixel(32, 16).a) << "fades outwards";
    EXPECT_EQ(disc.Pixel(0, 0).a, 0);
}

}  // namespace
