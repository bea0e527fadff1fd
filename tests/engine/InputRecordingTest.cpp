/*
 * Proves that a recorded run can be replayed from its own text. A scripted finger drives a
 * headless FrameLoop while an Observer component notes the input, frame time and click of every
 * frame; the recording is then fed back as a script, and both lists of frames must match exactly.
 * Further suites test the two halves alone: InputRecorder's text for hand-made frames, and
 * ParseScript's reading of the lines that such a text contains. The formats have to agree, since
 * the recorder's output is the parser's input.
 */
#include "app/FrameLoop.h"
#include "app/InputRecorder.h"
#include "app/Script.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Kind = engine::InputEvent::Kind;

// What one frame of the game saw.
struct Seen {
    engine::PointerState pointer;
    bool shiftHeld = false;
    bool shiftPressed = false;
    float delta = 0.0f;
    std::string clicked;

    // Floats are compared exactly on purpose: the recorded text has to bring back the very same
    // positions and frame times, so a number rounded on its way to the file shows up here.
    bool operator==(const Seen& other) const {
        return pointer.pressedThisFrame == other.pointer.pressedThisFrame &&
               pointer.held == other.pointer.held &&
               pointer.releasedThisFrame == other.pointer.releasedThisFrame &&
               pointer.position == other.pointer.position && shiftHeld == other.shiftHeld &&
               shiftPressed == other.shiftPressed && delta == other.delta && clicked == other.clicked;
    }
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{pressed " << s.pointer.pressedThisFrame << " held " << s.pointer.held << " released "
               << s.pointer.releasedThisFrame << " at " << s.pointer.position.x << "," << s.pointer.position.y
               << " shift " << s.shiftHeld << s.shiftPressed << " dt " << s.delta << " click '" << s.clicked
               << "'}";
}

class Observer final : public engine::Component {
  public:
    void Update() override {
        const engine::Input& input = GetScene().GetInput();
        // Taking the click also clears it, so it is reported in one frame and not repeated in
        // those after it.
        frames.push_back({input.Pointer(), input.KeyHeld("LEFT SHIFT"), input.KeyPressed("LEFT SHIFT"),
                          GetScene().GetClock().RealDeltaTime(), std::exchange(pendingClick, {})});
    }
    std::vector<Seen> frames;
    std::string pendingClick;
};

// An awkward finger: presses and releases within one frame, drags along odd fractions, holds a key whose
// name has a space, and rests for stretches of frames.
class ErraticPlayer final : public host::Autoplayer {
  public:
    void BeforeFrame(engine::Scene&, engine::QueuedInputSource& finger) override {
        // Counts calls from 0, so the numbers below are indexes into the frames the Observer
        // collects.
        const int f = m_frame++;
        if (f == 2) finger.Press({10.25f, 20.5f});
        // Thirds and tenths have no exact binary form: f = 4 moves x to about 11.5833. Such values
        // test that the recording writes enough digits.
        if (f >= 3 && f < 9) finger.Move({10.25f + static_cast<float>(f) / 3.0f, 20.5f - f * 0.1f});
        if (f == 9) finger.Release();
        // Both events are queued before the same frame, yet the game sees the press in frame 12
        // and the release in frame 13.
        if (f == 12) {
            finger.Press({300.0f, 400.0f});
            finger.Release();
        }
        if (f == 14) finger.KeyDown("LEFT SHIFT");
        if (f == 20) finger.KeyUp("LEFT SHIFT");
    }

  private:
    int m_frame = 0;
};

// Joins the pieces for one run: it puts the Observer into the session's scene, hands the loop the
// erratic player, and passes script clicks on to the Observer. Its references and frames are valid
// as long as the session's scene is.
class ObservedHost final : public host::GameHost {
  public:
    explicit ObservedHost(engine::Scene& scene)
        : observer(scene.CreateObject("Observer").AddComponent<Observer>()) {}
    host::Autoplayer* GetAutoplayer() override { return &player; }
    // Accepts any widget name, with no widget behind it; the Observer picks the name up in its
    // next Update.
    bool ClickWidget(std::string_view name) override {
        observer.pendingClick = name;
        return true;
    }
    static std::unique_ptr<host::GameHost> Build(host::GameSetup& setup) {
        return std::make_unique<ObservedHost>(setup.scene);
    }
    Observer& observer;
    ErraticPlayer player;
};

class InputRecording : public testing::Test {
  protected:
    // Removing a directory that was never created does nothing, so a test that records nothing may
    // use the fixture too.
    ~InputRecording() override { std::filesystem::remove_all(m_dir); }

    // Runs the loop headless with the script (if any) and returns what the game saw in each frame.
    std::vector<Seen> RunLoop(app::RunOptions options, const std::string& scriptText) {
        options.headless = true;
        const auto script = app::ParseScript(scriptText);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(script) << script.Error();
        app::GameSession session(options, engine::Services::Recording(), ObservedHost::Build);
        // An empty text means no script at all, so the loop gets a null pointer instead of an
        // empty script.
        EXPECT_EQ(app::FrameLoop(session, options, scriptText.empty() ? nullptr : &*script).Run(), 0);
        // The frames are copied out here, before the session and the Observer inside it are
        // destroyed. The cast holds because the session was given ObservedHost::Build.
        return static_cast<ObservedHost&>(session.GetHost()).observer.frames;
    }

    // The process id keeps test processes running side by side out of each other's directory.
    std::filesystem::path m_dir =
        std::filesystem::temp_directory_path() / ("input-recording-" + std::to_string(::getpid()));
};

TEST_F(InputRecording, ReplayingTheRecordedScriptShowsTheGameEveryFrameAsTheRunDid) {
    std::filesystem::create_directories(m_dir);
    app::RunOptions recording;
    recording.autoplay = true;
    recording.recordInput = m_dir / "input.txt";
    // Frames of odd lengths (as a window measures them), a click and a remote value among the finger's input.
    const std::vector<Seen> original =
        RunLoop(recording,
                "frames 4\nstep 0.0171\nclick PlayButton\nframes 1\nremote Speed 3\n"
                "step 0.033333335\nframes 1\nwait 0.3\n");
    // Six frames are asked for by count, and the wait adds 18, which is 0.3 s at 1/60 s a frame.
    // Stopping here on a mismatch also protects the fixed indexes used below.
    ASSERT_EQ(original.size(), 24u);

    std::ifstream in(recording.recordInput);
    std::ostringstream text;
    text << in.rdbuf();
    // Looks at the text itself, since two runs that both lost the key or the click would still
    // compare equal.
    EXPECT_NE(text.str().find("keydown LEFT SHIFT"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("click PlayButton"), std::string::npos) << text.str();

    // Fresh options: the autoplay and the recording switched on above are not set, so the finger's
    // input has to come from the text.
    const std::vector<Seen> replayed = RunLoop(app::RunOptions{}, text.str());
    ASSERT_EQ(replayed.size(), original.size()) << text.str();
    for (std::size_t i = 0; i < original.size(); ++i) EXPECT_EQ(replayed[i], original[i]) << "frame " << i;
    // Index 4 is the fifth frame, the first after "frames 4", where both the odd step and the
    // click take effect.
    EXPECT_EQ(original[4].delta, 0.0171f);
    EXPECT_EQ(original[4].clicked, "PlayButton");
    EXPECT_TRUE(original[12].pointer.pressedThisFrame);
    EXPECT_TRUE(original[13].pointer.releasedThisFrame) << "a release with its press waits a frame";
}

struct RecordedFrame {
    float frameTime;
    std::vector<engine::InputEvent> events;
    std::vector<std::string> lines;  // acted before the frame
};

struct RecorderCase {
    const char* name;
    std::vector<RecordedFrame> frames;
    std::vector<std::string> linesAfter;
    const char* text;
};

class InputRecorderText : public testing::TestWithParam<RecorderCase> {};

TEST_P(InputRecorderText, WritesEachFramesLinesBeforeItsFrameCount) {
    // The first argument is the usual frame time: frames of 0.5 need no step line. The second
    // becomes the heading, and each of its lines gets its own comment mark.
    app::InputRecorder recorder(0.5f, "replay me\nwith care");
    for (const RecordedFrame& frame : GetParam().frames) {
        // Lines go in before EndFrame, which closes the frame they belong to.
        for (const std::string& line : frame.lines) recorder.AddLine(line);
        recorder.EndFrame(frame.frameTime, frame.events);
    }
    for (const std::string& line : GetParam().linesAfter) recorder.AddLine(line);
    EXPECT_EQ(recorder.Text(), std::string("# replay me\n# with care\n") + GetParam().text);
}

// An event closes the count of idle frames before it, and the idle frames after it join its own
// count: hence "frames 1", the press and move, then "frames 2". A step line holds for just one
// frame, so a 0.25 frame and the 0.5 frame after it still share "frames 2", while the 0.75 frame
// needs a step and a count of its own.
INSTANTIATE_TEST_SUITE_P(
    Frames, InputRecorderText,
    testing::Values(
        RecorderCase{"Nothing", {}, {}, ""},
        RecorderCase{"IdleFramesMerge", {{0.5f, {}, {}}, {0.5f, {}, {}}, {0.5f, {}, {}}}, {}, "frames 3\n"},
        RecorderCase{
            "EventsOpenACount",
            {{0.5f, {}, {}},
             {0.5f, {{Kind::PointerDown, {1.5f, 2}, {}}, {Kind::PointerMove, {0.1f, 2}, {}}}, {}},
             {0.5f, {}, {}},
             {0.5f, {{Kind::PointerUp, {3, 4}, {}}, {Kind::KeyDown, {}, "RIGHT CTRL"}}, {}},
             {0.5f, {{Kind::KeyUp, {}, "RIGHT CTRL"}}, {}}},
            {},
            "frames 1\npress 1.5 2\nmove 0.1 2\nframes 2\nrelease 3 4\nkeydown RIGHT CTRL\nframes 1\n"
            "keyup RIGHT CTRL\nframes 1\n"},
        RecorderCase{
            "OddFrameTimesComeFirst",
            {{0.25f, {{Kind::PointerDown, {1, 1}, {}}}, {"click Play"}}, {0.5f, {}, {}}, {0.75f, {}, {}}},
            {},
            "step 0.25\nclick Play\npress 1 1\nframes 2\nstep 0.75\nframes 1\n"},
        RecorderCase{
            "LinesAfterTheLastFrameEnd", {{0.5f, {}, {}}}, {"focus lost"}, "frames 1\nfocus lost\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct VerbCase {
    const char* line;
    app::ScriptCommand command;
};

// Found by gtest when it prints a parameter; without it the failure message would show the raw
// bytes of the struct.
void PrintTo(const VerbCase& verb, std::ostream* out) {
    *out << verb.line;
}

class RecordingVerbs : public testing::TestWithParam<VerbCase> {};

TEST_P(RecordingVerbs, ParseToTheirCommands) {
    const auto script = app::ParseScript(GetParam().line);
    ASSERT_TRUE(script) << script.Error();
    ASSERT_EQ(script->lines.size(), 1u);
    const app::ScriptCommand& got = script->lines[0].command;
    // Compares the kind of command first. Stopping on a mismatch matters, because std::get below
    // throws when the variant holds another alternative.
    ASSERT_EQ(got.index(), GetParam().command.index());
    if (const auto* step = std::get_if<app::script::Step>(&got)) {
        // Exact equality: the nine digits in "step 0.016666668" must read back as the same float
        // as 1 / 60.
        EXPECT_EQ(step->seconds, std::get<app::script::Step>(GetParam().command).seconds);
    }
    if (const auto* key = std::get_if<app::script::KeyChange>(&got)) {
        // The expected name is in capitals, so "left shift" and "LEFT SHIFT" mean the same key,
        // and the space belongs to the name.
        EXPECT_EQ(key->name, std::get<app::script::KeyChange>(GetParam().command).name);
        EXPECT_EQ(key->down, std::get<app::script::KeyChange>(GetParam().command).down);
    }
    if (const auto* release = std::get_if<app::script::Release>(&got)) {
        EXPECT_EQ(release->position, std::get<app::script::Release>(GetParam().command).position);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RecordingVerbs,
    testing::Values(VerbCase{"step 0.016666668", app::script::Step{1.0f / 60.0f}},
                    VerbCase{"keydown left shift", app::script::KeyChange{"LEFT SHIFT", true}},
                    VerbCase{"keyup W", app::script::KeyChange{"W", false}},
                    VerbCase{"release 0.1 7", app::script::Release{glm::vec2(0.1f, 7.0f)}},
                    VerbCase{"release", app::script::Release{}}));

class RecordingVerbsBad : public testing::TestWithParam<const char*> {};

TEST_P(RecordingVerbsBad, AreRefused) {
    const auto script = app::ParseScript(GetParam());
    ASSERT_FALSE(script);
    // The message has to quote the refused line, so that whoever wrote the script can find it.
    EXPECT_NE(script.Error().find(GetParam()), std::string::npos) << script.Error();
}

// Covers lengths that are zero, negative, not a number or absent, a key without a name, and a
// release with half a position; a release with none at all is valid.
INSTANTIATE_TEST_SUITE_P(Lines, RecordingVerbsBad,
                         testing::Values("step 0", "step -0.01", "step soon", "step", "keydown", "release 1",
                                         "release 1 two"));

}  // namespace
