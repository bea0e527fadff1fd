/*
 * Renders small scenes into an offscreen window, reads the pixels back and checks them together
 * with the renderer's counters. Some tests go below the renderer and drive the sprite atlas, glyph
 * cache, named textures or a shader program directly in the same GL context. The window and
 * renderer live for the whole suite, while each test gets a fresh scene with a camera, settings
 * and a light. Images count rows from the top but screen points count up from the bottom, so the
 * tests flip y between them.
 */
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ProceduralBitmaps.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/path/BezierPath.h"
#include "engine/path/RoadMeshData.h"
#include "engine/path/VertexPath.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlyphCache.h"
#include "engine/render/gl/NamedTextures.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/sdl/DriverCodePages.h"
#include "engine/render/sdl/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace engine;

// A sixth of the 1080 x 1920 canvas reference both ways. The tests convert canvas pixels by
// dividing by six, so another size would move their sample points.
constexpr glm::ivec2 kSize{180, 320};

// One offscreen window and renderer for the suite: a GL context per test is slow.
class RenderOffscreen : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_window = Window::Create({.title = "test", .size = kSize, .offscreen = true});
        // The renderer needs a GL context, so it is made only when there is a window.
        if (s_window) s_renderer = std::make_unique<Renderer>();
    }
    static void TearDownTestSuite() {
        // The renderer goes first, while the context that owns its GL objects still exists.
        s_renderer.reset();
        s_window.reset();
    }

    void SetUp() override {
        // Without a window there is no renderer either, so this has to come before the first use
        // of it.
        if (!s_window)
            GTEST_SKIP() << "no OpenGL 3.3 context from SDL's offscreen driver (EGL/Mesa missing?)";
        ASSERT_TRUE(s_renderer->IsReady());
        // The renderer is shared, so options changed by an earlier test, such as instancing or the
        // picture budget, are put back to their defaults here.
        renderer().Options() = {};
        // The same size as the rendered picture, so that the camera's screen points can be used as
        // pixel positions.
        scene.SetScreenSize(kSize);
        SceneObject& cameraObject = scene.CreateObject("Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Camera>();
        // Created before any settings a test adds, which makes these the ones that set the look
        // for as long as their object is active.
        settings = &scene.CreateObject("Settings").AddComponent<RenderSettings>();
        settings->skyTopColor = {0.1f, 0.2f, 0.9f};
        settings->skyBottomColor = {0.9f, 0.8f, 0.3f};
        scene.CreateObject("Light").AddComponent<Light>().GetTransform().SetEulerAngles({40, 20, 0});
    }

    Renderer& renderer() { return *s_renderer; }

    // The material is shared and not copied: a test may still change it after this call and see
    // the change in the next Draw.
    MeshRenderer& Add(PrimitiveKind kind, std::shared_ptr<Material> material, glm::vec3 position,
                      glm::vec3 scale = glm::vec3(1.0f)) {
        SceneObject& o = scene.CreateObject("o");
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetLocalScale(scale);
        return o.AddComponent<MeshRenderer>(kind, std::move(material));
    }

    // Afterwards Stats() describes this frame; a test that compares two frames copies the stats
    // before drawing again.
    Bitmap Draw() {
        renderer().Render(scene, kSize);
        return renderer().ReadPixels(kSize);
    }

    // A UI object pinned at `anchor` of its parent with a size in canvas pixels (1080 x 1920
    // reference: six per screen pixel here).
    template <typename T>
    T& AddUi(Component& parent, glm::vec2 anchor, glm::vec2 size) {
        // A size of 300 canvas pixels, for example, covers 50 pixels of the picture.
        SceneObject& o = scene.CreateObject("ui", &parent.GetTransform());
        o.AddComponent<RectTransform>().Pin(anchor, size);
        return o.AddComponent<T>();
    }
    Canvas& ScreenCanvas() {
        // A scene gets one event system, however many canvases a test asks for.
        if (!scene.FindObjectOfType<EventSystem>())
            scene.CreateObject("EventSystem").AddComponent<EventSystem>();
        return scene.CreateObject("Canvas").AddComponent<Canvas>();
    }

    static glm::ivec3 Rgb(const Bitmap& image, int x, int yFromTop) {
        return glm::ivec3(image.Pixel(x, yFromTop));
    }

    static inline std::unique_ptr<Window> s_window;
    static inline std::unique_ptr<Renderer> s_renderer;
    Scene scene;
    Camera* camera = nullptr;
    RenderSettings* settings = nullptr;
    // Made anew for each test, so making it unlit in one does not carry over to another.
    std::shared_ptr<Material> red = Material::Create("red", {0.9f, 0.1f, 0.1f, 1.0f});
};

::testing::AssertionResult Near(glm::ivec3 actual, glm::vec3 expected, int tolerance) {
    // Adding a half before the conversion cuts off the fraction rounds to the nearest step: 0.5
    // becomes 127.5 + 0.5 = 128.
    const glm::ivec3 want(expected * 255.0f + 0.5f);
    // The tolerance holds for each channel by itself, in steps of 0 to 255.
    if (glm::all(glm::lessThanEqual(glm::abs(actual - want), glm::ivec3(tolerance)))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b
                                         << ") vs (" << want.r << ", " << want.g << ", " << want.b << ")";
}

TEST_F(RenderOffscreen, DrawsSkyGradientRedCubeAndTextLabel) {
    Add(PrimitiveKind::Cube, red, {0, 0, 5}).Object().GetTransform().SetEulerAngles({20, 30, 0});
    Text& label = AddUi<Text>(ScreenCanvas(), {0.5f, 0.85f}, {900, 300});
    label.fontSize = 200;
    label.color = {1, 1, 1, 1};
    label.bold = true;
    // This frame is the reference for the next one: only the text changes between them, so every
    // pixel that differs belongs to the label.
    const Bitmap plain = Draw();  // the label has no text yet

    EXPECT_TRUE(Near(Rgb(plain, 5, 0), settings->skyTopColor, 6)) << "sky top colour at the top";
    EXPECT_TRUE(Near(Rgb(plain, 5, kSize.y - 1), settings->skyBottomColor, 6))
        << "and its bottom colour below";
    const glm::ivec3 centre = Rgb(plain, kSize.x / 2, kSize.y / 2);
    // The cube is lit, so its exact shade depends on the light; the limits only require a clear
    // red.
    EXPECT_GT(centre.r, 120);
    EXPECT_LT(centre.g, 60);
    EXPECT_LT(centre.b, 60);
    EXPECT_GT(renderer().Stats().drawCalls, 0);

    // The label's text shows inside its rectangle and nowhere else.
    label.text = "GO 12";
    const Bitmap labelled = Draw();
    // The rectangle counts y up from the bottom of the screen, hence the flipped yUp below. It is
    // 150 by 50 pixels: 900 and 300 canvas pixels over six.
    const UiRect box = label.Rect().GetScreenRect();
    const std::string path = testing::TempDir() + "/render-offscreen.png";
    // No scene is passed, so this saves the frame last drawn and has to come before another one is
    // rendered.
    ASSERT_TRUE(renderer().SaveScreenshot(path, kSize));
    int changed = 0, whiteish = 0;
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            if (labelled.Pixel(x, y) == plain.Pixel(x, y)) continue;
            ++changed;
            const int yUp = kSize.y - 1 - y;
            // One pixel of slack on each side allows for smoothed glyph edges and rounding.
            ASSERT_TRUE(x >= box.min.x - 1 && x <= box.max.x + 1 && yUp >= box.min.y - 1 &&
                        yUp <= box.max.y + 1)
                << "text pixel outside its box at " << x << ", " << yUp;
            if (glm::all(glm::greaterThan(Rgb(labelled, x, y), glm::ivec3(230)))) ++whiteish;
        }
    }
    EXPECT_GT(changed, 300);
    EXPECT_GT(whiteish, 150) << "solid glyph cores, not just blur";

    // The file holds the same picture, top row first.
    const auto saved = Bitmap::LoadPng(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, kSize.x);
    EXPECT_EQ(saved->rgba, labelled.rgba);
}

TEST_F(RenderOffscreen, DrawsImagesFillsAndMasksOfScreenCanvases) {
    Canvas& canvas = ScreenCanvas();
    Image& plainRect = AddUi<Image>(canvas, {0.25f, 0.25f}, {300, 300});
    plainRect.color = {1, 0, 0, 1};
    Image& half = AddUi<Image>(canvas, {0.75f, 0.25f}, {300, 300});
    half.color = {0, 1, 0, 1};
    half.type = Image::Type::Filled;
    half.SetFillAmount(0.5f);  // horizontal from the left
    // A masked panel: its child is three times its size but shows only inside it.
    Image& panel = AddUi<Image>(canvas, {0.5f, 0.7f}, {300, 300});
    panel.color = {0, 0, 1, 1};
    panel.Object().AddComponent<RectMask>();
    // Centred in the panel and reaching 75 pixels from the middle, while the panel reaches only
    // 25.
    AddUi<Image>(panel, {0.5f, 0.5f}, {900, 900}).color = {1, 1, 0, 1};
    const Bitmap image = Draw();

    // Reads the pixel at an anchor of the screen plus an offset in canvas pixels. Anchor (0.75,
    // 0.25) with offset -75 gives x = 135 - 12.5, cut to 122, halfway into the left half of a
    // picture 50 pixels wide.
    auto at = [&](glm::vec2 anchor, glm::vec2 offsetCanvasPx = {0, 0}) {
        const glm::vec2 p = anchor * glm::vec2(kSize) + offsetCanvasPx / 6.0f;
        return Rgb(image, static_cast<int>(p.x), kSize.y - 1 - static_cast<int>(p.y));
    };
    EXPECT_TRUE(Near(at({0.25f, 0.25f}), {1, 0, 0}, 1));
    EXPECT_TRUE(Near(at({0.75f, 0.25f}, {-75, 0}), {0, 1, 0}, 1)) << "the filled left half";
    EXPECT_FALSE(Near(at({0.75f, 0.25f}, {75, 0}), {0, 1, 0}, 60)) << "the empty right half";
    EXPECT_TRUE(Near(at({0.5f, 0.7f}), {1, 1, 0}, 1)) << "the child inside the mask";
    // 300 canvas pixels are 50 on screen: outside the panel's 25 but still within the child's 75,
    // so only the mask can remove the colour here.
    EXPECT_FALSE(Near(at({0.5f, 0.7f}, {0, 300}), {1, 1, 0}, 60)) << "and cut outside it";
}

TEST_F(RenderOffscreen, WorldLabelsTurnToTheCamera) {
    ScreenCanvas().Object().SetActive(false);  // only the event system is wanted
    SceneObject& labelObject = scene.CreateObject("Label");
    labelObject.GetTransform().SetPosition({0, 0, 6});
    labelObject.GetTransform().SetEulerAngles({0, 90, 0});  // edge-on to the camera as authored
    Canvas& world = labelObject.AddComponent<Canvas>();
    world.renderMode = Canvas::RenderMode::WorldSpace;
    world.Rect().sizeDelta = {200, 100};  // 2 x 1 world units
    AddUi<Image>(world, {0.5f, 0.5f}, {200, 100}).color = {1, 1, 1, 1};

    const glm::ivec3 facing = Rgb(Draw(), kSize.x / 2, kSize.y / 2);
    EXPECT_TRUE(Near(facing, {1, 1, 1}, 1)) << "turned to face the camera";
    renderer().Options().faceWorldCanvasesToCamera = false;
    // Sampled ten pixels beside the middle, because a plane seen edge-on may still touch the
    // centre column.
    const glm::ivec3 edgeOn = Rgb(Draw(), kSize.x / 2 + 10, kSize.y / 2);
    EXPECT_FALSE(Near(edgeOn, {1, 1, 1}, 40)) << "as authored it is seen edge-on";
}

TEST_F(RenderOffscreen, ParticlesDrawAsDiscsFacingTheCamera) {
    ParticleSettings burst;
    // With no steady emission, no speed and a lifetime of ten seconds, the burst of 40 stays where
    // it appears and outlasts the three short frames below.
    burst.emissionRate = 0.0f;
    burst.bursts = {{0.0f, 40}};
    burst.startSpeed = 0.0f;
    burst.startLifetime = 10.0f;
    burst.startSize = 0.6f;
    burst.startColor = glm::vec4(0.1f, 0.9f, 0.2f, 1.0f);
    burst.shape = ParticleShape::Sphere;
    burst.radius = 0.2f;
    SceneObject& effect = scene.CreateObject("Sparkles");
    effect.GetTransform().SetPosition({0, 0, 5});
    effect.AddComponent<ParticleEffect>(burst);
    // The burst is emitted as the scene's frames advance, so drawing straight away would find no
    // particles.
    for (int i = 0; i < 3; ++i) scene.Frame(0.02f);
    ASSERT_GT(effect.GetComponent<ParticleEffect>()->ParticleCount(), 0);

    const Bitmap image = Draw();
    EXPECT_GT(renderer().Stats().particles, 0);
    const glm::ivec3 centre = Rgb(image, kSize.x / 2, kSize.y / 2);
    EXPECT_GT(centre.g, 150);
    EXPECT_LT(centre.r, 100);
    EXPECT_FALSE(Near(Rgb(image, kSize.x / 2, kSize.y / 2 - 60), {0.1f, 0.9f, 0.2f}, 60)) << "a small cloud";
}

TEST_F(RenderOffscreen, InstancingDrawsTheSameFrameInFewerCalls) {
    auto blue = Material::Create("blue", {0.1f, 0.2f, 0.9f, 1.0f});
    for (int i = 0; i < 20; ++i) {
        // Five columns and four rows. i / 5 is a whole-number division that gives the row, 0 to 3,
        // before 1.5 is taken off to centre the grid.
        Add(PrimitiveKind::Cube, i % 2 ? red : blue, {(i % 5 - 2) * 1.2f, (i / 5 - 1.5f) * 1.2f, 12.0f},
            glm::vec3(0.8f));
    }
    const Bitmap instanced = Draw();
    // Copied before the second Draw replaces the renderer's counters.
    const RenderStats instancedStats = renderer().Stats();
    renderer().Options().instancing = false;
    const Bitmap single = Draw();
    const RenderStats singleStats = renderer().Stats();

    EXPECT_EQ(instancedStats.batches, 1) << "red and blue differ in colour only";
    EXPECT_EQ(instancedStats.instances, 20);
    EXPECT_EQ(instancedStats.drawCalls, 1 + 1) << "one batch and the sky";
    EXPECT_EQ(singleStats.drawCalls, 20 + 1);
    // Compared byte for byte: instancing may change the number of calls but no pixel.
    EXPECT_EQ(instanced.rgba, single.rgba);
    // Each cube keeps its own colour in the shared batch.
    for (int i : {0, 1}) {
        // Cubes 0 and 1 stand side by side in the bottom row, at x = -2.4 and -1.2; the even one
        // is blue and the odd one red.
        const glm::vec3 centre = camera->WorldToScreenPoint({(i - 2) * 1.2f, -1.5f * 1.2f, 12.0f});
        const glm::ivec3 rgb =
            Rgb(instanced, static_cast<int>(centre.x), kSize.y - 1 - static_cast<int>(centre.y));
        EXPECT_EQ(rgb.r > rgb.b, i % 2 == 1) << "cube " << i << " (" << rgb.r << ", " << rgb.b << ")";
    }
}

TEST_F(RenderOffscreen, AtlasPagesAreSharedBySmallPicturesWhileLargeOnesGetTheirOwn) {
    gl::SpriteAtlas atlas(256);
    // Half of the 256-pixel page is 128, so 200 across and 129 down each lie over the limit, the
    // second by a single pixel.
    const Bitmap small(50, 50), wide(200, 40), tall(100, 129);
    std::vector<gl::AtlasRegion> regions;
    // Four pictures take 200 pixels plus padding; a fifth would need 250 plus padding, which no
    // longer fits in 256.
    for (int i = 0; i < 16; ++i) regions.push_back(*atlas.Insert(small));  // four rows of four, padded
    EXPECT_EQ(atlas.PageCount(), 1);
    const std::optional<gl::AtlasRegion> large = atlas.Insert(wide);
    ASSERT_TRUE(large);
    EXPECT_EQ(atlas.PageCount(), 2) << "more than half a page wide";
    EXPECT_NE(large->texture, regions[0].texture);
    // On a shared 256-pixel page a width of 200 would span only about 0.78.
    EXPECT_GT((large->uvBottomRight - large->uvTopLeft).x, 0.95f) << "its page is its own size";
    ASSERT_TRUE(atlas.Insert(tall));
    EXPECT_EQ(atlas.PageCount(), 3) << "more than half a page tall";

    // The shared page is full: another shared one follows, never a large picture's page.
    regions.push_back(*atlas.Insert(small));
    EXPECT_EQ(atlas.PageCount(), 4);
    EXPECT_NE(regions.back().texture, regions[0].texture);
    EXPECT_NE(regions.back().texture, large->texture);
    // The newest shared page is nearly empty, yet the small picture goes to the first page, so
    // older pages are still tried for what they have left.
    regions.push_back(*atlas.Insert(Bitmap(30, 30)));
    EXPECT_EQ(atlas.PageCount(), 4);
    EXPECT_EQ(regions.back().texture, regions[0].texture) << "the gap left at the first page's edge";
    EXPECT_EQ(regions.back().size, glm::ivec2(30, 30));
}

// Follows a picture and a glyph through three stages under a one-byte budget: packed, emptied at
// the start of the next frame, and then kept because the frame is known to need them.
TEST_F(RenderOffscreen, PicturesOverTheirBudgetArePackedAgainWithoutRepackingEveryFrame) {
    BitmapLibrary library;
    library.Add("wide", MakeSolid(600, 40));
    gl::NamedTextures textures(library);
    const std::unique_ptr<Font> font = Font::LoadDefault(false);
    if (!font) GTEST_SKIP() << "no font installed";
    gl::GlyphCache glyphs(*font, textures.Atlas());
    const std::size_t budget = 1;  // any picture outgrows it

    textures.BeginFrame(budget);
    ASSERT_NE(textures.Sprite("wide"), nullptr);
    // Copied by value, since the next BeginFrame empties the atlas that this region belongs to.
    const gl::AtlasRegion glyphBefore = glyphs.Get(U'A').region;
    EXPECT_EQ(textures.Atlas().PageCount(), 2) << "the wide picture's own page and a shared one";

    textures.BeginFrame(budget);
    EXPECT_EQ(textures.Atlas().PageCount(), 0) << "over budget: emptied";
    const gl::AtlasRegion* again = textures.Sprite("wide");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->size, glm::ivec2(600, 40));
    // The glyph cache shares the atlas, so it has to notice that its pages are gone and bake the
    // glyph again instead of returning the old region.
    const gl::GlyphCache::Glyph& glyph = glyphs.Get(U'A');
    EXPECT_TRUE(glyph.visible) << "baked again into the new pages";
    EXPECT_EQ(glyph.region.size, glyphBefore.size);
    EXPECT_EQ(textures.Atlas().PageCount(), 2) << "packed again as drawn";

    // One frame needs more than the budget: the next frames keep what it packed.
    for (int frame = 0; frame < 3; ++frame) {
        textures.BeginFrame(budget);
        EXPECT_EQ(textures.Atlas().PageCount(), 2) << frame;
        // The same pointer as before shows that the entry was kept and not packed anew.
        EXPECT_EQ(textures.Sprite("wide"), again) << frame;
    }
}

TEST_F(RenderOffscreen, AScreenThatFollowsAnotherPacksIntoTheRoomTheLastOneHeld) {
    BitmapLibrary library;
    for (const char* name : {"a0", "a1", "b0", "b1"}) library.Add(name, MakeSolid(600, 600));
    gl::NamedTextures textures(library);
    // 3 MiB is 3,145,728 bytes and a picture of 600 x 600 x 4 bytes is 1,440,000: two fit with
    // 2,880,000 and a third does not.
    const std::size_t budget = 3u << 20;  // two of these pictures: each takes a page of its own

    textures.BeginFrame(budget);
    ASSERT_NE(textures.Sprite("a0"), nullptr);
    ASSERT_NE(textures.Sprite("a1"), nullptr);
    EXPECT_EQ(textures.Atlas().PageCount(), 2);

    textures.BeginFrame(budget);  // the next screen
    ASSERT_NE(textures.Sprite("b0"), nullptr);
    // The atlas was full with a0 and a1. Making room for b0 drops both within the frame, leaving
    // only b0's page.
    EXPECT_EQ(textures.Atlas().PageCount(), 1) << "its first picture emptied the last screen's pages";
    ASSERT_NE(textures.Sprite("b1"), nullptr);
    EXPECT_EQ(textures.Atlas().PageCount(), 2) << "then the frame packs what it draws";

    // The frame after is packed from empty and measures what the screen draws, whatever it
    // takes; from then on that need sets the room, so the frames of one screen never repack.
    textures.BeginFrame(budget);
    // The frame before emptied the atlas midway, so what it held at the end did not tell the
    // screen's full need; hence the fresh start.
    EXPECT_EQ(textures.Atlas().PageCount(), 0);
    // Three pictures are over the budget, yet the third must not push out the first two: this
    // frame is measured and not limited.
    for (const char* name : {"a0", "b0", "b1"}) ASSERT_NE(textures.Sprite(name), nullptr) << name;
    EXPECT_EQ(textures.Atlas().PageCount(), 3);
    const gl::AtlasRegion* a0 = textures.Sprite("a0");
    const gl::AtlasRegion* b1 = textures.Sprite("b1");
    for (int frame = 0; frame < 3; ++frame) {
        textures.BeginFrame(budget);
        // Unchanged pointers and page count mean that none of these frames packed again, although
        // all three pages together exceed the budget.
        EXPECT_EQ(textures.Sprite("a0"), a0) << frame;
        EXPECT_EQ(textures.Sprite("b1"), b1) << frame;
        EXPECT_EQ(textures.Atlas().PageCount(), 3) << frame;
    }
}

TEST_F(RenderOffscreen, PicturesQueuedBeforeTheAtlasEmptiesItselfInAFrameAreDrawnFromTheirPages) {
    // It still draws in the suite's window, whose context is current; only its atlas, pictures and
    // options are separate from the shared renderer's.
    Renderer local;                                 // an atlas of its own, empty
    local.Options().pictureBudgetBytes = 3u << 20;  // two of the pictures below
    const std::map<std::string, glm::u8vec4> colors{{"red", {230, 20, 20, 255}},
                                                    {"green", {20, 230, 20, 255}},
                                                    {"blue", {20, 20, 230, 255}},
                                                    {"yellow", {230, 230, 20, 255}}};
    for (const auto& [name, color] : colors) local.Bitmaps().Add(name, MakeSolid(600, 600, color));
    Canvas& canvas = ScreenCanvas();
    const std::vector<float> heights{0.2f, 0.5f, 0.8f};
    std::vector<Image*> images;
    // 600 x 500 canvas pixels are 100 by 83 on screen and the centres lie 96 pixels apart, so the
    // three pictures do not overlap.
    for (float y : heights) images.push_back(&AddUi<Image>(canvas, {0.5f, y}, {600, 500}));
    // Gives the images their sprites in the order of heights, renders, and checks the middle of
    // each for its picture's colour. A picture drawn from a page that was emptied or refilled too
    // early would show the wrong colour.
    const auto draw = [&](const std::vector<std::string>& sprites) {
        for (std::size_t i = 0; i < images.size(); ++i) images[i]->sprite = sprites[i];
        local.Render(scene, kSize);
        const Bitmap frame = local.ReadPixels(kSize);
        for (std::size_t i = 0; i < images.size(); ++i) {
            const int row = static_cast<int>(kSize.y * (1.0f - heights[i]));
            EXPECT_TRUE(Near(Rgb(frame, kSize.x / 2, row), glm::vec3(colors.at(sprites[i])) / 255.0f, 2))
                << sprites[i];
        }
    };
    // Two different pictures fill the budget exactly as far as it goes, so that the next frame
    // starts with a full atlas that already holds red.
    draw({"red", "green", "green"});
    // Red is queued from its page, then blue needs a page beyond the room and empties the atlas.
    draw({"red", "blue", "yellow"});
    // The same three once more: the frame after an overrun must show them all as well.
    draw({"red", "blue", "yellow"});
}

TEST_F(RenderOffscreen, PaintedPicturesAreLetGoOnceUploadedAndPaintedAgainWhenPackedAgain) {
    BitmapLibrary library;
    int paints = 0;
    // The painter runs when the pixels are needed, and the counter records each run.
    library.AddPainted("badge", {40, 40}, [&] {
        ++paints;
        return MakeCircle(40);
    });
    int texturePaints = 0;
    library.AddPainted("stripes", {16, 16}, [&] {
        ++texturePaints;
        return MakeSolid(16, 16);
    });
    gl::NamedTextures textures(library);
    // 64 MiB, far more than these pictures need, so nothing is dropped and any second painting in
    // the loop would mean that an upload was not kept.
    const std::size_t roomy = std::size_t{64} << 20;

    textures.BeginFrame(roomy);
    ASSERT_NE(textures.Sprite("badge"), nullptr);
    ASSERT_NE(textures.MaterialTexture("stripes"), nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        textures.BeginFrame(roomy);
        EXPECT_NE(textures.Sprite("badge"), nullptr);
        EXPECT_NE(textures.MaterialTexture("stripes"), nullptr);
    }
    EXPECT_EQ(paints, 1) << "drawn from the atlas, not painted each frame";
    EXPECT_EQ(texturePaints, 1);

    // The budget covers the atlas only. The badge there is dropped and has to be uploaded again,
    // while the texture for materials stays as it is.
    textures.BeginFrame(1);  // over budget: packed again from the library
    const gl::AtlasRegion* region = textures.Sprite("badge");
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->size, glm::ivec2(40, 40));
    EXPECT_EQ(paints, 2) << "the library had let its pixels go, so it painted them again";
    EXPECT_EQ(texturePaints, 1) << "a material's texture is not in the atlas";
}

TEST_F(RenderOffscreen, ImagesAndTextDrawTheSameAfterTheAtlasIsPackedAgain) {
    // Any content is over one byte, so the frame after the first has to pack everything again and
    // still look the same.
    renderer().Options().pictureBudgetBytes = 1;
    Canvas& canvas = ScreenCanvas();
    AddUi<Image>(canvas, {0.3f, 0.5f}, {300, 300}).color = {1, 0, 0, 1};
    Image& disc = AddUi<Image>(canvas, {0.7f, 0.5f}, {300, 300});
    disc.sprite = std::string(BitmapLibrary::kSoftDisc);
    disc.color = {0, 0, 1, 1};
    // Painted, so let go after each upload and painted again at each packing.
    renderer().Bitmaps().AddPainted("ring", {64, 64}, [] { return MakeCircle(64); });
    Image& ring = AddUi<Image>(canvas, {0.5f, 0.2f}, {300, 300});
    ring.sprite = "ring";
    ring.color = {0, 1, 0, 1};
    Text& label = AddUi<Text>(canvas, {0.5f, 0.8f}, {900, 300});
    label.text = "Wall";
    label.fontSize = 150;
    label.color = {0, 0, 0, 1};
    const Bitmap first = Draw();
    EXPECT_TRUE(Near(Rgb(first, kSize.x * 3 / 10, kSize.y / 2), {1, 0, 0}, 1));
    EXPECT_TRUE(Near(Rgb(first, kSize.x * 7 / 10, kSize.y / 2), {0, 0, 1}, 8));
    // Rows count from the top, so the ring at 0.2 of the height is found at 8/10 of the rows.
    EXPECT_TRUE(Near(Rgb(first, kSize.x / 2, kSize.y * 8 / 10), {0, 1, 0}, 8));
    // Covers both the frame that packs again and the later ones that keep what it packed. Each
    // must match the first to the byte, so regions left over from the old pages would show.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Draw().rgba, first.rgba) << frame;
}

TEST_F(RenderOffscreen, GlyphsBakedTogetherMatchGlyphsBakedOneByOne) {
    const std::unique_ptr<Font> font = Font::LoadDefault(true);
    if (!font) GTEST_SKIP() << "no font installed";
    gl::SpriteAtlas togetherAtlas, aloneAtlas;
    // Each cache has its own atlas, so neither can pick up the other's glyphs. Positions on the
    // pages may differ; only visibility, size and offset are compared.
    gl::GlyphCache together(*font, togetherAtlas), alone(*font, aloneAtlas);
    // Several characters occur more than once, so preparing also has to cope with repeats.
    const std::u32string text = U"Wall-E ate 1,250 limes; Wall-E!";
    together.Prepare(text);
    together.Prepare(U"ab");  // too few for threads: left to Get
    for (const char32_t c : text + U"ab") {
        const gl::GlyphCache::Glyph& a = together.Get(c);
        const gl::GlyphCache::Glyph& b = alone.Get(c);
        // The text is plain ASCII, so narrowing each character for the message loses nothing.
        const std::string name(1, static_cast<char>(c));
        EXPECT_EQ(a.visible, b.visible) << name;
        EXPECT_EQ(a.region.size, b.region.size) << name;
        EXPECT_EQ(a.offset, b.offset) << name;
    }
    // A space has no pixels to draw, so it is not visible even after being prepared.
    EXPECT_FALSE(together.Get(U' ').visible);
    EXPECT_TRUE(together.Get(U'W').visible);
}

TEST_F(RenderOffscreen, LongMeshDrawnInItsRunsInViewLooksAsDrawnWhole) {
    PathPointsData line;
    // The road runs from 150 units behind the camera to 250 ahead of it, which leaves a good part
    // that a cut into runs can skip.
    line.points = {{0, 0, -150}, {0, 0, -16}, {0, 0, 116}, {0, 0, 250}};
    const auto road = Mesh::FromRoad(RoadMeshData(VertexPath(BezierPath(line)), {}));
    auto grey = Material::Create("road", {0.5f, 0.5f, 0.5f, 1.0f});
    // Unlit, and before a plain background, so the road's grey can be compared almost exactly.
    grey->unlit = true;
    settings->skyGradient = false;
    settings->clearColor = {0, 0, 1};
    camera->GetTransform().SetPosition({0, 4, 0});
    camera->GetTransform().SetEulerAngles({25, 15, 0});
    // Setting the mesh replaces the cube's shape with the road.
    Add(PrimitiveKind::Cube, grey, {0, 0, 0}).mesh = road;
    const Bitmap cut = Draw();
    ASSERT_GT(renderer().Stats().triangles, 0);
    // Fewer than three quarters of the mesh's triangles may be sent. The assertion is fatal
    // because, with nothing left out, the comparison below would prove nothing.
    ASSERT_LT(renderer().Stats().triangles, static_cast<int>(road->indices.size() / 3) * 3 / 4)
        << "what is behind the camera is left out";
    EXPECT_TRUE(Near(Rgb(cut, kSize.x / 2, kSize.y - 10), {0.5f, 0.5f, 0.5f}, 3)) << "the road below";

    // A second copy in the same place sends the mesh whole; the frame must not change.
    Add(PrimitiveKind::Cube, grey, {0, 0, 0}).mesh = road;
    const Bitmap whole = Draw();
    // Both copies are sent in full, so the count is exactly twice the mesh's triangles.
    EXPECT_EQ(renderer().Stats().triangles, static_cast<int>(road->indices.size() / 3) * 2);
    EXPECT_EQ(cut.rgba, whole.rgba);
}

TEST_F(RenderOffscreen, TransparentMaterialBlendsOverWhatIsBehind) {
    Add(PrimitiveKind::Cube, red, {0, 0, 6}, glm::vec3(2.0f));
    auto glass = Material::Create("glass", {0.0f, 0.3f, 1.0f, 0.5f});
    glass->transparent = true;
    glass->unlit = true;
    // In front of the cube, whose near side is at z = 5 (6 minus half of its size of 2).
    Add(PrimitiveKind::Quad, glass, {0, 0, 3});
    const glm::ivec3 mixed = Rgb(Draw(), kSize.x / 2, kSize.y / 2);
    EXPECT_GT(mixed.r, 50) << "the red cube shows through";
    // The glass is unlit, so at half alpha it should give about 127 of blue, well above the limit.
    EXPECT_GT(mixed.b, 100) << "the blue glass is over it";
}

TEST_F(RenderOffscreen, BlobShadowDarkensTheGroundExceptAtLowQuality) {
    camera->GetTransform().SetPosition({0, 10, 0});
    camera->GetTransform().SetEulerAngles({90, 0, 0});  // straight down, +z up the screen
    auto ground = Material::Create("ground", {0.8f, 0.8f, 0.8f, 1.0f});
    ground->unlit = true;
    Add(PrimitiveKind::Plane, ground, {0, 0, 0});
    MeshRenderer& small = Add(PrimitiveKind::Sphere, red, {0, 0.5f, 0}, glm::vec3(0.3f));
    small.castBlobShadow = true;
    // The disc is far wider than the sphere, whose radius is 0.15. The point at 0.8 is therefore
    // on shaded ground that the sphere does not cover, and the one at (2.5, 4) is about 4.7 away,
    // outside the disc.
    small.blobShadowRadius = 2.0f;

    // A point of the disc beside the sphere and a point of bare ground, both on screen.
    const glm::vec3 inShadow = camera->WorldToScreenPoint({0.8f, 0, 0});
    const glm::vec3 bare = camera->WorldToScreenPoint({2.5f, 0, 4.0f});
    auto at = [&](const Bitmap& image, glm::vec3 p) {
        return Rgb(image, static_cast<int>(p.x), kSize.y - 1 - static_cast<int>(p.y));
    };
    const Bitmap high = Draw();
    EXPECT_EQ(renderer().Stats().shadows, 1);
    EXPECT_LT(at(high, inShadow).g + 30, at(high, bare).g);

    settings->qualityLevel = kQualityLow;
    const Bitmap low = Draw();
    EXPECT_EQ(renderer().Stats().shadows, 0);
    // The ground is unlit and evenly coloured, so without a shadow the two points must be equal
    // and not just close.
    EXPECT_EQ(at(low, inShadow), at(low, bare));
}

TEST_F(RenderOffscreen, QualityLevelsLimitHowFarTheCameraSeesAndHowFineTheWorldIsDrawn) {
    settings->skyGradient = false;
    settings->clearColor = {0.0f, 0.0f, 1.0f};
    auto white = Material::Create("white");
    white->unlit = true;
    // Far away and big enough to fill the middle of the view; a near cube whose edge crosses the screen.
    Add(PrimitiveKind::Cube, white, {0, 0, 300}, glm::vec3(200.0f));
    Add(PrimitiveKind::Cube, red, {-1.3f, 0, 6});
    red->unlit = true;
    // Well beyond the wall, whose near side is at z = 200, so only the quality level can hide it.
    camera->farClipPlane = 1000.0f;
    // Counts the pixels along the middle row that are a mixture. The red cube's edge crosses this
    // row: drawn at full size it is a hard step, while a smaller picture stretched to the screen
    // blends the colours beside it.
    const auto midRow = [](const Bitmap& image) {
        int blended = 0;  // neither the red cube, the white wall nor the sky: stretched from fewer pixels
        for (int x = 0; x < kSize.x; ++x) {
            const glm::ivec3 p = Rgb(image, x, kSize.y / 2);
            const bool pure = p == glm::ivec3(255, 255, 255) || p == glm::ivec3(0, 0, 255) ||
                              Near(p, {0.9f, 0.1f, 0.1f}, 1);
            if (!pure) ++blended;
        }
        return blended;
    };
    struct Expect {
        int level;
        bool seesTheWall;
        bool stretched;
    };
    // Medium draws fewer pixels but still sees the wall; low also sees less far, so the sky colour
    // shows in the wall's place.
    for (const Expect& e : {Expect{kQualityHigh, true, false}, Expect{kQualityMedium, true, true},
                            Expect{kQualityLow, false, true}}) {
        settings->qualityLevel = e.level;
        const Bitmap image = Draw();
        // Near the right edge, away from the red cube on the left, so either the wall or the sky
        // is read.
        const glm::ivec3 middle = Rgb(image, kSize.x - 10, kSize.y / 2);
        EXPECT_EQ(middle == glm::ivec3(255, 255, 255), e.seesTheWall) << "level " << e.level;
        EXPECT_EQ(midRow(image) > 0, e.stretched) << "level " << e.level;
    }
}

TEST_F(RenderOffscreen, FogFadesDistantObjectsIntoTheFogColour) {
    settings->fog = true;
    settings->fogStart = 10.0f;
    settings->fogEnd = 40.0f;
    settings->fogColor = {0.2f, 0.9f, 0.4f};
    auto white = Material::Create("white");
    white->unlit = true;
    Add(PrimitiveKind::Cube, white, {-1, 0, 5});
    // Its near side is at z = 70, past the fog's end at 40, so the fog colour replaces the white
    // completely. The other cube ends well before the fog begins at 10.
    Add(PrimitiveKind::Cube, white, {15, 0, 80}, glm::vec3(20.0f));
    const Bitmap image = Draw();
    const glm::vec3 nearPoint = camera->WorldToScreenPoint({-1, 0, 5});
    const glm::vec3 farPoint = camera->WorldToScreenPoint({15, 0, 75});
    EXPECT_TRUE(Near(Rgb(image, int(nearPoint.x), kSize.y - 1 - int(nearPoint.y)), glm::vec3(1.0f), 2));
    EXPECT_TRUE(Near(Rgb(image, int(farPoint.x), kSize.y - 1 - int(farPoint.y)), settings->fogColor, 2));
}

TEST_F(RenderOffscreen, TheFirstRenderSettingsOnAnActiveObjectSetsTheLook) {
    settings->skyGradient = false;
    settings->clearColor = {1, 0, 0};
    // Its blue tells it apart from the fixture's settings, which this test turns red. Switching
    // the objects off one after the other then shows which settings are in use.
    auto& later = scene.CreateObject("Later").AddComponent<RenderSettings>();
    later.skyGradient = false;
    later.clearColor = {0, 0, 1};
    EXPECT_TRUE(Near(Rgb(Draw(), kSize.x / 2, kSize.y / 2), {1, 0, 0}, 1)) << "the first one";
    settings->Object().SetActive(false);
    EXPECT_TRUE(Near(Rgb(Draw(), kSize.x / 2, kSize.y / 2), {0, 0, 1}, 1)) << "the first on an active object";
    later.Object().SetActive(false);
    // A level camera has the horizon in the middle, where the sky has its bottom colour. The wide
    // tolerance allows for some blending towards the top.
    EXPECT_TRUE(Near(Rgb(Draw(), kSize.x / 2, kSize.y / 2), RenderSettings().skyBottomColor, 40))
        << "none active: the defaults, a sky";
}

// Finds the row where the horizon falls by projecting a distant point at the camera's own height,
// then checks the sky one row above it and at the top of the picture.
TEST_F(RenderOffscreen, SkyMeetsTheHorizonInItsBottomColourWhereverTheCameraPoints) {
    // Pitched down with the picture moved, as a runner's camera is: the sky's colour follows the
    // height of each view direction, so the fog-coloured far ground meets it without a seam.
    settings->skyBlendHeight = 0.1f;
    camera->GetTransform().SetEulerAngles({30, 0, 0});
    camera->lensShift = {0.0f, -0.15f};
    const Bitmap image = Draw();
    const glm::vec3 horizon =
        camera->WorldToScreenPoint(camera->GetTransform().Position() + glm::vec3(0, 0, 500));
    // Pitch and lens shift together must leave the horizon in the picture, or the row below would
    // lie outside the image.
    ASSERT_GT(horizon.y, 0.0f);
    ASSERT_LT(horizon.y, static_cast<float>(kSize.y));
    const int row = kSize.y - 1 - static_cast<int>(horizon.y);
    EXPECT_TRUE(Near(Rgb(image, 5, row - 1), settings->skyBottomColor, 6)) << "just above the horizon";
    EXPECT_TRUE(Near(Rgb(image, 5, 0), settings->skyTopColor, 6)) << "high up the screen";
}

TEST_F(RenderOffscreen, OrthographicCameraDrawsThroughItsProjection) {
    camera->projection = Camera::Projection::Orthographic;
    camera->orthographicSize = 2.0f;
    // Fifty units away it would be tiny in perspective. In parallel view distance does not count:
    // four units fill 320 rows, so the cube covers 80 of them, from about 120 to 200.
    Add(PrimitiveKind::Cube, red, {0, 0, 50});
    const Bitmap image = Draw();
    const glm::ivec3 centre = Rgb(image, kSize.x / 2, kSize.y / 2);
    EXPECT_GT(centre.r, 120);
    EXPECT_LT(centre.b, 60);
    // The cube is a quarter of the view's height (1 of 4 units): well inside the top half. Its
    // parallel view has no heights to its directions, so the sky runs up the screen.
    const glm::ivec3 up = Rgb(image, kSize.x / 2, kSize.y / 4);
    // Row 280, below the cube, as row 80 is above it: both samples show only sky.
    const glm::ivec3 down = Rgb(image, kSize.x / 2, kSize.y * 7 / 8);
    EXPECT_TRUE(Near(down, settings->skyBottomColor, 8));
    // The colour partway up is a blend, so it is checked only for being nearer to the top colour
    // than to the bottom one.
    EXPECT_LT(glm::distance(glm::vec3(up), settings->skyTopColor * 255.0f),
              glm::distance(glm::vec3(up), settings->skyBottomColor * 255.0f));
}

TEST_F(RenderOffscreen, DebugOverlayTogglesWithF1AndKeepsTheKeyFromTheGame) {
    DebugOverlay overlay(*s_window);
    ASSERT_TRUE(overlay.IsReady());
    bool value = false;
    // The overlay reads and writes the value through this pair of functions, so it does not hold
    // the variable itself.
    overlay.SetValues({{"flag", [&] { return EditableScalar(value); },
                        [&](const EditableScalar& v) { value = std::get<bool>(v); }}});
    // Goes through SDL's own queue, so the key takes the same path as a real one: PumpEvents
    // offers it to the overlay before the game's input.
    auto pressF1 = [] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F1;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
    };
    pressF1();
    s_window->PumpEvents({});
    EXPECT_TRUE(overlay.IsVisible());
    std::vector<InputEvent> reached;
    // Polled from the window's input source, where the game would otherwise find both the press
    // and the release.
    s_window->Input().Poll(reached);
    EXPECT_TRUE(reached.empty()) << "F1 belongs to the overlay";

    const Bitmap without = Draw();
    // Done step by step instead of with Draw, because the overlay has to be drawn after the scene
    // and before the pixels are read.
    renderer().Render(scene, kSize);
    overlay.Draw(1.0f / 60.0f, renderer().Stats());
    const Bitmap with = renderer().ReadPixels(kSize);
    EXPECT_NE(with.Pixel(20, 20), without.Pixel(20, 20)) << "the panel covers the top-left corner";

    pressF1();
    s_window->PumpEvents({});
    EXPECT_FALSE(overlay.IsVisible());
}

TEST_F(RenderOffscreen, DriverCodeGivenBackIsReadAgainToCompileAndDrawAfterwards) {
    Add(PrimitiveKind::Sphere, red, {0, 0, 5});
    const Bitmap before = Draw();
    // Measured after a frame has been drawn, when the driver has loaded and used its code. Zero
    // means that there is nothing to give back, so the test is skipped.
    const std::size_t resident = ResidentDriverCodeBytes();
    if (resident == 0) GTEST_SKIP() << "this GL driver has no code of its own in the process";

    EXPECT_GT(ReleaseDriverCodePages(), 0u);
    EXPECT_LT(ResidentDriverCodeBytes(), resident) << "the pages are no longer counted as this process's";

    // A program never built before needs the compiler's code again: it must come back intact.
    gl::ShaderProgram flat;
    // The vertex shader makes its corners from the vertex number: (-1, -1), (3, -1) and (-1, 3).
    // That one triangle covers the whole screen without a vertex buffer.
    ASSERT_TRUE(flat.Build("given back", R"(
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
})",
                           R"(
out vec4 colour;
void main() { colour = vec4(0.2, 0.6, 0.4, 1.0); })"));
    // A core profile refuses to draw without a bound vertex array, even when the shader reads no
    // attributes.
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    // The scene's Draw may have left these on, and any of them could hide or mix the triangle.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    flat.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDeleteVertexArrays(1, &vao);
    // Read straight from the framebuffer, since Draw would render the scene over the triangle.
    const Bitmap filled = renderer().ReadPixels(kSize);
    EXPECT_TRUE(Near(Rgb(filled, 10, 10), {0.2f, 0.6f, 0.4f}, 1));
    EXPECT_TRUE(Near(Rgb(filled, kSize.x - 10, kSize.y - 10), {0.2f, 0.6f, 0.4f}, 1));

    // The test has changed the program, the vertex array and the GL switches, so this also shows
    // that the renderer sets up the state it needs by itself.
    const Bitmap after = Draw();
    EXPECT_EQ(after.rgba, before.rgba) << "the scene draws as it did before the pages went";
}

}  // namespace
