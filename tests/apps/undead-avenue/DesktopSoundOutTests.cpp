// `undead-avenue --audio-out FILE.wav`: the desktop game writes what its sound mixer plays. With no sound
// device (nothing pulls the mixer) it mixes in step with its frames, so a screenshot run of S seconds writes
// exactly S seconds of sound.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "backends/sdl/SdlTestDrivers.h"
#include "undead-avenue/DesktopGame.h"

namespace desktop_sound_out_test {

namespace fs = std::filesystem;

std::vector<char> ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::uint32_t U32(const std::vector<char>& b, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return value;
}

TEST(DesktopSoundOut, WithoutASoundDeviceTheMixIsWrittenInStepWithTheFrames) {
    sdl_test::UseHeadlessDrivers();
    setenv("SDL_AUDIODRIVER", "no-such-sound-system", 1);
    const fs::path folder = fs::temp_directory_path() / "undead-avenue-sound-out";
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    const std::string wav = (folder / "street.wav").string();
    const int code = desktop::DesktopMain(
        {"--screenshot", (folder / "street.png").string(), "--after", "3", "--now", "2024-05-01T09:00:00", "--seed",
         "5", "--data-dir", (folder / "data").string(), "--audio-out", wav, "--quiet"},
        "assets");
    sdl_test::UseHeadlessDrivers();
    ASSERT_EQ(code, desktop::DESKTOP_DONE);
    const std::vector<char> bytes = ReadBytes(wav);
    ASSERT_GE(bytes.size(), 44u);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    EXPECT_EQ(U32(bytes, 24), 44100u);
    // Three seconds of 180 frames: 132300 stereo frames of 16 bits.
    EXPECT_EQ(U32(bytes, 40), 132300u * 4u);
    EXPECT_EQ(bytes.size(), 44u + 132300u * 4u);
    bool sound = false;
    for (std::size_t at = 44; at + 2 <= bytes.size() && !sound; at += 2)
        sound = bytes[at] != 0 || bytes[at + 1] != 0;
    EXPECT_TRUE(sound) << "the loading window's sound and the music are in it";
    fs::remove_all(folder);
}

}  // namespace desktop_sound_out_test
