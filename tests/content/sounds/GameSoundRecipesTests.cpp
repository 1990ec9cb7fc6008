#include "content/sounds/GameSoundRecipes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/SoundSynth.h"
#include "support/SoundMeasures.h"

namespace game_sound_recipes_test {

namespace m = sound_measures;

constexpr int RATE = engine::AUDIO_SAMPLE_RATE;
constexpr float CLICK_LEVEL = 0.02f;

// Every effect is short, starts and ends in silence with no step anywhere (an envelope on every note),
// keeps its sound out of the top of the spectrum, and is loud enough to be heard.
TEST(GameSoundRecipes, EveryEffectIsShortEnvelopedAndClean) {
    for (const engine::SoundRecipe& recipe : content::GameSoundRecipes()) {
        if (recipe.loops) continue;
        SCOPED_TRACE(recipe.name);
        const auto clip = engine::SoundSynth::Render(recipe, RATE);
        ASSERT_FALSE(clip->samples.empty());
        EXPECT_LE(clip->LengthSeconds(), 1.2) << "an effect is short";
        EXPECT_LT(std::fabs(clip->samples.front()), 0.01f);
        EXPECT_LT(std::fabs(clip->samples.back()), 0.01f);
        // Silence on either side, as the mixer plays it: a jump at the start or the end shows as a click.
        std::vector<float> played(200, 0.0f);
        played.insert(played.end(), clip->samples.begin(), clip->samples.end());
        played.insert(played.end(), 200, 0.0f);
        const std::vector<std::size_t> clicks = m::Clicks(played, RATE, CLICK_LEVEL);
        EXPECT_TRUE(clicks.empty()) << clicks.size() << " clicks, spike " << m::LargestHighBandSpike(played, RATE);
        if (clip->samples.size() >= 4096) {
            EXPECT_LT(m::HighBandShareDb(clip->samples, RATE, 16000.0), -35.0);
        }
        EXPECT_GT(m::PeakDbfs(clip->samples), -20.0);
        EXPECT_LE(m::PeakDbfs(clip->samples), 0.0);
    }
}

TEST(GameSoundRecipes, EverySoundTheGameAsksForHasItsOwnClip) {
    const std::vector<game::GameSound> sounds = content::BuildGameSounds();
    std::set<const engine::AudioClip*> clips;
    for (int type = 1; type <= static_cast<int>(game::GameSoundType::NotEnough); ++type) {
        const game::GameSound* found = nullptr;
        for (const game::GameSound& sound : sounds) {
            if (static_cast<int>(sound.Type) == type) found = &sound;
        }
        ASSERT_NE(found, nullptr) << "sound type " << type;
        const std::shared_ptr<const engine::AudioClip> clip = found->Ready();
        ASSERT_NE(clip, nullptr) << "sound type " << type;
        EXPECT_TRUE(clips.insert(clip.get()).second) << clip->name << " shares its clip";
        // Variants are the same sound (the same name, so the record counts them as one) at other pitches.
        for (const game::GameSound::PendingClip& pending : found->Variants) {
            const std::shared_ptr<const engine::AudioClip> variant = pending.get();
            ASSERT_NE(variant, nullptr);
            EXPECT_EQ(variant->name, clip->name);
            EXPECT_NE(variant->samples, clip->samples) << variant->name;
        }
    }
    for (const char* repeated : {"Tap", "ZombieKill"}) {
        bool varied = false;
        for (const game::GameSound& sound : sounds)
            varied = varied || (sound.Ready()->name == repeated && sound.Variants.size() >= 2);
        EXPECT_TRUE(varied) << repeated << " is heard over and over: it needs variants";
    }
}

}  // namespace game_sound_recipes_test
