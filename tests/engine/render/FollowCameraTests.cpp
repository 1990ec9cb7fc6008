/*
 * Runs whole engine frames over a small scene to pin down when and where a follow camera puts the
 * camera it drives. Four of the tests build a Rig, in which the car is the target and the child
 * lens holds the driven camera, then adjust it, run frames and read position and orthographic size
 * back from the lens. The expected position is the car's position plus the offset, written after
 * the update and late update of the same frame. The registry test at the end works on a bare scene
 * without running a frame.
 */
#include "engine/render/FollowCamera.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/MathExpect.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace follow_camera_test {

using engine::Camera;
using engine::FollowCamera;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// One frame at 60 per second. The tween test relies on this length, since it counts frames to know
// how far a 0.5 second tween has come.
engine::FrameInput Frame() {
    engine::FrameInput input;
    input.unscaledDeltaTime = 1.0 / 60.0;
    return input;
}

/// Moves its object one unit along +z in every update.
class Stepper : public engine::ComponentOf<Stepper> {
public:
    Stepper() { WantUpdate(true); }

protected:
    void Update(float) override {
        engine::Transform& transform = Transform();
        // The step ignores the delta time, so the car's z goes 10, 11, 12 whatever the frame
        // length, and the expected positions stay whole numbers.
        transform.SetPosition(transform.Position() + Vector3{0, 0, 1});
    }
};

/// Writes where a camera stands, as "U<z>" in its update and "L<z>" in its late update.
class Watcher : public engine::ComponentOf<Watcher> {
public:
    // Both pointers are borrowed: the camera and the log must outlive the last frame in which this
    // component runs.
    Watcher(const Camera* camera, std::vector<std::string>* log) : _camera(camera), _log(log) {
        WantUpdate(true);
        WantLateUpdate(true);
    }

protected:
    void Update(float) override { Note("U"); }
    void LateUpdate() override { Note("L"); }

private:
    void Note(const char* phase) {
        // The cast drops the fraction, which keeps log entries short and comparable as text: a z
        // of 5.0 in the update becomes "U5".
        _log->push_back(phase + std::to_string(static_cast<int>(_camera->Transform().Position().z)));
    }

    const Camera* _camera;
    std::vector<std::string>* _log;
};

/// A car and a camera rig: the follow camera on the rig drives the camera on the rig's child.
struct Rig {
    // The engine must stay the first member. The references below are initialised from its scene
    // in declaration order, and as members are destroyed in reverse, it also goes last.
    engine::Engine engine;
    GameObject& car = engine.GetScene().CreateGameObject("Car");
    GameObject& rig = engine.GetScene().CreateGameObject("Rig");
    GameObject& lens = engine.GetScene().CreateGameObject("Lens", &rig.Transform());
    Camera& camera = lens.AddComponent<Camera>();
    FollowCamera& follow = rig.AddComponent<FollowCamera>();

    Rig() {
        camera.SetOrthographic(true);
        follow.SetCamera(&camera);
        follow.SetFollowTarget(&car.Transform());
        follow.SetOffset({0, 12, -6});
        follow.SetRotation(Quaternion::Euler(58, 0, 0));
        follow.SetOrthographicSize(11.0f);
        follow.SetNearClipPlane(-15.0f);
        // With the offset (0, 12, -6) set above, this places the followed camera at (2, 12, 4),
        // the position the other tests expect while the car stands still.
        car.Transform().SetPosition({2, 0, 10});
    }
    Vector3 CameraPosition() const { return camera.Transform().Position(); }
};

TEST(FollowCamera, TheCameraCatchesUpLastInTheFrameSoTheNextFrameSeesItThere) {
    Rig rig;
    std::vector<std::string> log;
    rig.car.AddComponent<Stepper>();
    rig.car.AddComponent<Watcher>(&rig.camera, &log);
    rig.engine.RunFrame(Frame());  // the car moves to 11; the camera is still at the origin until the end
    // The car's z of 11 plus the offset of -6 gives 5, so the camera used the position from this
    // frame's update and not the earlier 10.
    EXPECT_TRUE(math_expect::Near(rig.CameraPosition(), {2, 12, 5}));
    rig.engine.RunFrame(Frame());
    EXPECT_TRUE(math_expect::Near(rig.CameraPosition(), {2, 12, 6}));
    // Both notes of the first frame read 0 although the camera ended it at 5, so the follow runs
    // after late updates. The second frame then reads 5 in both phases while the camera goes on to
    // 6.
    EXPECT_EQ(log, (std::vector<std::string>{"U0", "L0", "U5", "L5"}));
    EXPECT_TRUE(math_expect::SameRotation(rig.camera.Transform().Rotation(), Quaternion::Euler(58, 0, 0)));
    EXPECT_FLOAT_EQ(rig.camera.OrthographicSize(), 11.0f);
    EXPECT_FLOAT_EQ(rig.camera.NearClipPlane(), -15.0f);
}

// Each case acts on a new Rig before its first frame, so a camera nobody moves is still at the
// origin and a size nobody sets is still the default. Position and size are checked apart because
// losing the target stops only the position.
TEST(FollowCamera, OnlyALiveTargetAndAnEnabledFollowMoveTheCamera) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> act;
        Vector3 position;
        float size;
    };
    const std::vector<Case> cases = {
        {"a live target", [](Rig&) {}, {2, 12, 4}, 11},
        {"no target: the camera stays, the lens still applies",
         [](Rig& r) { r.follow.SetFollowTarget(nullptr); },
         {0, 0, 0},
         11},
        {"a destroyed target: the camera stays where it was put",
         [](Rig& r) { r.engine.GetScene().DestroyImmediate(r.car); },
         {0, 0, 0},
         11},
        {"a disabled follow camera leaves the camera alone",
         [](Rig& r) { r.follow.SetEnabled(false); },
         {0, 0, 0},
         engine::Camera::DEFAULT_ORTHOGRAPHIC_SIZE},
        {"an inactive rig leaves the camera alone",
         [](Rig& r) { r.rig.SetActive(false); },
         {0, 0, 0},
         engine::Camera::DEFAULT_ORTHOGRAPHIC_SIZE},
        {"a lens not set keeps the camera's own",
         [](Rig& r) {
             // The rig's own follow is disabled below, which leaves the bare one as the only
             // follow that could write to this camera. It has neither a target nor a size of its
             // own, so the 7 set here must survive the frame.
             r.camera.SetOrthographicSize(7.0f);
             engine::GameObject& other = r.engine.GetScene().CreateGameObject("Other");
             FollowCamera& bare = other.AddComponent<FollowCamera>();
             bare.SetCamera(&r.camera);
             r.follow.SetEnabled(false);
         },
         {0, 0, 0},
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        c.act(rig);
        rig.engine.RunFrame(Frame());
        EXPECT_TRUE(math_expect::Near(rig.CameraPosition(), c.position));
        EXPECT_FLOAT_EQ(rig.camera.OrthographicSize(), c.size);
    }
}

// The tween writes to the follow camera, not to the camera itself, because the follow would
// overwrite the camera's size at the end of the frame.
TEST(FollowCamera, ATweenOfTheOrthographicSizeZoomsTheCameraFrameByFrame) {
    Rig rig;
    rig.engine.Tweens()
        .To<float>([&rig] { return rig.follow.OrthographicSize(); },
                   [&rig](float size) { rig.follow.SetOrthographicSize(size); }, 15.0f, 0.5f)
        .SetUpdate(engine::UpdateMode::Auto);
    float last = 11.0f;
    // Fifteen frames of 1/60 second cover half of the 0.5 second tween, so the size is still
    // growing and each frame must be strictly larger than the one before.
    for (int frame = 0; frame < 15; ++frame) {
        rig.engine.RunFrame(Frame());
        EXPECT_FLOAT_EQ(rig.camera.OrthographicSize(), rig.follow.OrthographicSize()) << "the lens lags no frame";
        EXPECT_GT(rig.camera.OrthographicSize(), last);
        last = rig.camera.OrthographicSize();
    }
    // Thirty more frames make 45 in all, or 0.75 seconds, well past the tween's end, so the size
    // must rest exactly on 15.
    for (int frame = 0; frame < 30; ++frame)
        rig.engine.RunFrame(Frame());
    EXPECT_FLOAT_EQ(rig.camera.OrthographicSize(), 15.0f);
    // The same touch now reaches further from the screen's centre.
    const Vector3 edge = rig.camera.ScreenToWorldPoint({1080, 960, -10});
    const Vector3 centre = rig.camera.ScreenToWorldPoint({540, 960, -10});
    // The orthographic size is half the view height, so 15 units span 960 pixels of a 1920 pixel
    // high screen. The 540 pixels between the two points are then 15 * 540 / 960 = 8.4375 units.
    EXPECT_NEAR(Vector3::Distance(edge, centre), 15.0f * 1080.0f / 1920.0f, 1e-3f);
}

TEST(FollowCamera, ACopiedRigDrivesItsOwnCameraAndKeepsTheTarget) {
    Rig rig;
    // Cloning treats the follow's two references differently: the driven camera lies inside the
    // copied hierarchy and is swapped for its copy, while the car lies outside and stays shared.
    GameObject* copy = rig.engine.GetScene().Instantiate(rig.rig, nullptr, true, "Rig2");
    ASSERT_NE(copy, nullptr);
    FollowCamera* copyFollow = copy->GetComponent<FollowCamera>();
    Camera* copyCamera = copy->Transform().Find("Lens")->GameObject().GetComponent<Camera>();
    EXPECT_EQ(copyFollow->DrivenCamera(), copyCamera);
    EXPECT_EQ(copyFollow->FollowTarget(), &rig.car.Transform());
    // Only the copy's offset changes. One frame must then put the copy at (2, 20, 10) and the
    // original at (2, 12, 4), which shows that the two share no offset and no camera.
    copyFollow->SetOffset({0, 20, 0});
    rig.engine.RunFrame(Frame());
    EXPECT_TRUE(math_expect::Near(copyCamera->Transform().Position(), {2, 20, 10}));
    EXPECT_TRUE(math_expect::Near(rig.CameraPosition(), {2, 12, 4}));
}

TEST(FollowCamera, TheRegistryListsLiveCamerasByIdAndPicksUpThoseMadeBeforeIt) {
    engine::Scene scene;
    GameObject& first = scene.CreateGameObject("First");
    Camera& a = first.AddComponent<Camera>();
    GameObject& second = scene.CreateGameObject("Second");
    Camera& b = second.AddComponent<Camera>();
    engine::CameraRegistry registry(scene);
    EXPECT_EQ(registry.Cameras(), (std::vector<Camera*>{&a, &b}));
    a.SetEnabled(false);
    EXPECT_EQ(registry.Cameras(), (std::vector<Camera*>{&b}));
    a.SetEnabled(true);
    EXPECT_EQ(registry.Cameras(), (std::vector<Camera*>{&a, &b})) << "id order, not the order of enabling";
    // The reference b dangles from here on, so the remaining check names only a.
    scene.DestroyImmediate(second);
    EXPECT_EQ(registry.Cameras(), (std::vector<Camera*>{&a}));
}

}  // namespace follow_camera_test
