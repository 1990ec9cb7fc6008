/*
 * Checks how the camera converts between screen pixels, viewport fractions and world points, and
 * that these agree with the matrices used for drawing. MakeCamera turns a Lens and a pose into a
 * camera inside the caller's scene, and the tests push points through it both ways or compare them
 * with positions worked out from the eye's own axes. The z of a screen or viewport point is its
 * distance along the camera's forward axis in world units. The remaining tests cover where the
 * screen size comes from and where a ray starts.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MathExpect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace camera_test {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

// `orthographic` decides how the second field is read: half the view height in world units, or the
// vertical field of view in degrees.
struct Lens {
    bool orthographic;
    float sizeOrFieldOfView;
    Vector2 screen;  // zero: the scene's canvas
};

// The camera belongs to `scene`, so the returned reference is good only while that scene lives.
Camera& MakeCamera(engine::Scene& scene, const Lens& lens, Vector3 position, Vector3 eulerDegrees) {
    engine::GameObject& object = scene.CreateGameObject("Camera");
    object.Transform().SetPosition(position);
    object.Transform().SetEulerAngles(eulerDegrees);
    Camera& camera = object.AddComponent<Camera>();
    camera.SetOrthographic(lens.orthographic);
    if (lens.orthographic) {
        camera.SetOrthographicSize(lens.sizeOrFieldOfView);
        // A negative near plane lets an orthographic camera take in points behind the eye, such as
        // those at depth -10 in the cases below.
        camera.SetNearClipPlane(-15.0f);
    } else {
        camera.SetFieldOfView(lens.sizeOrFieldOfView);
        camera.SetNearClipPlane(0.001f);
    }
    camera.SetScreenSize(lens.screen);
    return camera;
}

// The street camera: size 11 (15 while zoomed out for a boss), pitched 58 degrees down, portrait.
const Vector3 RIG_POSITION{0.5f, 14.0f, -6.0f};
const Vector3 RIG_PITCH{58.0f, 0.0f, 0.0f};

TEST(Camera, ScreenWorldAndViewportConvertBackAndForthAsTheyAreDrawn) {
    struct Case {
        const char* name;
        Lens lens;
        Vector3 position;
        Vector3 euler;
        float depth;
    };
    const std::vector<Case> cases = {
        {"street rig, portrait, size 11", {true, 11.0f, {}}, RIG_POSITION, RIG_PITCH, -10.0f},
        {"street rig zoomed out to 15", {true, 15.0f, {}}, RIG_POSITION, RIG_PITCH, -10.0f},
        {"landscape, size 11", {true, 11.0f, {1920, 1080}}, RIG_POSITION, RIG_PITCH, -10.0f},
        {"turned every way", {true, 11.0f, {}}, {-3, 2, 7}, {20, 130, 15}, 4.0f},
        {"perspective, portrait", {false, 60.0f, {}}, RIG_POSITION, RIG_PITCH, 10.0f},
        {"perspective, landscape", {false, 40.0f, {1920, 1080}}, {1, 2, 3}, {10, -30, 0}, 25.0f},
    };
    // The points are pixels of a 1080 by 1920 screen. On the landscape cases some fall outside the
    // view, (1080, 1920) for one, and must convert back all the same.
    const std::vector<Vector2> screenPoints = {{0, 0}, {540, 960}, {1080, 1920}, {200, 1500}, {1000, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene scene;
        const Camera& camera = MakeCamera(scene, c.lens, c.position, c.euler);
        // Read back from the camera, because a zero size in the lens stands for the canvas.
        const Vector2 screen = camera.ScreenSize();
        // The product applies right to left: world to camera space first, then projection.
        const engine::Matrix4x4 clip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
        for (const Vector2 point : screenPoints) {
            SCOPED_TRACE("screen point " + std::to_string(point.x) + ", " + std::to_string(point.y));
            const Vector3 world = camera.ScreenToWorldPoint({point.x, point.y, c.depth});
            EXPECT_TRUE(math_expect::Near(camera.WorldToScreenPoint(world), {point.x, point.y, c.depth}, 2e-2f));
            const Vector3 viewport = camera.WorldToViewportPoint(world);
            EXPECT_TRUE(math_expect::Near(viewport, {point.x / screen.x, point.y / screen.y, c.depth}, 2e-5f));
            EXPECT_TRUE(math_expect::Near(camera.ViewportToWorldPoint(viewport), world, 2e-4f));
            // What the renderer's matrices make of the same point: picking and drawing agree.
            const Vector3 ndc = clip.MultiplyPoint(world);
            // Clip coordinates run from -1 to 1 and the viewport from 0 to 1, hence half plus a
            // half. Depth is zeroed on both sides because the projected z is not a distance in
            // world units.
            EXPECT_TRUE(
                math_expect::Near({ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, 0}, {viewport.x, viewport.y, 0}, 2e-5f));
        }
    }
}

TEST(Camera, TheOrthographicSizeIsHalfTheViewHeightAndTheAspectComesFromTheScreen) {
    struct Case {
        const char* name;
        Lens lens;
        Vector3 screenPoint;
        Vector3 offsetInCameraAxes;  // right, up, forward from the eye
    };
    // Width over height, 0.5625. At size 11 the view reaches 11 up and 11 * 0.5625 = 6.1875 to the
    // right; in landscape it reaches 11 / 0.5625, about 19.56. With a 90 degree lens the half
    // height equals the depth, so 10 at depth 10.
    const float portrait = 1080.0f / 1920.0f;
    const std::vector<Case> cases = {
        {"top centre at size 11", {true, 11.0f, {}}, {540, 1920, -10}, {0, 11, -10}},
        {"right edge at size 11", {true, 11.0f, {}}, {1080, 960, -10}, {11 * portrait, 0, -10}},
        {"bottom left at size 15", {true, 15.0f, {}}, {0, 0, -10}, {-15 * portrait, -15, -10}},
        {"right edge at size 15", {true, 15.0f, {}}, {1080, 960, 0}, {15 * portrait, 0, 0}},
        {"landscape right edge at size 11", {true, 11.0f, {1920, 1080}}, {1920, 540, 3}, {11 / portrait, 0, 3}},
        {"perspective top edge at depth 10, 90 degrees", {false, 90.0f, {}}, {540, 1920, 10}, {0, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene scene;
        const Camera& camera = MakeCamera(scene, c.lens, RIG_POSITION, RIG_PITCH);
        const engine::Transform& eye = camera.Transform();
        // The expected point is built from the eye's position and axes alone, so a mistake in the
        // camera's matrices cannot cancel itself out.
        const Vector3 expected = eye.Position() + eye.Right() * c.offsetInCameraAxes.x +
                                 eye.Up() * c.offsetInCameraAxes.y + eye.Forward() * c.offsetInCameraAxes.z;
        EXPECT_TRUE(math_expect::Near(camera.ScreenToWorldPoint(c.screenPoint), expected, 1e-3f));
    }
}

TEST(Camera, TheScreenIsTheCanvasUntilASizeIsSet) {
    engine::Scene scene;
    Camera& camera = MakeCamera(scene, {true, 11.0f, {}}, {}, {});
    EXPECT_TRUE(math_expect::Near(camera.ScreenSize(), {1080, 1920}));
    // Aspect follows the canvas at once, although the camera was made before the change.
    scene.SetCanvasRect({0, 0, 1920, 1080});
    EXPECT_FLOAT_EQ(camera.Aspect(), 1920.0f / 1080.0f);
    camera.SetScreenSize({540, 960});
    EXPECT_TRUE(math_expect::Near(camera.ScreenSize(), {540, 960}));
    EXPECT_TRUE(math_expect::Near(camera.WorldToScreenPoint({0, 0, 5}), {270, 480, 5})) << "the centre is half";
    // A zero size withdraws the one set before, and the canvas, by now landscape, counts again.
    camera.SetScreenSize({0, 0});
    EXPECT_TRUE(math_expect::Near(camera.ScreenSize(), {1920, 1080}));
    scene.SetCanvasRect({0, 0, 0, 0});
    EXPECT_TRUE(math_expect::Near(camera.ScreenSize(), {1080, 1920})) << "an empty canvas falls back to the screen";
}

TEST(Camera, APerspectiveRayStartsOnTheNearPlaneAndRunsAwayFromTheEye) {
    engine::Scene scene;
    Camera& camera = MakeCamera(scene, {false, 60.0f, {}}, RIG_POSITION, RIG_PITCH);
    // A near plane this far out tells a ray that starts on the plane from one that starts at the
    // eye.
    camera.SetNearClipPlane(0.5f);
    const engine::Transform& eye = camera.Transform();

    const engine::Ray centre = camera.ScreenPointToRay({540, 960});
    EXPECT_TRUE(math_expect::Near(centre.origin, eye.Position() + eye.Forward() * 0.5f));
    EXPECT_TRUE(math_expect::Near(centre.direction, eye.Forward()));

    const engine::Ray corner = camera.ScreenPointToRay({1080, 1920});
    const Vector3 farCorner = camera.ScreenToWorldPoint({1080, 1920, 40});
    EXPECT_TRUE(math_expect::Near(corner.direction, (farCorner - eye.Position()).Normalized()));
    // The 0.5 is measured along the forward axis, not along the ray. At this corner the ray leans
    // outward, so its origin is about 0.6 from the eye.
    EXPECT_TRUE(math_expect::Near(corner.origin, camera.ScreenToWorldPoint({1080, 1920, 0.5f})));
}

}  // namespace camera_test
