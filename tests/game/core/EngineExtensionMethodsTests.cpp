/*
 * Exercises the helpers that copy and destroy scene objects, then the component that hides its
 * object on its first wake. UiFixture supplies the engine, the log and the frame stepping, and a
 * fresh one is made wherever objects of an earlier row could interfere. Destruction is observed
 * through engine::Ref, which turns false once its target is gone.
 */
#include "game/core/EngineExtensionMethods.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UiFixture.h"
#include "game/ui/framework/DeactivateOnAwake.h"

namespace engine_extensions_test {

namespace EngineExtensionMethods = game::EngineExtensionMethods;
using ui_test::UiFixture;

TEST(EngineExtensionMethods, CopiesUnderTheGivenParentOrTheSourcesOwnNamedAndSwitchedAsAsked) {
    struct Row {
        const char* what;
        bool toOtherParent;
        const char* name;
        bool activate;
        const char* copyName;
    };
    const Row rows[] = {
        {"beside the source, keeping its name", false, "", true, "Source"},
        {"under another parent, renamed", true, "Copy", true, "Copy"},
        {"made inactive", false, "", false, "Source"},
    };
    for (const Row& row : rows) {
        UiFixture ui;
        engine::Scene& scene = ui.engine.GetScene();
        engine::GameObject& home = scene.CreateGameObject("Home", nullptr, true);
        engine::GameObject& away = scene.CreateGameObject("Away", nullptr, true);
        engine::GameObject& source = scene.CreateGameObject("Source", &home.Transform(), true);
        // The parents stand in different places so that local and world poses differ. The source
        // is at (101, 2, 3) in the world, and its copy under Away keeps the local (1, 2, 3), which
        // puts it at (-49, 2, 3).
        source.Transform().SetLocalPosition({1, 2, 3});
        home.Transform().SetLocalPosition({100, 0, 0});
        away.Transform().SetLocalPosition({-50, 0, 0});
        // A null parent means the source's own parent, and an empty name keeps the source's name.
        engine::GameObject* copy = EngineExtensionMethods::Copy(
            &source, row.toOtherParent ? &away.Transform() : nullptr, row.name, row.activate);
        ASSERT_NE(copy, nullptr) << row.what;
        EXPECT_EQ(copy->Transform().Parent(), row.toOtherParent ? &away.Transform() : &home.Transform()) << row.what;
        EXPECT_EQ(copy->Name(), row.copyName) << row.what;
        EXPECT_EQ(copy->ActiveSelf(), row.activate) << row.what;
        EXPECT_EQ(copy->Transform().LocalPosition(), (engine::Vector3{1, 2, 3}))
            << "local pose, not world: " << row.what;
    }
}

TEST(EngineExtensionMethods, CopyingAComponentAnswersTheCopysMatchingComponent) {
    UiFixture ui;
    engine::GameObject& source = ui.engine.GetScene().CreateGameObject("Label", nullptr, true);
    source.AddComponent<engine::Text>().SetText("first");
    // Two components of one type are needed here: an answer that merely took the first Text of the
    // copy would read "first".
    engine::Text& second = source.AddComponent<engine::Text>();
    second.SetText("second");
    engine::Text* copy = EngineExtensionMethods::Copy(&second, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &second);
    EXPECT_EQ(copy->GetText(), "second");
    EXPECT_NE(&copy->GameObject(), &source);
}

TEST(EngineExtensionMethods, NullArgumentsAreLoggedAndSkipped) {
    UiFixture ui;
    struct Row {
        // A plain function pointer accepts only lambdas without captures, so each call builds its
        // null arguments itself.
        void (*call)();
        const char* error;
    };
    // The casts choose between the object and the component overload, which a bare nullptr could
    // not do.
    const Row rows[] = {
        {[] { EXPECT_EQ(EngineExtensionMethods::Copy(static_cast<engine::GameObject*>(nullptr), nullptr), nullptr); },
         "Null prefab"},
        {[] { EXPECT_EQ(EngineExtensionMethods::Copy(static_cast<engine::Image*>(nullptr), nullptr), nullptr); },
         "Null prefab"},
        {[] { EngineExtensionMethods::Destroy(nullptr, 1.0f); }, "Can't destroy null obj"},
        {[] { EngineExtensionMethods::DestroyComponent(nullptr); }, "Can't destroy null obj"},
        {[] { EngineExtensionMethods::Destroy<engine::Image>(nullptr); }, "Can't destroy null obj"},
        {[] { EngineExtensionMethods::DestroyGO(static_cast<engine::Image*>(nullptr)); },
         "Can't destroy null component"},
    };
    for (const Row& row : rows) {
        // The rows share one fixture, so messages of the previous row have to go before the
        // entries are counted.
        ui.log.Clear();
        row.call();
        // The assertion guards the index below, and it also demands that a call logs its error
        // just once.
        ASSERT_EQ(ui.log.Entries().size(), 1u) << row.error;
        EXPECT_EQ(ui.log.Entries()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(ui.log.Entries()[0].text, row.error);
    }
}

TEST(EngineExtensionMethods, DestroysAtTheEndOfTheFrameAfterADelayOrAtOnce) {
    struct Row {
        const char* what;
        void (*destroy)(engine::GameObject&);
        bool goneAtOnce;
        int framesUntilGone;
    };
    // The undelayed row is gone after one frame and the delayed ones after 31, so half a second
    // puts the end off by thirty further frames.
    const Row rows[] = {
        {"at the end of the frame", [](engine::GameObject& o) { EngineExtensionMethods::Destroy(&o); }, false, 1},
        {"after half a second", [](engine::GameObject& o) { EngineExtensionMethods::Destroy(&o, 0.5f); }, false, 31},
        {"the object of a component, delayed",
         [](engine::GameObject& o) { EngineExtensionMethods::DestroyGO(o.GetComponent<engine::Image>(), 0.5f); }, false,
         31},
    };
    for (const Row& row : rows) {
        UiFixture ui;
        engine::GameObject& object = ui.engine.GetScene().CreateGameObject("Doomed", nullptr, true);
        // The row that destroys through a component looks up this Image to find the object.
        object.AddComponent<engine::Image>();
        // The reference can still be asked after the object is destroyed, when a raw pointer would
        // dangle.
        engine::Ref<engine::GameObject> ref(&object);
        row.destroy(object);
        // No frame has run yet, so the object must still exist right after the call, whatever the
        // delay.
        EXPECT_EQ(!ref, row.goneAtOnce) << row.what;
        EXPECT_EQ(ui.FramesUntil([&] { return !ref; }), row.framesUntilGone) << row.what;
    }

    // A component of a given type goes at once, its object stays.
    UiFixture ui;
    engine::GameObject& object = ui.engine.GetScene().CreateGameObject("Holder", nullptr, true);
    engine::Ref<engine::Image> image(&object.AddComponent<engine::Image>());
    // No frame runs between this call and the checks, so the component has to be gone by the time
    // it returns.
    EngineExtensionMethods::Destroy<engine::Image>(&object);
    EXPECT_FALSE(image);
    EXPECT_TRUE(object.IsAlive());
}

TEST(DeactivateOnAwake, HidesItsObjectTheFirstTimeItIsActive) {
    UiFixture ui;
    engine::Scene& scene = ui.engine.GetScene();
    engine::GameObject& parent = scene.CreateGameObject("Parent", nullptr, true);
    // The parent is switched off before the component is added; under an active parent the hint
    // would wake at once.
    parent.SetActive(false);
    engine::GameObject& hint = scene.CreateGameObject("Hint", &parent.Transform(), true);
    hint.AddComponent<game::DeactivateOnAwake>();
    EXPECT_TRUE(hint.ActiveSelf()) << "not awake under an inactive parent";
    // Activating the parent wakes the hint, which then clears its own flag and stays hidden
    // although its parent is active.
    parent.SetActive(true);
    EXPECT_FALSE(hint.ActiveSelf());
    hint.SetActive(true);
    EXPECT_TRUE(hint.ActiveSelf()) << "only its first wake hides it";
}

}  // namespace engine_extensions_test
