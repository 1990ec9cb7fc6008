/*
 * Drives the audio output against SDL's dummy sound driver and against a driver name that does not
 * exist. With a device, frames are pulled while the test runs, so it polls against a time limit
 * instead of expecting an exact moment. Without one nothing advances, and the voices keep the
 * state the commands gave them. The capturing log goes in before the output is built, because the
 * warning being counted comes from opening the device.
 */
#include "backends/sdl/SdlAudioOut.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SdlTestDrivers.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

namespace sdl_audio_out_test {

std::shared_ptr<const engine::AudioClip> Beep(double seconds) {
    engine::SoundRecipe recipe;
    recipe.name = "Pickup";
    engine::ToneSegment tone;
    tone.durationSeconds = seconds;
    recipe.tones = {tone};
    return engine::SoundSynth::Render(recipe);
}

/// Waits up to `seconds` of real time for `done`.
template <class F>
bool WaitFor(F done, double seconds) {
    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000.0);
    while (SDL_GetTicks64() < until) {
        if (done()) return true;
        SDL_Delay(5);
    }
    // One last look after the deadline, so a condition that came true during the final sleep still
    // counts.
    return done();
}

TEST(SdlAudioOut, TheDevicePullsMixedFramesSoAOneShotEndsAndTheMusicMovesOn) {
    sdl_test::UseHeadlessDrivers();
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    sdl::SdlAudioOut out;
    ASSERT_TRUE(out.IsOpen());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

    out.PlayOneShot(Beep(0.05));
    out.PlayMusic(Beep(0.2));
    out.SetMuted(engine::AudioChannel::Music, true);
    EXPECT_TRUE(WaitFor([&] { return out.ActiveEffectVoices() == 0; }, 5.0));
    // Muted music plays on: its place keeps moving (and wraps round the loop).
    const std::int64_t before = out.MusicPosition();
    // Any change will do, not just an increase: wrapping round the 0.2 second loop can make the
    // position smaller.
    EXPECT_TRUE(WaitFor([&] { return out.MusicPosition() != before; }, 5.0));
    EXPECT_TRUE(out.MusicPlaying());
}

TEST(SdlAudioOut, WithoutADeviceTheGamePlaysOnInSilenceAfterOneWarning) {
    sdl_test::UseHeadlessDrivers();
    // Must follow UseHeadlessDrivers, which overwrites this variable with the dummy driver.
    setenv("SDL_AUDIODRIVER", "no-such-sound-system", 1);
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    sdl::SdlAudioOut out;
    EXPECT_FALSE(out.IsOpen());
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_NE(log.Entries()[0].text.find("playing in silence"), std::string::npos) << log.Entries()[0].text;

    // Commands are still taken; nothing pulls frames, so the voices simply stay where they are.
    out.PlayOneShot(Beep(0.01));
    out.PlayMusic(Beep(0.1));
    out.SetMuted(engine::AudioChannel::Effects, true);
    EXPECT_EQ(out.ActiveEffectVoices(), 1);
    EXPECT_TRUE(out.MusicPlaying());
    EXPECT_EQ(out.MusicPosition(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace sdl_audio_out_test
