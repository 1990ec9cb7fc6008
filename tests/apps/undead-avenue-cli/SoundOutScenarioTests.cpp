// `--audio-out`: the runner mixes the game's sound without a device and writes it as a WAV file, in step
// with the frames, so a designer can listen to a scripted session and tests can measure it.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/SoundMeasures.h"
#include "undead-avenue-cli/SimRunner.h"

namespace sound_out_test {

namespace fs = std::filesystem;

// The path holds only the test's name, so one test can have just one Folder at a time. A loop may
// make one per turn, since the old one is removed before the next is made.
struct Folder {
    Folder() {
        path = fs::temp_directory_path() /
               ("ua-sound-out-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }
    fs::path path;
};

// What the header claims is kept beside what was really read: dataBytes and riffBytes come from
// the file's fields, fileBytes and left from its actual contents, so the test can hold one against
// the other.
struct Wav {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
    std::uint32_t riffBytes = 0;
    std::uint32_t dataBytes = 0;
    std::size_t fileBytes = 0;
    std::vector<float> left;
};

// Reads four bytes with the lowest first, as WAV stores them: 44 AC 00 00 in hex gives 0xAC44 =
// 44100. Without the cast to unsigned char a byte such as AC could turn negative and fill the
// upper bits. The caller makes sure that at + 3 is within the data.
std::uint32_t U32(const std::vector<char>& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(const std::vector<char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// Accepts only the plain layout with a 44-byte header, the format chunk at 12 and the data chunk
// at 36. A file with other chunks in between is reported as a failure and gives a Wav without
// samples.
Wav ReadWav(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav wav;
    wav.fileBytes = b.size();
    // The size comes first, so the comparisons never read past the end of a short file.
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVEfmt ", 8) != 0 ||
        std::memcmp(b.data() + 36, "data", 4) != 0) {
        ADD_FAILURE() << file << " is not a WAV file";
        return wav;
    }
    wav.riffBytes = U32(b, 4);
    wav.format = U16(b, 20);
    wav.channels = U16(b, 22);
    wav.rate = U32(b, 24);
    wav.bits = U16(b, 34);
    wav.dataBytes = U32(b, 40);
    // A step of 4 bytes covers a left and a right 16-bit sample, of which the left is kept. The
    // cast to int16_t brings back the sign, and 32767 becomes 1.0.
    for (std::size_t at = 44; at + 4 <= b.size(); at += 4)
        wav.left.push_back(static_cast<float>(static_cast<std::int16_t>(U16(b, at))) / 32767.0f);
    return wav;
}

int Sim(std::vector<std::string> args) {
    args.insert(args.end(), {"--now", "2025-01-01T12:00:00", "--seed", "1", "--quiet"});
    return cli::SimMain(args, "assets");
}

TEST(SoundOut, TheRunnerWritesWhatTheMixerPlaysInStepWithTheFrames) {
    struct Case {
        const char* what;
        std::vector<std::string> limit;
        std::uint32_t frames;
    };
    // The frames here are frames of sound, one sample per channel, not game frames: 4 × 44100 =
    // 176400 of them, or 705600 bytes of data.
    const std::vector<Case> cases = {
        {"four seconds at 60 frames a second", {"--seconds", "4"}, 4 * 44100},
        // 30 frames a second: 1470 frames of sound a game frame, the same 44100 a second.
        {"four seconds at 30 frames a second", {"--seconds", "4", "--fps", "30"}, 4 * 44100},
        // 11 frames a second do not divide 44100: the sound keeps time with the frames without drifting,
        // 40 × 44100 / 11 = 160363.6 frames of sound by the end.
        {"forty frames at 11 frames a second", {"--frames", "40", "--fps", "11"}, 160363},
    };
    for (const Case& c : cases) {
        Folder folder;
        std::vector<std::string> args = {"--audio-out", folder.File("street.wav")};
        args.insert(args.end(), c.limit.begin(), c.limit.end());
        ASSERT_EQ(Sim(args), 0) << c.what;
        const Wav wav = ReadWav(folder.File("street.wav"));
        EXPECT_EQ(wav.format, 1) << c.what << ": PCM";
        EXPECT_EQ(wav.channels, 2) << c.what;
        EXPECT_EQ(wav.rate, 44100u) << c.what;
        EXPECT_EQ(wav.bits, 16) << c.what;
        EXPECT_EQ(wav.dataBytes, c.frames * 4) << c.what;
        // The RIFF size leaves out the first 8 bytes of the file: 705600 bytes of data and a
        // header of 44 give a file of 705644 and a field of 705636.
        EXPECT_EQ(wav.riffBytes + 8, wav.fileBytes) << c.what;
        EXPECT_EQ(wav.left.size(), c.frames) << c.what;
        // The street's music and the loading window's closing are in it, under the ceiling.
        EXPECT_GT(sound_measures::PeakDbfs(wav.left), -30.0) << c.what;
        // The peak lies between about 0.03 and 0.89 of full scale, so neither a silent file nor
        // one driven to the limit would pass.
        EXPECT_LE(sound_measures::PeakDbfs(wav.left), -0.99) << c.what;
    }
}

// Each target is refused with exit code 2 and a message that names the option. The run also asks
// for a dump, whose absence shows that the check came before the first frame.
TEST(SoundOut, AFileThatCannotBeWrittenIsRefusedBeforeTheRun) {
    struct Case {
        const char* what;
        std::string file;
        int exit;
    };
    // One folder serves all the cases, since none of them is expected to write into it; the folder
    // nowhere is deliberately never created.
    Folder folder;
    const std::vector<Case> cases = {
        {"a missing folder", folder.File("nowhere/street.wav"), 2},
        {"a folder", folder.path.string(), 2},
        {"standard output", "-", 2},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Sim({"--seconds", "1", "--audio-out", c.file, "--dump", folder.File("dump.json")}), c.exit) << c.what;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("--audio-out"), std::string::npos) << c.what << ": " << err;
        EXPECT_FALSE(fs::exists(folder.File("dump.json"))) << c.what << ": nothing ran";
    }
}

}  // namespace sound_out_test
