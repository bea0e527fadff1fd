/*
 * Checks the road pipeline from stored points to meshes: JSON is parsed into a PathPointsData
 * record, a BezierPath is built from it, a VertexPath samples that curve by distance, and the
 * drawn and collision meshes are built from those samples. Each stage is compared with an
 * independent answer, such as a straight line, a circle, a finely stepped integration or the drawn
 * road itself. Most paths come from Record, StraightAlongZ and QuarterCircle, so a change to those
 * shapes shifts the expected numbers in many tests.
 */
#include "engine/core/Log.h"
#include "engine/path/BezierPath.h"
#include "engine/path/PathPointsData.h"
#include "engine/path/RoadCollisionMesh.h"
#include "engine/path/RoadMeshData.h"
#include "engine/path/VertexPath.h"

#include <gtest/gtest.h>

#include <spdlog/fmt/fmt.h>
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::BezierPath;
using engine::ControlMode;
using engine::EndOfPathInstruction;
using engine::PathPointsData;
using engine::PathSpace;
using engine::RoadMeshData;
using engine::VertexPath;

std::string Show(const glm::vec3& v) {
    return fmt::format("({:.5f}, {:.5f}, {:.5f})", v.x, v.y, v.z);
}

// A macro keeps the caller's line in the failure report, which a helper function would replace
// with its own. Both vectors are evaluated again for the message when the check fails, so pass
// expressions without side effects.
#define EXPECT_VEC_NEAR(actual, expected, tolerance)            \
    EXPECT_LT(glm::distance((actual), (expected)), (tolerance)) \
        << "actual " << Show(actual) << ", expected " << Show(expected)

// Free mode is the default here so that a test's control points are used as given; a JSON record
// without the key gets Aligned instead.
PathPointsData Record(std::vector<glm::vec3> points, ControlMode mode = ControlMode::Free) {
    PathPointsData data;
    data.points = std::move(points);
    data.controlMode = mode;
    return data;
}

// Uneven controls on a line: the bezier parameter runs at varying speed, the distance must not.
PathPointsData StraightAlongZ() {
    // At parameter 0.5 the cubic has only reached z = 2.1875 (0.1875 + 0.75 + 1.25), while half
    // the distance is z = 5, so mixing up the two measures fails clearly.
    return Record({{0, 0, 0}, {0, 0, 0.5f}, {0, 0, 2}, {0, 0, 10}});
}

// The usual one-cubic quarter circle of radius 10 about the origin, from +x round to +z.
constexpr float kRadius = 10.0f;
// With controls 5.523 from the end points, the cubic's middle is (56.569 / 8, 0, 56.569 / 8),
// about (7.071, 0, 7.071), which is 10 from the origin as a circle needs.
constexpr float kCircleControl = 0.5523f * kRadius;
PathPointsData QuarterCircle() {
    return Record(
        {{kRadius, 0, 0}, {kRadius, 0, kCircleControl}, {kCircleControl, 0, kRadius}, {0, 0, kRadius}});
}

// Walks the cubic in very fine chords, in double precision, to find the point at a distance.
struct Reference {
    glm::dvec3 point;
    glm::dvec3 direction;
};
// Takes exactly one cubic, the first four points. It adds up chord lengths until the next chord
// would reach the distance, then interpolates within that chord and returns the chord's own
// direction as the tangent.
Reference ReferenceAtDistance(const std::vector<glm::vec3>& p, double distance) {
    auto at = [&](double t) {
        double u = 1.0 - t;
        return u * u * u * glm::dvec3(p[0]) + 3 * u * u * t * glm::dvec3(p[1]) +
               3 * u * t * t * glm::dvec3(p[2]) + t * t * t * glm::dvec3(p[3]);
    };
    constexpr int kSteps = 400'000;
    double walked = 0.0;
    glm::dvec3 previous = at(0.0);
    for (int i = 1; i <= kSteps; ++i) {
        glm::dvec3 point = at(static_cast<double>(i) / kSteps);
        double step = glm::distance(point, previous);
        // The last chord is accepted whatever the distance, since the path's own length can come
        // out slightly longer than this sum of chords; the fraction is then held at 1, which gives
        // the end point.
        if (walked + step >= distance || i == kSteps) {
            double f = step > 0 ? std::min(1.0, (distance - walked) / step) : 0.0;
            return {previous + (point - previous) * f, glm::normalize(point - previous)};
        }
        walked += step;
        previous = point;
    }
    return {previous, {0, 0, 1}};
}

// ---- the stored-points record ----

TEST(PathPointsJson, RoundTripKeepsEveryField) {
    PathPointsData data = QuarterCircle();
    // The space, mode, control length, anchor angles and flip differ from what the parser fills in
    // for missing keys, so a key lost in writing would come back as its default and fail the
    // comparison.
    data.space = PathSpace::xz;
    data.controlMode = ControlMode::Mirrored;
    data.autoControlLength = 0.45f;
    data.perAnchorNormalsAngle = {12.5f, -30.0f};
    data.globalNormalsAngle = 7.0f;
    data.flipNormals = true;

    auto read = engine::ParsePathPointsData(engine::WritePathPointsData(data).dump());
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(*read, data);
}

TEST(PathPointsJson, MissingOptionalKeysTakeDefaults) {
    auto read = engine::ParsePathPointsData(R"({"points": [[0,0,0],[0,0,1],[0,0,2],[0,0,3]]})");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->space, PathSpace::xyz);
    EXPECT_EQ(read->controlMode, ControlMode::Aligned);
    EXPECT_FLOAT_EQ(read->autoControlLength, 0.3f);
    // Four open points hold two anchors, the first and the last, and the missing list is filled
    // with one zero angle for each.
    EXPECT_EQ(read->perAnchorNormalsAngle, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_FALSE(read->flipNormals);
    EXPECT_FALSE(read->closed);

    // No points at all is a valid record that makes an empty path, unlike a wrong number of
    // points, which is an error.
    auto empty = engine::ParsePathPointsData(R"({"points": []})");
    ASSERT_TRUE(empty) << empty.Error();
    EXPECT_TRUE(BezierPath(*empty).IsEmpty());
}

TEST(PathPointsJson, RejectsBadDataWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // An open path needs 3n + 1 points and a closed one 3n, so 5 fails as open and 4 fails as
    // closed. The value 1e300 is a valid JSON number but too large for a float, so it must be
    // refused as not finite. Cases about other keys use an empty point list, which is valid, so
    // the points cannot be the cause of the error.
    const Case cases[] = {
        {R"({"points": [[0,0,0],)", "not valid JSON"},
        {R"([[0,0,0]])", "expected an object"},
        {R"({"space": "xyz"})", "\"points\" must be a list"},
        {R"({"points": {"x": 1}})", "\"points\" must be a list"},
        {R"({"points": [[0,0,0],[0,0],[0,0,2],[0,0,3]]})", "point 1 is not three finite numbers"},
        {R"({"points": [[0,0,0],[0,"a",1],[0,0,2],[0,0,3]]})", "point 1 is not three finite numbers"},
        {R"({"points": [[0,0,0],[0,0,1e300],[0,0,2],[0,0,3]]})", "point 1 is not three finite numbers"},
        {R"({"points": [[0,0,0],[0,0,1],[0,0,2],[0,0,3],[0,0,4]]})", "5 points cannot form an open"},
        {R"({"points": [[0,0,0],[0,0,1],[0,0,2],[0,0,3]], "closed": true})", "4 points cannot form a"},
        {R"({"points": [], "closed": 1})", "\"closed\" must be true or false"},
        {R"({"points": [], "space": "xzy"})", "\"space\" has unknown value \"xzy\""},
        {R"({"points": [], "controlMode": 3})", "\"controlMode\" has unknown value 3"},
        {R"({"points": [], "autoControlLength": "0.3"})", "\"autoControlLength\" must be a finite number"},
        {R"({"points": [], "globalNormalsAngle": null})", "\"globalNormalsAngle\" must be a finite number"},
        {R"({"points": [], "flipNormals": "yes"})", "\"flipNormals\" must be true or false"},
        {R"({"points": [], "perAnchorNormalsAngle": [0, "x"]})", "must be a list of numbers"},
        {R"({"points": [[0,0,0],[0,0,1],[0,0,2],[0,0,3]], "perAnchorNormalsAngle": [1, 2, 3]})",
         "has 3 entries for 2 anchors"},
    };
    for (const Case& c : cases) {
        auto read = engine::ParsePathPointsData(c.json);
        EXPECT_FALSE(read) << c.json;
        EXPECT_NE(read.Error().find(c.reason), std::string::npos) << c.json << " gave: " << read.Error();
    }
}

TEST(PathBezier, RecordThatCannotFormAPathIsLoggedAndLeftEmpty) {
    // The error is expected, so the console is muted while the path is built and switched back on
    // straight after; the capture still receives the message.
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture log;
    BezierPath bezier(Record({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}}));
    engine::Log::SetConsoleEnabled(true);
    EXPECT_TRUE(log.Contains("5 points cannot form an open bezier path"));
    EXPECT_TRUE(bezier.IsEmpty());

    // An empty path still answers queries: length 0, the origin as its point and +z as its
    // direction. Callers thus get a unit direction rather than a division by a zero length.
    VertexPath path(bezier);
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_FLOAT_EQ(path.Length(), 0.0f);
    EXPECT_EQ(path.GetPointAtDistance(3.0f, EndOfPathInstruction::Stop), glm::vec3(0.0f));
    EXPECT_EQ(path.GetDirectionAtDistance(3.0f), glm::vec3(0, 0, 1));
    EXPECT_TRUE(RoadMeshData(path, {}).IsEmpty());
}

// ---- distances along the path ----

TEST(PathVertex, StraightPathIsMeasuredByArcLengthNotParameter) {
    VertexPath path{BezierPath(StraightAlongZ())};
    EXPECT_NEAR(path.Length(), 10.0f, 1e-4f);
    for (float d : {0.0f, 2.5f, 5.0f, 7.3f, 10.0f}) {
        EXPECT_VEC_NEAR(path.GetPointAtDistance(d, EndOfPathInstruction::Stop), glm::vec3(0, 0, d), 1e-4f);
        EXPECT_VEC_NEAR(path.GetDirectionAtDistance(d, EndOfPathInstruction::Stop), glm::vec3(0, 0, 1),
                        1e-5f);
    }
    // Time is the fraction of the length, not the bezier parameter, so 0.5 gives z = 5.
    EXPECT_VEC_NEAR(path.GetPointAtTime(0.5f, EndOfPathInstruction::Stop), glm::vec3(0, 0, 5), 1e-4f);
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({3, 1, 6.5f}), 6.5f, 1e-4f);
    EXPECT_NEAR(path.GetClosestTimeOnPath({0, 0, 4}), 0.4f, 1e-5f);
}

TEST(PathVertex, QuarterCircleMatchesArcAndFineIntegration) {
    const PathPointsData data = QuarterCircle();
    VertexPath path{BezierPath(data)};
    // The quarter arc is about 15.708 long, so the length may be off by about 0.016.
    const float quarterArc = glm::pi<float>() * kRadius / 2.0f;
    EXPECT_NEAR(path.Length(), quarterArc, quarterArc * 1e-3f);

    for (float fraction : {0.0f, 1.0f / 7.0f, 1.0f / 3.0f, 0.5f, 0.9f, 1.0f}) {
        // The distance is taken from the path's own length, so the fraction 1 asks for its exact
        // end even though the cubic is not quite as long as the true arc.
        const float d = path.Length() * fraction;
        SCOPED_TRACE(fmt::format("distance {}", d));
        Reference reference = ReferenceAtDistance(data.points, d);
        const glm::vec3 point = path.GetPointAtDistance(d, EndOfPathInstruction::Stop);
        const glm::vec3 direction = path.GetDirectionAtDistance(d, EndOfPathInstruction::Stop);
        EXPECT_VEC_NEAR(point, glm::vec3(reference.point), 1e-3f);
        EXPECT_NEAR(glm::length(point), kRadius, kRadius * 1e-3f);
        EXPECT_VEC_NEAR(direction, glm::vec3(reference.direction), 1e-3f);
        // Square to the radius, up to the cubic's small wobble about the true circle.
        EXPECT_NEAR(glm::dot(direction, glm::normalize(point)), 0.0f, 3e-3f);
    }
}

TEST(PathVertex, ClosestDistanceFindsTheNearestPlaceOnACurve) {
    VertexPath path{BezierPath(QuarterCircle())};
    for (float degrees : {10.0f, 45.0f, 80.0f}) {
        const float angle = glm::radians(degrees);
        // The point lies 2 outside the circle and 0.5 above it. Neither offset changes which place
        // is nearest, as that lies in the same direction from the centre: at 45 degrees the answer
        // is 10 × 0.7854 = 7.854.
        const glm::vec3 outside(12.0f * std::cos(angle), 0.5f, 12.0f * std::sin(angle));
        // The cubic is within 0.03% of the circle, so the arc distance is close to r × angle.
        EXPECT_NEAR(path.GetClosestDistanceAlongPath(outside), kRadius * angle, 0.02f) << degrees;
    }
    const glm::vec3 onPath = path.GetPointAtDistance(11.0f);
    EXPECT_NEAR(path.GetClosestDistanceAlongPath(onPath), 11.0f, 1e-3f);
}

TEST(PathVertex, EndOfPathRules) {
    VertexPath path{BezierPath(StraightAlongZ())};
    struct Case {
        float distance;
        EndOfPathInstruction end;
        float expectedZ;
    };
    using enum EndOfPathInstruction;
    // The path is 10 long. Loop wraps into 0 to 10, with 10 itself going to the start: 25 gives 5
    // and -3 gives 7. Reverse runs there and back over 20: 13 gives 20 - 13 = 7, 23 gives 3, and
    // -13 gives 7. A distance that is not a number must give the start rather than spread into the
    // result.
    const Case cases[] = {
        {-3, Stop, 0},    {0, Stop, 0},      {10, Stop, 10},   {13, Stop, 10},   {1e9f, Stop, 10},
        {4, Loop, 4},     {13, Loop, 3},     {-3, Loop, 7},    {10, Loop, 0},    {25, Loop, 5},
        {4, Reverse, 4},  {10, Reverse, 10}, {13, Reverse, 7}, {20, Reverse, 0}, {23, Reverse, 3},
        {-3, Reverse, 3}, {-13, Reverse, 7}, {NAN, Stop, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("distance {} rule {}", c.distance, static_cast<int>(c.end)));
        EXPECT_VEC_NEAR(path.GetPointAtDistance(c.distance, c.end), glm::vec3(0, 0, c.expectedZ), 1e-3f);
        // Dividing by the length of 10 turns each distance into a time, so the same table holds
        // for both queries.
        EXPECT_VEC_NEAR(path.GetPointAtTime(c.distance / 10.0f, c.end), glm::vec3(0, 0, c.expectedZ), 1e-3f);
    }
}

TEST(PathVertex, RotationLooksAlongTheRoadWithTheNormalUp) {
    PathPointsData data = QuarterCircle();
    // The tilt keeps the normal away from world up, so a rotation built with a fixed up axis would
    // fail here.
    data.globalNormalsAngle = 20.0f;
    VertexPath path{BezierPath(data)};
    for (float d : {0.0f, 6.0f, 15.7f}) {
        const glm::quat rotation = path.GetRotationAtDistance(d);
        const glm::vec3 direction = path.GetDirectionAtDistance(d);
        const glm::vec3 normal = path.GetNormalAtDistance(d);
        EXPECT_VEC_NEAR(rotation * glm::vec3(0, 0, 1), direction, 1e-4f);
        EXPECT_VEC_NEAR(rotation * glm::vec3(0, 1, 0), normal, 1e-4f);
        // The local +x axis is the road's right side, normal × direction: with up (0, 1, 0) and
        // forward (0, 0, 1) the product is (1, 0, 0). Swapping the operands would give the left
        // side.
        EXPECT_VEC_NEAR(rotation * glm::vec3(1, 0, 0), glm::cross(normal, direction), 1e-4f);
    }
}

// ---- normals ----

TEST(PathVertex, NormalFollowsSpaceAnglesAndFlip) {
    struct Case {
        const char* name;
        PathSpace space;
        float global;
        std::array<float, 2> perAnchor;
        bool flip;
        float fraction;
        glm::vec3 expected;
    };
    // Halfway between anchor angles of 0 and 90 degrees the normal is turned by 45, and both the
    // sine and the cosine of that are √0.5, about 0.707.
    const float half = std::sqrt(0.5f);
    // The road runs along +x, so its right side is -z and a positive angle tilts the normal to +z.
    const Case cases[] = {
        {"upright", PathSpace::xyz, 0, {0, 0}, false, 0.5f, {0, 1, 0}},
        {"xz plane", PathSpace::xz, 0, {0, 0}, false, 0.5f, {0, 1, 0}},
        {"xy plane faces -z", PathSpace::xy, 0, {0, 0}, false, 0.5f, {0, 0, -1}},
        {"global angle", PathSpace::xyz, 90, {0, 0}, false, 0.5f, {0, 0, 1}},
        {"anchors blend at the start", PathSpace::xyz, 0, {0, 90}, false, 0.0f, {0, 1, 0}},
        {"anchors blend halfway", PathSpace::xyz, 0, {0, 90}, false, 0.5f, {0, half, half}},
        {"anchors blend at the end", PathSpace::xyz, 0, {0, 90}, false, 1.0f, {0, 0, 1}},
        {"global adds to anchors", PathSpace::xyz, 30, {60, 60}, false, 0.5f, {0, 0, 1}},
        {"flipped", PathSpace::xyz, 0, {0, 0}, true, 0.5f, {0, -1, 0}},
        {"flipped after turning", PathSpace::xyz, -90, {0, 0}, true, 0.5f, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Evenly spaced points on a line make the middle of the length also the middle between the
        // anchors, so a fraction of 0.5 must blend their angles equally.
        PathPointsData data = Record({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}});
        data.space = c.space;
        data.globalNormalsAngle = c.global;
        data.perAnchorNormalsAngle = {c.perAnchor[0], c.perAnchor[1]};
        data.flipNormals = c.flip;
        VertexPath path{BezierPath(data)};
        EXPECT_VEC_NEAR(path.GetNormalAtTime(c.fraction, EndOfPathInstruction::Stop), c.expected, 1e-4f);
    }
}

TEST(PathVertex, NormalStaysUprightOnAClimbingCurve) {
    VertexPath path{BezierPath(Record({{0, 0, 0}, {0, 2, 5}, {5, 4, 10}, {10, 6, 10}}))};
    for (std::size_t i = 0; i < path.SampleCount(); ++i) {
        // Three checks fix the normal: it is square to the tangent, its cross product with the
        // tangent is level so the road's sides are equally high, and it points up. The steepest
        // slope is 2 in 5, which gives an upward part of about 0.93, so 0.8 leaves room.
        EXPECT_NEAR(glm::dot(path.Normals()[i], path.Tangents()[i]), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::cross(path.Normals()[i], path.Tangents()[i]).y, 0.0f, 1e-5f)
            << "the road must not bank";
        EXPECT_GT(path.Normals()[i].y, 0.8f);
    }
}

// ---- automatic controls and loops ----

TEST(PathBezier, AutomaticControlsMakeASmoothPathThroughTheAnchors) {
    const std::vector<glm::vec3> anchors{{0, 0, 0}, {6, 0, 10}, {0, 0, 22}, {5, 1, 30}};
    // Deliberately crooked stored controls: automatic mode must replace them.
    std::vector<glm::vec3> points;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        points.push_back(anchors[i]);
        if (i + 1 < anchors.size()) {
            // Both controls of an inner anchor are pushed to its -x side, so the stored curve
            // arrives heading (8, 0, 1) and leaves heading (-8, 0, 1). The cosine between those is
            // -63 / 65, almost a full reversal.
            points.push_back(anchors[i] + glm::vec3(-8, 0, 1));
            points.push_back(anchors[i + 1] + glm::vec3(-8, 0, -1));
        }
    }
    PathPointsData data = Record(points, ControlMode::Automatic);
    data.autoControlLength = 0.3f;
    BezierPath bezier(data);
    const auto& p = bezier.Points();
    ASSERT_EQ(bezier.AnchorCount(), 4);
    ASSERT_EQ(bezier.SegmentCount(), 3);

    // Only inner anchors have a neighbour on both sides. Anchor a is point 3a, with its controls
    // just before and after it; the two end anchors follow another rule, checked further down.
    for (int a = 1; a <= 2; ++a) {
        SCOPED_TRACE(fmt::format("anchor {}", a));
        const glm::vec3 anchor = p[3 * a], before = p[3 * a - 1], after = p[3 * a + 1];
        EXPECT_EQ(anchor, anchors[a]);
        EXPECT_NEAR(glm::dot(glm::normalize(before - anchor), glm::normalize(after - anchor)), -1.0f, 1e-5f);
        // Each control's length follows the distance to its own neighbour, so the two sides
        // differ: at anchor 1 the neighbours are 11.66 and 13.42 away, which gives 3.50 and 4.02.
        EXPECT_NEAR(glm::distance(before, anchor), 0.3f * glm::distance(anchors[a - 1], anchors[a]), 1e-4f);
        EXPECT_NEAR(glm::distance(after, anchor), 0.3f * glm::distance(anchors[a + 1], anchors[a]), 1e-4f);
        // The controls' line bisects the directions to the neighbours.
        const glm::vec3 toPrevious = glm::normalize(anchors[a - 1] - anchor);
        const glm::vec3 toNext = glm::normalize(anchors[a + 1] - anchor);
        // Being opposite each other does not settle which way the controls point. Equal cosines to
        // the two neighbours do, within the plane of the three anchors.
        EXPECT_NEAR(glm::dot(glm::normalize(before - anchor), toPrevious),
                    glm::dot(glm::normalize(after - anchor), toNext), 1e-5f);
    }
    // An end control lies midway between its anchor and the next control along, so it depends on
    // the inner controls having been placed first.
    EXPECT_VEC_NEAR(p[1], (p[0] + p[2]) * 0.5f, 1e-5f);
    EXPECT_VEC_NEAR(p[8], (p[9] + p[7]) * 0.5f, 1e-5f);

    // The smallest cosine between the directions just before and just after an inner anchor.
    auto turnAtAnchors = [&](const VertexPath& path) {
        float worst = 1.0f;
        for (int a = 1; a <= 2; ++a) {
            const float d = path.GetClosestDistanceAlongPath(anchors[a]);
            // Reading 0.2 to either side of the anchor shows a kink as a low cosine, while a
            // smooth bend hardly changes the direction over so short a stretch.
            worst = std::min(worst, glm::dot(path.GetDirectionAtDistance(d - 0.2f),
                                             path.GetDirectionAtDistance(d + 0.2f)));
        }
        return worst;
    };
    VertexPath smooth(bezier);
    for (int a = 1; a <= 2; ++a) {
        EXPECT_VEC_NEAR(smooth.GetPointAtDistance(smooth.GetClosestDistanceAlongPath(anchors[a])), anchors[a],
                        1e-3f);
    }
    // A cosine of 0.995 allows a turn of under 6 degrees; the limit of 0.5 for the crooked path
    // means it must turn by more than 60.
    EXPECT_GT(turnAtAnchors(smooth), 0.995f) << "automatic path kinks at an anchor";
    VertexPath crooked{BezierPath(Record(points, ControlMode::Free))};
    EXPECT_LT(turnAtAnchors(crooked), 0.5f)
        << "the stored controls kink; automatic mode must have replaced them";
}

TEST(PathBezier, ClosedAutomaticLoopJoinsWithoutASeam) {
    PathPointsData data;
    data.closed = true;
    data.controlMode = ControlMode::Automatic;
    for (glm::vec3 anchor :
         {glm::vec3(0, 0, 0), glm::vec3(10, 0, 0), glm::vec3(10, 0, 10), glm::vec3(0, 0, 10)}) {
        // Each anchor brings two control slots, so four anchors make the 12 points a closed path
        // needs. The zeros are placeholders that automatic mode replaces; the last pair belongs to
        // the segment leading back to the first anchor.
        data.points.insert(data.points.end(), {anchor, glm::vec3(0), glm::vec3(0)});
    }
    BezierPath bezier(data);
    EXPECT_EQ(bezier.AnchorCount(), 4);
    // A loop has as many segments as anchors, one more than the open path with four anchors.
    EXPECT_EQ(bezier.SegmentCount(), 4);
    VertexPath path(bezier);
    EXPECT_GT(path.Length(), 4 * 10.0f * 0.85f);
    // Stop keeps the full length at the last sample, which must lie on the first anchor. Comparing
    // the first direction with the last tangent then shows that the loop closes without a corner,
    // not merely without a gap.
    EXPECT_VEC_NEAR(path.GetPointAtDistance(path.Length(), EndOfPathInstruction::Stop), glm::vec3(0), 1e-4f);
    EXPECT_GT(glm::dot(path.GetDirectionAtDistance(0.0f), path.Tangents().back()), 0.9999f);
    EXPECT_VEC_NEAR(path.GetPointAtDistance(path.Length() + 2.0f), path.GetPointAtDistance(2.0f), 1e-4f);
}

// ---- road mesh ----

TEST(PathRoadMesh, CountsAndTheTopSurfaceSpansTheWidth) {
    const engine::RoadMeshSettings settings{.width = 6.0f, .thickness = 0.5f, .textureTiling = 0.5f};
    VertexPath path{BezierPath(StraightAlongZ())};
    RoadMeshData mesh(path, settings);
    const std::size_t samples = path.SampleCount();
    ASSERT_GT(samples, 10u);
    EXPECT_EQ(mesh.positions.size(), samples * 8);
    EXPECT_EQ(mesh.normals.size(), samples * 8);
    EXPECT_EQ(mesh.uvs.size(), samples * 8);
    // Each gap between samples has four faces, the top, the underside and two walls, of two
    // triangles each: 4 × 2 × 3 = 24 indices.
    EXPECT_EQ(mesh.indices.size(), (samples - 1) * 24);
    for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.positions.size());

    const std::size_t i = samples / 2;
    const glm::vec3 centre = path.Points()[i];
    // The first four vertices of a sample are its corners in the order top left, top right, bottom
    // left, bottom right. The top lies at the height of the path and the thickness goes downwards;
    // looking along +z, left is -x.
    const glm::vec3* block = &mesh.positions[i * 8];
    EXPECT_VEC_NEAR(block[0], centre + glm::vec3(-3, 0, 0), 1e-5f) << "top left";
    EXPECT_VEC_NEAR(block[1], centre + glm::vec3(3, 0, 0), 1e-5f) << "top right";
    EXPECT_VEC_NEAR(block[2], centre + glm::vec3(-3, -0.5f, 0), 1e-5f) << "bottom left";
    EXPECT_VEC_NEAR(block[3], centre + glm::vec3(3, -0.5f, 0), 1e-5f) << "bottom right";
    EXPECT_VEC_NEAR(mesh.normals[i * 8], glm::vec3(0, 1, 0), 1e-5f);
    EXPECT_FLOAT_EQ(mesh.uvs[i * 8 + 1].x, 1.0f);
    // The texture runs by distance along the road, not by sample number, so uneven sample spacing
    // does not stretch it: 5 along the road at a tiling of 0.5 gives 2.5.
    EXPECT_FLOAT_EQ(mesh.uvs[i * 8 + 1].y, path.Distances()[i] * 0.5f);

    // A rebuild from a shorter road replaces everything; an empty road clears it.
    VertexPath shorter{BezierPath(Record({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}))};
    mesh.Rebuild(shorter, settings);
    EXPECT_EQ(mesh.positions.size(), shorter.SampleCount() * 8);
    EXPECT_EQ(mesh.indices.size(), (shorter.SampleCount() - 1) * 24);
    mesh.Rebuild(VertexPath(), settings);
    EXPECT_TRUE(mesh.IsEmpty());
    EXPECT_TRUE(mesh.positions.empty());
}

TEST(PathRoadMesh, StripsBesideAndAboveThePathAddToOneMesh) {
    // Kerbs: narrow strips along both edges, raised above the road, in one mesh.
    VertexPath path{BezierPath(StraightAlongZ())};
    // A strip 0.3 wide centred at 2.85 covers 2.7 to 3.0, so its outer edge meets the edge of a
    // road 6 wide. Its top is at 0.15 and its bottom at 0.15 - 0.2 = -0.05, just below the road's
    // surface.
    const engine::RoadMeshSettings kerb{.width = 0.3f, .thickness = 0.2f, .offset = 2.85f, .lift = 0.15f};
    RoadMeshData mesh(path, kerb);
    mesh.Append(path, {.width = 0.3f, .thickness = 0.2f, .offset = -2.85f, .lift = 0.15f});
    const std::size_t perStrip = path.SampleCount() * 8;
    ASSERT_EQ(mesh.positions.size(), 2 * perStrip);
    EXPECT_EQ(mesh.indices.size(), 2 * (path.SampleCount() - 1) * 24);
    // The second half of the indices belongs to the appended strip. Append has to shift them by
    // the vertices already present, or the new triangles would be drawn over the first strip.
    EXPECT_GE(*std::min_element(mesh.indices.begin() + mesh.indices.size() / 2, mesh.indices.end()), perStrip)
        << "the second strip's triangles use its own vertices";
    const std::size_t i = path.SampleCount() / 2;
    const glm::vec3 centre = path.Points()[i];
    EXPECT_VEC_NEAR(mesh.positions[i * 8 + 0], centre + glm::vec3(2.7f, 0.15f, 0), 1e-5f)
        << "right kerb, top left";
    EXPECT_VEC_NEAR(mesh.positions[i * 8 + 1], centre + glm::vec3(3.0f, 0.15f, 0), 1e-5f)
        << "right kerb, top right";
    EXPECT_VEC_NEAR(mesh.positions[perStrip + i * 8 + 3], centre + glm::vec3(-2.7f, -0.05f, 0), 1e-5f)
        << "left kerb, bottom right";
}

TEST(PathRoadMesh, EveryTriangleWindsClockwiseSeenFromOutside) {
    PathPointsData data = QuarterCircle();
    // Banking that grows to 25 degrees twists the faces, so the winding is also tested where the
    // surfaces are not level or flat.
    data.perAnchorNormalsAngle = {0.0f, 25.0f};
    VertexPath path(BezierPath(data), 0.5f);
    RoadMeshData mesh(path, {.width = 6.0f, .thickness = 0.4f, .textureTiling = 1.0f});
    for (std::size_t k = 0; k < mesh.indices.size(); k += 3) {
        const std::uint32_t a = mesh.indices[k], b = mesh.indices[k + 1], c = mesh.indices[k + 2];
        // The order a, b, c must make this cross product point out of the road; exchanging two
        // corners would turn it inwards.
        const glm::vec3 face =
            glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        ASSERT_GT(glm::length(face), 1e-6f) << "degenerate triangle " << k / 3;
        for (std::uint32_t corner : {a, b, c}) {
            // The stored normals must lie within about 8 degrees of the face. A corner shared by
            // the top and a wall cannot satisfy both, which is why each sample has 8 vertices for
            // its 4 corners.
            ASSERT_GT(glm::dot(glm::normalize(face), mesh.normals[corner]), 0.99f) << "triangle " << k / 3;
        }
        // Outward: the face normal points away from the middle of the road's cross-section.
        const std::size_t sample = a / 8;
        // Half the thickness of 0.4 below the surface is the centre of the cross-section, from
        // which an outward face points away.
        const glm::vec3 middle = path.Points()[sample] - path.Normals()[sample] * 0.2f;
        ASSERT_GT(glm::dot(face, mesh.positions[a] - middle), 0.0f) << "triangle " << k / 3;
    }
}

// ---- the road's collision mesh ----

// Distance from a point to a triangle: the nearest of the inside of its plane and its three edges.
float DistanceToTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // The projection onto the edge is clamped to its ends, so a point beyond a corner is measured
    // to that corner. The edge must not have zero length, as its squared length is the divisor.
    auto toSegment = [&](const glm::vec3& from, const glm::vec3& to) {
        const glm::vec3 along = to - from;
        const float t = std::clamp(glm::dot(p - from, along) / glm::dot(along, along), 0.0f, 1.0f);
        return glm::distance(p, from + along * t);
    };
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const glm::vec3 onPlane = p - n * glm::dot(p - a, n);
    // The projected point is inside when it lies on the inner side of each edge taken in order.
    // The normal comes from the same corner order, so either winding of the triangle works.
    const bool inside = glm::dot(glm::cross(b - a, onPlane - a), n) >= 0 &&
                        glm::dot(glm::cross(c - b, onPlane - b), n) >= 0 &&
                        glm::dot(glm::cross(a - c, onPlane - c), n) >= 0;
    if (inside) return std::abs(glm::dot(p - a, n));
    return std::min({toSegment(a, b), toSegment(b, c), toSegment(c, a)});
}

// One road to fit. The name also becomes part of the test's name, so it must be unique and free of
// spaces and punctuation.
struct CollisionCase {
    const char* name;
    PathPointsData record;
    float tolerance;
    // At most this many runs between kept samples; 0 for no bound.
    std::size_t mostRuns;
};

// GoogleTest finds this through the argument's namespace and prints the name in failures instead
// of the struct's raw bytes, so it must stay in the namespace of CollisionCase.
void PrintTo(const CollisionCase& c, std::ostream* os) {
    *os << c.name;
}

// The list needs one angle per anchor; the records passed in here have two.
PathPointsData Banked(PathPointsData data, std::vector<float> angles) {
    data.perAnchorNormalsAngle = std::move(angles);
    return data;
}

class PathRoadCollision : public testing::TestWithParam<CollisionCase> {};

// Every corner of the drawn road (top edges and the walls' lower edges) lies on the collision
// surface within the tolerance; the surface runs the whole road, no run longer than the longest
// gap, its faces turned outwards; and a straight road is a handful of runs.
TEST_P(PathRoadCollision, FollowsTheDrawnRoadWithinTheTolerance) {
    const CollisionCase& c = GetParam();
    const engine::RoadMeshSettings road{.width = 6.0f, .thickness = 0.6f};
    const engine::RoadCollisionSettings fit{.tolerance = c.tolerance, .longestGap = 16.0f};
    const VertexPath path(BezierPath(c.record), 0.5f);
    const RoadMeshData drawn(path, road);
    // Both meshes are built from the same path, so a number in kept refers to the same sample in
    // the drawn road.
    const engine::RoadCollisionMesh solid(path, road, fit);

    const std::vector<std::size_t>& kept = solid.kept;
    ASSERT_GE(kept.size(), 2u);
    EXPECT_EQ(kept.front(), 0u);
    EXPECT_EQ(kept.back(), path.SampleCount() - 1);
    for (std::size_t i = 1; i < kept.size(); ++i) {
        ASSERT_GT(kept[i], kept[i - 1]);
        EXPECT_LE(path.Distances()[kept[i]] - path.Distances()[kept[i - 1]], fit.longestGap + 1e-3f);
    }
    if (c.mostRuns > 0) {
        // The straight road is 100 long and a run may cover 16, so at least 7 runs are needed; a
        // bound of 8 fails if samples are kept without need.
        EXPECT_LE(kept.size() - 1, c.mostRuns);
    }
    // Each kept sample has only its four corners, shared between the top and the walls. Three
    // faces of two triangles give 18 indices per run.
    ASSERT_EQ(solid.positions.size(), kept.size() * 4);
    ASSERT_EQ(solid.indices.size(), (kept.size() - 1) * 18) << "top and two walls, no underside";
    for (std::uint32_t index : solid.indices) ASSERT_LT(index, solid.positions.size());

    for (std::size_t k = 0; k < solid.indices.size(); k += 3) {
        const glm::vec3 a = solid.positions[solid.indices[k]], b = solid.positions[solid.indices[k + 1]],
                        e = solid.positions[solid.indices[k + 2]];
        const glm::vec3 face = glm::cross(b - a, e - a);
        ASSERT_GT(glm::length(face), 1e-6f) << "degenerate triangle " << k / 3;
        // Outward as the drawn face it stands for: corners 0 and 1 make the top, 1 and 3 the
        // right wall, 0 and 2 the left wall.
        const engine::RoadCrossSection section =
            engine::CrossSectionAt(path, kept[solid.indices[k] / 4], road);
        // Marks which corner slots the triangle touches, one bit per slot. A triangle spans two
        // cross-sections, so one slot appears twice and two bits remain set: vertices 4, 5 and 8
        // are slots 0, 1 and 0, giving 0b0011, the top.
        int slots = 0;
        for (int j = 0; j < 3; ++j) slots |= 1 << (solid.indices[k + j] % 4);
        const glm::vec3 outward = slots == 0b0011   ? section.up
                                  : slots == 0b1010 ? section.right
                                                    : -section.right;
        ASSERT_TRUE(slots == 0b0011 || slots == 0b1010 || slots == 0b0101) << "triangle " << k / 3;
        // The limit allows about 25 degrees, because a face covers a whole run while the outward
        // direction is taken at only one of its ends.
        EXPECT_GT(glm::dot(glm::normalize(face), outward), 0.9f) << "triangle " << k / 3 << " faces inwards";
    }

    // Keeps the largest distance from a drawn corner to its nearest collision triangle, found by
    // trying them all. This includes samples the collision mesh skipped, which is where the two
    // surfaces can part.
    float worst = 0.0f;
    for (std::size_t i = 0; i < path.SampleCount(); ++i) {
        for (std::size_t corner = 0; corner < 4; ++corner) {
            // The first four vertices of a drawn sample are its corners. The bottom two lie on the
            // lower edges of the walls, so they can be matched although the collision mesh has no
            // underside.
            const glm::vec3 p = drawn.positions[i * RoadMeshData::kVerticesPerSample + corner];
            float nearest = std::numeric_limits<float>::max();
            for (std::size_t k = 0; k < solid.indices.size(); k += 3) {
                nearest = std::min(nearest, DistanceToTriangle(p, solid.positions[solid.indices[k]],
                                                               solid.positions[solid.indices[k + 1]],
                                                               solid.positions[solid.indices[k + 2]]));
            }
            worst = std::max(worst, nearest);
        }
    }
    EXPECT_LE(worst, c.tolerance + 1e-4f);
}

// The curve is fitted at two tolerances, ten times apart. The banked straight road has a straight
// centre line but edges that twist through 30 degrees, so a fit that looked only at the centre
// would skip too many samples. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Roads, PathRoadCollision,
    testing::Values(
        CollisionCase{"straight", Record({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}, {0, 0, 100}}), 0.005f, 8},
        CollisionCase{"curve", QuarterCircle(), 0.005f, 0},
        CollisionCase{"curveLoose", QuarterCircle(), 0.05f, 0},
        CollisionCase{"banked", Banked(QuarterCircle(), {0.0f, 25.0f}), 0.005f, 0},
        CollisionCase{
            "climbingS",
            Record({{0, 0, 0}, {6, 1, 10}, {-6, 3, 20}, {0, 4, 30}, {6, 5, 40}, {-4, 2, 50}, {0, 0, 60}}),
            0.005f, 0},
        CollisionCase{"bankedStraight",
                      Banked(Record({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {0, 0, 60}}), {0.0f, 30.0f}), 0.005f,
                      0}),
    [](const testing::TestParamInfo<CollisionCase>& info) { return std::string(info.param.name); });

}  // namespace
