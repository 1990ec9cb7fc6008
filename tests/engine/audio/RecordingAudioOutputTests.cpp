/*
 * Checks the audio output that writes down commands instead of sounding them. Each command is
 * stored with the frame last given to SetFrame, so a test sets the frame first and then plays,
 * mutes or stops. Entries holds the latest commands in order, up to a capacity, while CommandCount
 * and OneShotCount go on counting commands that have dropped out of it.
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
    // A null clip is still recorded, and its text reads "(none)" in place of a name.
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
    ASSERT_EQ(out.Entries().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(out.Entries()[i].frame, expected[i].frame) << i;
        EXPECT_EQ(out.Entries()[i].command.ToText(), expected[i].text) << i;
    }
    // The two taps were separate clip objects, so the count goes by clip name and not by pointer.
    EXPECT_EQ(out.OneShotCount("Tap"), 2u);
    EXPECT_EQ(out.OneShotCount("Pickup"), 0u);
}

// A runner playing game days used to keep every sound it played (about 13 MB a game day): the record now
// keeps the latest commands in full and only counts the rest.
TEST(RecordingAudioOutput, KeepsOnlyTheLatestCommandsButCountsThemAll) {
    auto clip = [](const char* name) {
        auto made = std::make_shared<engine::AudioClip>();
        made->name = name;
        return std::shared_ptr<const engine::AudioClip>(made);
    };
    const auto tap = clip("Tap");
    const auto shot = clip("Shot");
    // Room for three entries. Ten one-shots and a stop make eleven commands, so the first eight
    // drop out and the shot of frame 9, the tap of frame 10 and the stop remain, oldest first.
    engine::RecordingAudioOutput out(3);
    for (std::int64_t frame = 1; frame <= 10; ++frame) {
        out.SetFrame(frame);
        out.PlayOneShot(frame % 2 == 0 ? tap : shot);
    }
    out.StopMusic();
    ASSERT_EQ(out.Entries().size(), 3u);
    EXPECT_EQ(out.Entries()[0].frame, 9);
    EXPECT_EQ(out.Entries()[0].command.ToText(), "one-shot Shot");
    EXPECT_EQ(out.Entries()[1].command.ToText(), "one-shot Tap");
    EXPECT_EQ(out.Entries()[2].command.ToText(), "stop-music");
    EXPECT_EQ(out.CommandCount(), 11);
    // Even frames play Tap and odd ones Shot, five each, though just one of each is still among
    // the entries.
    EXPECT_EQ(out.OneShotCount("Tap"), 5u);
    EXPECT_EQ(out.OneShotCount("Shot"), 5u);
    // Clearing resets the running totals as well as the kept entries.
    out.Clear();
    EXPECT_TRUE(out.Entries().empty());
    EXPECT_EQ(out.CommandCount(), 0);
    EXPECT_EQ(out.OneShotCount("Tap"), 0u);

    // The default record holds far more than a test looks at, and no more however long the run.
    engine::RecordingAudioOutput runner;
    for (int i = 0; i < 100000; ++i)
        runner.PlayOneShot(tap);
    // The size equals KEEP_LAST only while that constant is at most the 100000 plays made here.
    EXPECT_EQ(runner.Entries().size(), engine::RecordingAudioOutput::KEEP_LAST);
    EXPECT_EQ(runner.OneShotCount("Tap"), 100000u);
}

}  // namespace recording_audio_test
