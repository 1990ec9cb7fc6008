// The dump's views of the screen and the street: the labels shown with their paths, the street camera,
// the boss fight's vignette and the street's timers, each read from the game as it stands.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "apps/undead-avenue-cli/RunnerKit.h"
#include "apps/undead-avenue-cli/Story.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameProgress.h"
#include "game/street/BossModel.h"
#include "game/street/GameCamera.h"
#include "game/ui/framework/InterfaceLookup.h"

namespace runner_dump_test {

using scenario_test::Story;

// Builds the dump in memory from the running game, so a step can compare it with live objects
// before another frame changes them.
engine::JsonValue DumpNow(Story& s) {
    return cli::BuildDump(s.Headless().Session(), s.Headless().Log());
}

// Returns one path per listed label, in the dump's order. A null path becomes "(none)", so the
// label still counts and AsString isn't called on a null.
std::vector<std::string> LabelPaths(const engine::JsonValue& dump) {
    std::vector<std::string> paths;
    for (const engine::JsonValue& entry : dump.Find("ui")->Find("texts")->AsArray()) {
        const engine::JsonValue* path = entry.Find("path");
        paths.push_back(path->IsNull() ? std::string("(none)") : path->AsString());
    }
    return paths;
}

bool HasPathStartingWith(const std::vector<std::string>& paths, const std::string& start) {
    for (const std::string& path : paths) {
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test that doesn't search the rest of the path.
        if (path.rfind(start, 0) == 0) return true;
    }
    return false;
}

// Compares whole paths, so a label's parent or child doesn't count as the label itself.
bool HasPath(const std::vector<std::string>& paths, const std::string& wanted) {
    for (const std::string& path : paths) {
        if (path == wanted) return true;
    }
    return false;
}

// Each listed label is found again by its path (as `click` finds elements) and reads as listed.
void EachPathLeadsToItsLabel(const engine::JsonValue& dump, const char* mark) {
    const engine::JsonValue::Array& texts = dump.Find("ui")->Find("texts")->AsArray();
    // With an empty list the loop below would check nothing and pass.
    ASSERT_FALSE(texts.empty()) << mark;
    for (const engine::JsonValue& entry : texts) {
        const engine::JsonValue* path = entry.Find("path");
        ASSERT_FALSE(path->IsNull()) << mark << ": a label without a path reads " << entry.Find("text")->AsString();
        // The lookup goes to the live interface, so this helper has to run in the same step that
        // took the dump, before any label moves or changes.
        const engine::GameObject* found = game::InterfaceLookup::FindElement(path->AsString());
        ASSERT_NE(found, nullptr) << mark << ": " << path->AsString();
        const engine::Text* label = found->GetComponent<engine::Text>();
        ASSERT_NE(label, nullptr) << mark << ": " << path->AsString();
        // Comparing the text catches a path that leads to some other label, for example a
        // neighbouring row with the same element names.
        EXPECT_EQ(label->GetText(), entry.Find("text")->AsString()) << mark << ": " << path->AsString();
    }
}

TEST(RunnerDump, TheLabelsOnScreenAreListedWithThePathThatFindsThemAndOnlyWhileShown) {
    // These outlive the story: the steps fill them by reference during Play, and the checks after
    // it compare the three moments.
    std::vector<std::string> hud, items, closed;
    Story story({
        {"hud",
         [&hud](Story& s) {
             const engine::JsonValue dump = DumpNow(s);
             EachPathLeadsToItsLabel(dump, "hud");
             hud = LabelPaths(dump);
             // A label whose object is switched off, or whose text is switched off, leaves the list.
             const std::string first = hud.front();
             engine::GameObject* object = game::InterfaceLookup::FindElement(first);
             ASSERT_NE(object, nullptr);
             // The object and its text component are switched off one at a time, each with the
             // other left on, so each check has a single cause. The last check shows that the
             // label returns, and the HUD is left as it was for the later steps.
             object->SetActive(false);
             EXPECT_FALSE(HasPath(LabelPaths(DumpNow(s)), first)) << first;
             object->SetActive(true);
             object->GetComponent<engine::Text>()->SetEnabled(false);
             EXPECT_FALSE(HasPath(LabelPaths(DumpNow(s)), first)) << first;
             object->GetComponent<engine::Text>()->SetEnabled(true);
             EXPECT_TRUE(HasPath(LabelPaths(DumpNow(s)), first)) << first;
         }},
        {"items",
         [&items](Story& s) {
             const engine::JsonValue dump = DumpNow(s);
             EachPathLeadsToItsLabel(dump, "items");
             items = LabelPaths(dump);
         }},
        {"closed",
         [&closed](Story& s) {
             const engine::JsonValue dump = DumpNow(s);
             EachPathLeadsToItsLabel(dump, "closed");
             closed = LabelPaths(dump);
         }},
    });
    ASSERT_TRUE(story.Play("runner-labels"));
    EXPECT_FALSE(HasPathStartingWith(hud, "ItemsWindow/"));
    // The shop's rows share one name: their labels are told apart by the row's place.
    EXPECT_TRUE(HasPathStartingWith(items, "ItemsWindow/"));
    // The row is searched for anywhere in the path because it sits somewhere below the window's
    // own name. Finding both index 0 and index 1 shows that the rows get separate paths.
    for (const char* row : {"ItemUI[0]/", "ItemUI[1]/"}) {
        bool found = false;
        for (const std::string& path : items)
            found = found || path.find(row) != std::string::npos;
        EXPECT_TRUE(found) << row;
    }
    EXPECT_FALSE(HasPathStartingWith(closed, "ItemsWindow/"));
    EXPECT_EQ(story.Errors(), 0u) << story.LogText();
}

TEST(RunnerDump, TheCameraVignetteAndTimersFollowABossVisit) {
    // Pairs a dump with the car's position at the same moment, so camera travel can be measured
    // against car travel afterwards.
    struct Seen {
        engine::JsonValue dump;
        float carZ = 0.0f;
    };
    std::map<std::string, Seen> seen;
    // Makes a step that stores the state under the given mark. The first two steps call it
    // directly and then do more work, while the last uses it as the whole step.
    const auto record = [&seen](const char* mark) {
        return [&seen, mark](Story& s) { seen[mark] = Seen{DumpNow(s), s.Model().Car()->WorldPosition().z}; };
    };
    Story story({
        {"street",
         [&](Story& s) {
             record("street")(s);
             // The game's own timers, by name: each dump entry is the matching one.
             const engine::JsonValue& timers = *seen["street"].dump.Find("timers");
             const struct {
                 const char* name;
                 const game::GameProgress* timer;
             } named[] = {{"gift", s.Model().GiftTimer()},
                          {"horde", s.Model().HordeTimer()},
                          {"boss", s.Model().BossSpawnTimer()},
                          {"return", s.Model().ReturnTimer()}};
             for (const auto& n : named) {
                 ASSERT_NE(n.timer, nullptr) << n.name;
                 // Exact equality holds because no frame runs between taking the dump and reading
                 // the timer.
                 EXPECT_EQ(timers.Find(n.name)->Find("value")->AsDouble(), n.timer->CurrentValue()) << n.name;
                 EXPECT_EQ(timers.Find(n.name)->Find("target")->AsDouble(), n.timer->TargetValue()) << n.name;
             }
             s.Model().TestTools();
             // The boss is spawned only after the "street" state has been recorded, so that record
             // shows the street without a boss.
             s.Model().SpawnBoss(s.AheadOfCar(20.0f));
             ASSERT_TRUE(s.Model().BossOnScene());
         }},
        {"boss-fight",
         [&](Story& s) {
             // Recorded before Die below, so the dump still shows the fight.
             record("boss-fight")(s);
             // Mid-pulse, the image it tints is not clear.
             EXPECT_GT(seen["boss-fight"].dump.Find("vignette")->Find("alpha")->AsDouble(), 0.0);
             // Keeps the zoom the game used during the fight for the lens check that follows the
             // play.
             s.notes["zoom"] = engine::JsonValue(game::GameBalance::Current()->Zoom);
             s.Model().Boss()->Die();
         }},
        {"boss-gone", record("boss-gone")},
    });
    ASSERT_TRUE(story.Play("runner-boss"));
    // Indexing the map with a missing mark would quietly add an empty entry, so the count is
    // checked before the lookups below.
    ASSERT_EQ(seen.size(), 3u);
    struct Expected {
        const char* mark;
        bool wide;
        bool vignette;
        bool timersRun;
    };
    // The three states move together: a boss widens the lens, turns the vignette on and pauses all
    // four timers, and its death undoes all of it.
    const Expected expected[] = {
        {"street", false, false, true},
        {"boss-fight", true, true, false},
        {"boss-gone", false, false, true},
    };
    for (const Expected& e : expected) {
        const engine::JsonValue& dump = seen[e.mark].dump;
        const double size = dump.Find("camera")->Find("size")->AsDouble();
        // The small margin keeps a rounding difference from counting as a wide lens.
        EXPECT_EQ(size > game::GameCamera::ORTHOGRAPHIC_SIZE + 1e-3, e.wide) << e.mark << ": " << size;
        EXPECT_EQ(dump.Find("vignette")->Find("on")->AsBool(), e.vignette) << e.mark;
        // Alpha has a fixed value only while the vignette is off. During the fight it pulses, so
        // that step checks only that it is above zero.
        if (!e.vignette) {
            EXPECT_EQ(dump.Find("vignette")->Find("alpha")->AsDouble(), 0.0) << e.mark;
        }
        for (const char* timer : {"gift", "horde", "boss", "return"}) {
            const engine::JsonValue& t = *dump.Find("timers")->Find(timer);
            EXPECT_EQ(t.Find("running")->AsBool(), e.timersRun) << e.mark << " " << timer;
            EXPECT_EQ(t.Find("state")->AsString(), e.timersRun ? "Active" : "Paused") << e.mark << " " << timer;
        }
    }
    // Two seconds on, the lens has widened by the balance's zoom.
    EXPECT_EQ(seen["boss-fight"].dump.Find("camera")->Find("size")->AsDouble(),
              game::GameCamera::ORTHOGRAPHIC_SIZE + story.notes["zoom"].AsDouble());
    // The camera rides with the car: once the boss is gone, it moves on as far as the car.
    const double cameraMoved = seen["boss-gone"].dump.Find("camera")->Find("position")->Find("z")->AsDouble() -
                               seen["boss-fight"].dump.Find("camera")->Find("position")->Find("z")->AsDouble();
    const double carMoved = seen["boss-gone"].carZ - seen["boss-fight"].carZ;
    // Without real movement the next check would pass with the car and the camera both standing
    // still.
    EXPECT_GT(carMoved, 1.0);
    // The car's position is stored as a float and the dump is read as doubles, so the two
    // distances are compared with a tolerance.
    EXPECT_NEAR(cameraMoved, carMoved, 0.01);
    EXPECT_EQ(story.Errors(), 0u) << story.LogText();
}

TEST(RunnerDump, TheStreetsFieldsAreNullUntilLoadingHasBuiltThem) {
    // The loading window shows from the first frame; the HUD and the street's timers come with loading.
    struct Case {
        const char* frames;
        bool loaded;
    };
    // Frame 0 is taken before loading has built the street, and by frame 16 it is there.
    const Case cases[] = {{"0", false}, {"16", true}};
    for (const Case& c : cases) {
        // Each case gets its own folder, so the second run can't pick up data saved by the first.
        runner_kit::TempDir dir;
        // This goes through the command line and a dump file, unlike the tests above that build
        // the dump in memory. A failed run stops the test here, before the file is read.
        ASSERT_EQ(runner_kit::Sim({"--frames", c.frames, "--data-dir", dir.File("data"), "--dump", dir.File("d.json")}),
                  0);
        const engine::JsonValue dump = runner_kit::ReadJson(dir.File("d.json"));
        EXPECT_FALSE(dump.Find("ui")->Find("texts")->AsArray().empty()) << c.frames;
        EXPECT_EQ(dump.Find("camera")->Find("size")->AsDouble(), game::GameCamera::ORTHOGRAPHIC_SIZE) << c.frames;
        // Checking for both object and null pins down the form: before loading the field is an
        // explicit null, not an empty object.
        EXPECT_EQ(dump.Find("vignette")->IsObject(), c.loaded) << c.frames;
        EXPECT_EQ(dump.Find("vignette")->IsNull(), !c.loaded) << c.frames;
        EXPECT_EQ(dump.Find("timers")->IsObject(), c.loaded) << c.frames;
        EXPECT_EQ(dump.Find("timers")->IsNull(), !c.loaded) << c.frames;
    }
}

}  // namespace runner_dump_test
