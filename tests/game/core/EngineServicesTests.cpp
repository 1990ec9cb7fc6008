/*
 * Compares the static accessors of EngineServices with the members of the engine that belongs to
 * the current Context. A table pairs each accessor with the matching lookup on a given engine, and
 * one test walks it with two engines while scopes nest and end. The current context is shared
 * state: a ContextScope switches it, and the end of that scope brings the outer one back. The
 * other test goes from no context, through a context without an engine, to an engine that was
 * given neither a store nor an output.
 */
#include "game/core/EngineServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/Context.h"

namespace engine_services_test {

using game::Context;
using game::ContextScope;
using game::EngineServices;

/// Each service, as the seam hands it out and as the engine itself holds it.
struct Service {
    std::string name;
    // Both lookups return an untyped address, so services of unrelated types fit in one table and
    // are compared by identity, not by value.
    std::function<const void*()> seam;
    std::function<const void*(engine::Engine&)> own;
};

// References are turned into addresses here, while Prefs and Audio already come as pointers
// because they may be null. A new service needs a row in this table to be covered by the loop
// below.
std::vector<Service> Services() {
    return {
        {"Time", [] { return &EngineServices::Time(); }, [](engine::Engine& e) { return &e.Time(); }},
        {"Input", [] { return &EngineServices::Input(); }, [](engine::Engine& e) { return &e.Input(); }},
        {"Wall", [] { return &EngineServices::Wall(); }, [](engine::Engine& e) { return &e.Wall(); }},
        {"GetScene", [] { return &EngineServices::GetScene(); }, [](engine::Engine& e) { return &e.GetScene(); }},
        {"Tweens", [] { return &EngineServices::Tweens(); }, [](engine::Engine& e) { return &e.Tweens(); }},
        {"Assets", [] { return &EngineServices::Assets(); }, [](engine::Engine& e) { return &e.Assets(); }},
        {"Physics", [] { return &EngineServices::Physics(); }, [](engine::Engine& e) { return &e.Physics(); }},
        {"Ui", [] { return &EngineServices::Ui(); }, [](engine::Engine& e) { return &e.Ui(); }},
        {"Vibrator", [] { return &EngineServices::Vibrator(); }, [](engine::Engine& e) { return &e.Vibrator(); }},
        {"FocusChangedEvent", [] { return &EngineServices::FocusChangedEvent(); },
         [](engine::Engine& e) { return &e.FocusChangedEvent; }},
        {"Prefs", [] { return EngineServices::Prefs(); }, [](engine::Engine& e) { return e.Prefs(); }},
        {"Audio", [] { return EngineServices::Audio(); }, [](engine::Engine& e) { return e.Audio(); }},
    };
}

TEST(EngineServices, EveryServiceIsTheOneOfTheCurrentContextsEngine) {
    engine::MemoryPreferenceMedium mediumA;
    engine::MemoryPreferenceMedium mediumB;
    engine::PreferenceStore prefsA(mediumA);
    engine::PreferenceStore prefsB(mediumB);
    engine::RecordingAudioOutput audioA;
    engine::RecordingAudioOutput audioB;
    engine::Engine a;
    engine::Engine b;
    // Without these four calls Prefs and Audio would be null on both engines, and the check that
    // the engines do not share them would fail.
    a.SetPrefs(&prefsA);
    b.SetPrefs(&prefsB);
    a.SetAudioOutput(&audioA);
    b.SetAudioOutput(&audioB);
    Context contextA(&a);
    Context contextB(&b);

    for (const Service& service : Services()) {
        {
            ContextScope scope(contextA);
            EXPECT_EQ(service.seam(), service.own(a)) << service.name;
            {
                ContextScope inner(contextB);
                EXPECT_EQ(service.seam(), service.own(b)) << service.name << " of the inner context";
            }
            EXPECT_EQ(service.seam(), service.own(a)) << service.name << " once the inner context has ended";
        }
        // If both engines held the same object, the checks above would pass even for an accessor
        // that ignores the context.
        EXPECT_NE(service.own(a), service.own(b)) << service.name << " is not shared by the two engines";
    }
}

TEST(EngineServices, WithoutAnEngineNothingIsAvailableAndTheNullableServicesAreNull) {
    EXPECT_FALSE(EngineServices::Available()) << "no context";
    EXPECT_EQ(EngineServices::Prefs(), nullptr);
    EXPECT_EQ(EngineServices::Audio(), nullptr);

    Context bare;
    ContextScope scope(bare);
    EXPECT_FALSE(EngineServices::Available()) << "a context without an engine";
    EXPECT_EQ(EngineServices::Prefs(), nullptr);
    EXPECT_EQ(EngineServices::Audio(), nullptr);

    engine::Engine engine;
    Context withEngine(&engine);
    // This scope nests inside the one of the bare context, so the innermost context decides what
    // is available.
    ContextScope inner(withEngine);
    EXPECT_TRUE(EngineServices::Available());
    EXPECT_EQ(EngineServices::Prefs(), nullptr) << "the app gave no store";
    EXPECT_EQ(EngineServices::Audio(), nullptr) << "the app gave no output";
}

}  // namespace engine_services_test
