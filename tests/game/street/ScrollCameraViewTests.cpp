/*
 * Checks how the garage view turns its car, both by the steady spin and by the player's drag.
 * Every table row gets a fresh Turntable, drives the view through its public calls, and reads the
 * turn back from the car's local rotation. No engine frames are run; the tests call UpdateMe and
 * OnDrag themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "game/numbers/GameBalance.h"
#include "game/street/SceneInputBoard.h"
#include "game/street/ScrollCameraView.h"

namespace scroll_camera_view_test {

using engine::Vector3;
using scene_input_test::SceneBoard;

// The car and view pointers refer to objects in the board's scene, so they are valid only while
// the board lives. The board is declared first because the constructor body needs its engine and
// context.
struct Turntable {
    SceneBoard board;
    engine::GameObject* car = nullptr;
    game::ScrollCameraView* view = nullptr;

    Turntable() {
        auto balance = std::make_shared<game::GameBalance>();
        // Sets the spin per frame that the first test's expected 15 degrees are worked out from.
        balance->FishRotateSpeed = 1.5f;
        game::GameBalance::Use(balance);
        engine::GameObject& garage = board.engine.GetScene().CreateGameObject("Garage");
        car = &board.engine.GetScene().CreateGameObject("Car", &garage.Transform());
        // The garage copy stands tilted; the turn is about its own axis, not the world's.
        car->Transform().SetLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
        view = &garage.AddComponent<game::ScrollCameraView>();
        view->_car = &car->Transform();
    }
    /// The turn about the car's own Z axis since it was built, in degrees (-180..180).
    float Turned() const {
        // Multiplying by the inverse of the starting tilt cancels it, leaving just the turn made
        // in the car's own frame.
        const engine::Quaternion turn =
            engine::Quaternion::Euler(-90, 0, 0).Inverse() * car->Transform().LocalRotation();
        const float z = turn.EulerAngles().z;
        // Angles above 180 are read as negative turns: a turn of -20 comes back as 340, and 340 -
        // 360 = -20.
        return z > 180.0f ? z - 360.0f : z;
    }
};

TEST(ScrollCameraView, TheGarageCopySpinsAFixedAnglePerFrameUnlessHeldOrStopped) {
    struct Row {
        const char* what;
        bool started;
        bool dragged;
        bool stopped;
        // Ten frames at 1.5 degrees each make 15.
        float turned;  // after 10 frames
    };
    const Row rows[] = {
        {"shown and left alone", true, false, false, 15.0f},
        {"not shown yet", false, false, false, 0.0f},
        {"held by the player", true, true, false, 0.0f},
        {"back in the pool", true, false, true, 0.0f},
    };
    for (const Row& row : rows) {
        Turntable table;
        if (row.started) table.view->StartMe();
        table.view->IsInteractable = row.dragged;
        if (row.stopped) table.view->SetActive(false);
        // The uneven frame times expose a spin scaled by time: the ten add up to 2.505 seconds,
        // which at 1.5 per second would give about 3.8 degrees instead of 15.
        for (int i = 0; i < 10; ++i)
            table.view->UpdateMe(i % 2 == 0 ? 0.001f : 0.5f);  // per frame, whatever the frame time
        EXPECT_NEAR(table.Turned(), row.turned, 1e-3f) << row.what;
    }
}

TEST(ScrollCameraView, ADragTurnsTheCarHalfADegreePerPixelTheOtherWay) {
    struct Row {
        engine::Vector2 delta;
        float turned;
    };
    // Forty pixels at half a degree each give 20 degrees with the sign reversed. The purely
    // vertical drag must have no effect, however long it is.
    const Row rows[] = {{{40, 0}, -20.0f}, {{-40, 0}, 20.0f}, {{0, 300}, 0.0f}};
    for (const Row& row : rows) {
        Turntable table;
        table.view->OnDrag(row.delta);
        EXPECT_NEAR(table.Turned(), row.turned, 1e-3f) << row.delta.x << "," << row.delta.y;
        // The -90 degree tilt points the car's Z axis straight up in the world. A turn about that
        // axis leaves it there, while a turn about the car's X or Y axis would tip it.
        const Vector3 up = table.car->Transform().Rotation() * Vector3(0, 0, 1);
        EXPECT_NEAR(up.y, 1.0f, 1e-5f) << "the car's own axis stays where the garage tilted it";
    }
}

}  // namespace scroll_camera_view_test
