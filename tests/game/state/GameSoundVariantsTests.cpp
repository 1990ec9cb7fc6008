#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/IAudioOutput.h"
#include "game/HeadlessGame.h"
#include "game/core/Random.h"
#include "game/state/GameSounds.h"

namespace game_sound_variants_test {

// Counts the clips played by their address, so the variants of one sound (they share its name) are told apart.
struct ClipCounter final : engine::IAudioOutput {
    void PlayMusic(std::shared_ptr<const engine::AudioClip>) override {}
    void StopMusic() override {}
    void PlayOneShot(std::shared_ptr<const engine::AudioClip> clip) override { ++played[clip.get()]; }
    void SetMuted(engine::AudioChannel, bool) override {}
    std::map<const engine::AudioClip*, int> played;
};

// The game's next draws from its game and presentation streams after a boot and `shots` spaced shots.
struct Draws {
    std::uint32_t game = 0;
    std::uint32_t looks = 0;
};

Draws PlayShots(ClipCounter& out, int shots) {
    game_test::HeadlessGame game;
    game.Engine().SetAudioOutput(&out);
    game.Boot();
    out.played.clear();
    for (int shot = 0; shot < 40; ++shot) {
        if (shot < shots) {
            game::ContextScope scope(game.Context());
            game::GameSounds::Play(game::GameSoundType::Tap);
        }
        game.Frames(5);  // 5 frames of 1/60 s: the 80 ms the tap waits for
    }
    game::ContextScope scope(game.Context());
    Draws draws{game::Random::Game().NextInt31(), game::Random::Presentation().NextInt31()};
    game.Engine().SetAudioOutput(nullptr);
    return draws;
}

// A held finger used to fire the very same click twelve times a second: now each shot is one of a few
// pitches, drawn from the sound's own stream, so neither the game nor its looks change for it.
TEST(GameSoundVariants, AHeldFingerFiresShotsOfSeveralPitchesWithoutTouchingTheOtherStreams) {
    ClipCounter silent;
    const Draws without = PlayShots(silent, 0);
    ClipCounter out;
    const Draws with = PlayShots(out, 40);
    int shots = 0;
    for (const auto& [clip, count] : out.played) {
        EXPECT_EQ(clip->name, "Tap");
        shots += count;
    }
    EXPECT_EQ(shots, 40);
    EXPECT_GE(out.played.size(), 4u) << "the shots come in several pitches";
    for (const auto& [clip, count] : out.played)
        EXPECT_LT(count, 25) << "no one pitch takes nearly every shot";
    EXPECT_EQ(with.game, without.game) << "the shots drew from the game's stream";
    EXPECT_EQ(with.looks, without.looks) << "the shots drew from the presentation stream";
}

}  // namespace game_sound_variants_test
