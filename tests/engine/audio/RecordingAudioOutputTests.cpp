/*
 * Checks that the recording output keeps playback calls as entries instead of sounding them, each
 * stamped with the frame last given to SetFrame. Commands compare as text, which lets a test state
 * a whole sequence of sounds as a short table.
 */
#include "engine/audio/RecordingAudioOutput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace recording_audio_test {

TEST(RecordingAudioOutput, KeepsEveryCommandWithItsFrameInOrder) {
    auto clip = [](const char* name) {
        auto made = std::make_shared<engine::AudioClip>();
        made->name = name;
        return std::shared_ptr<const engine::AudioClip>(made);
    };
    engine::RecordingAudioOutput out;
    out.SetFrame(16);
    out.PlayMusic(clip("Background"));
    out.SetFrame(40);
    out.PlayOneShot(clip("Tap"));
    out.PlayOneShot(clip("Tap"));
    out.SetMuted(engine::AudioChannel::Music, true);
    out.SetFrame(41);
    // A null clip is still recorded, with "(none)" in place of its name.
    out.PlayOneShot(nullptr);
    out.StopMusic();

    struct Expected {
        std::int64_t frame;
        std::string text;
    };
    const std::vector<Expected> expected = {
        {16, "play-music Background"}, {40, "one-shot Tap"},    {40, "one-shot Tap"},
        {40, "mute music on"},         {41, "one-shot (none)"}, {41, "stop-music"},
    };
    // Must stop the test on a mismatch, since the loop below indexes Entries() by the expected
    // size.
    ASSERT_EQ(out.Entries().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(out.Entries()[i].frame, expected[i].frame) << i;
        EXPECT_EQ(out.Entries()[i].command.ToText(), expected[i].text) << i;
    }
    EXPECT_EQ(out.OneShotCount("Tap"), 2u);
    EXPECT_EQ(out.OneShotCount("Pickup"), 0u);
}

}  // namespace recording_audio_test
