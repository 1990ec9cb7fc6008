#pragma once

#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/FrameInput.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/Context.h"

namespace game_test {

/// An engine and a fresh game context on it, current for the kit's lifetime, with the log captured: the
/// ground the tests of the game's models, street and interface stand on when they need no whole game
/// (`HeadlessGame.h` boots that). Fixtures derive from it and add what their tests share. A preference
/// store given becomes the engine's; it must outlive the kit.
struct GameTestKit {
    engine::CapturingLogSink log;
    engine::ScopedLogSink logScope{log};
    engine::Engine engine;
    game::Context context{&engine};
    game::ContextScope scope{context};

    GameTestKit() = default;
    explicit GameTestKit(engine::PreferenceStore& prefs) { engine.SetPrefs(&prefs); }
    GameTestKit(const GameTestKit&) = delete;
    GameTestKit& operator=(const GameTestKit&) = delete;

    engine::Scene& Scene() { return engine.GetScene(); }

    /// One engine frame of exactly 1/60 s with these events.
    void Frame(std::vector<engine::InputEvent> events = {}) {
        engine::FrameInput input;
        input.unscaledDeltaTime = 1.0 / 60.0;
        input.events = std::move(events);
        engine.RunFrame(input);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
};

}  // namespace game_test
