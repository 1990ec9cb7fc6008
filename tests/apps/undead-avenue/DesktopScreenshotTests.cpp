/*
 * Plays the desktop game off screen and checks what it leaves behind: the PNG, the exit code and
 * the console text. Three tests go through DesktopMain with command line arguments, as a user
 * would. The loading bar test opens the backend and builds the game itself, because it has to
 * compare the live scene with the picture of the same frame. Each test first selects the headless
 * drivers, then works in its own ScratchFolder, which also holds the save data.
 */
#include "undead-avenue/DesktopGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "backends/sdl/PngTestReader.h"
#include "backends/sdl/SdlTestDrivers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/app/GameSession.h"
#include "game/ui/screens/LoadingWindow.h"

namespace desktop_screenshot_test {

namespace fs = std::filesystem;

/// A fresh folder for one test's pictures and save, removed afterwards.
class ScratchFolder {
public:
    // The path depends on `name` alone, so a folder left by an aborted run is cleared first, and
    // tests that may run at the same time need different names.
    explicit ScratchFolder(const std::string& name) : _path(fs::temp_directory_path() / ("undead-avenue-" + name)) {
        fs::remove_all(_path);
        fs::create_directories(_path / "data");
    }
    ~ScratchFolder() { fs::remove_all(_path); }
    // Only builds the path and creates nothing, so a test can also name a file that must not exist
    // or whose folder is missing.
    std::string File(const std::string& name) const { return (_path / name).string(); }
    std::string DataDir() const { return (_path / "data").string(); }

private:
    fs::path _path;
};

// The clock and the seed are fixed so that runs can be repeated, and the save goes to the scratch
// folder. Callers may append further options to the result.
std::vector<std::string> ScreenshotArgs(const ScratchFolder& folder, const std::string& png, const char* after) {
    return {"--screenshot",        png,      "--after", after,        "--now",
            "2024-05-01T09:00:00", "--seed", "5",       "--data-dir", folder.DataDir()};
}

TEST(DesktopScreenshot, PlaysTheBootOffScreenAndWritesTheFrameAsAPng) {
    sdl_test::UseHeadlessDrivers();
    const ScratchFolder folder("screenshot-boot");
    struct Case {
        const char* after;
        std::vector<std::string> extra;
        int width, height;
    };
    const std::vector<Case> cases = {
        {"0.1", {}, 540, 960},
        {"0.1", {"--window", "270x480"}, 270, 480},
        {"0", {}, 540, 960},  // the picture before the first frame: the boot as it is built
    };
    for (const Case& c : cases) {
        // The cases share one data folder; only the picture is removed between them.
        std::vector<std::string> args = ScreenshotArgs(folder, folder.File("boot.png"), c.after);
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        SCOPED_TRACE(std::string("after ") + c.after + " at " + std::to_string(c.width));
        ASSERT_EQ(desktop::DesktopMain(args, "assets"), desktop::DESKTOP_DONE);
        const std::optional<sdl::RgbaImage> png = sdl_test::ReadPng(folder.File("boot.png"));
        ASSERT_TRUE(png.has_value());
        EXPECT_EQ(png->width, c.width);
        EXPECT_EQ(png->height, c.height);
        std::set<std::uint32_t> colours;
        bool allBlack = true;
        for (int y = 0; y < png->height; ++y) {
            for (int x = 0; x < png->width; ++x) {
                const auto p = png->At(x, y);
                // Packs red, green and blue into 24 bits, so (1, 2, 3) becomes 0x010203. Alpha is
                // left out, so pixels that differ only in alpha count as one colour.
                colours.insert(static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
                allBlack = allBlack && p[0] == 0 && p[1] == 0 && p[2] == 0;
            }
        }
        EXPECT_FALSE(allBlack);
        // One flat colour that is not black would pass the check above, so a second colour is
        // needed to show that something was drawn.
        EXPECT_GE(colours.size(), 2u) << "the loading window draws over the street colour";
        // Without this, a later case that wrote nothing could pass on the picture of the case
        // before.
        fs::remove(folder.File("boot.png"));
    }
}

TEST(DesktopScreenshot, TheLoadingBarIsDrawnAsFarAsTheLoaderHasFilledIt) {
    sdl_test::UseHeadlessDrivers();
    const ScratchFolder folder("screenshot-bar");
    sdl::SdlBackend::Options windowOptions;
    windowOptions.hidden = true;
    windowOptions.softwareRenderer = true;
    std::string error;
    std::unique_ptr<sdl::SdlBackend> backend = sdl::SdlBackend::Open(windowOptions, &error);
    ASSERT_NE(backend, nullptr) << error;
    // Declared before the scope and the game, which both refer to it, so that it is destroyed
    // after them.
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    desktop::DesktopGame::Setup setup;
    setup.assetsDir = "assets";
    setup.dataDir = folder.DataDir();
    setup.now = engine::DateTime::ParseIso("2024-05-01T09:00:00");
    setup.steppedFrames = true;
    desktop::DesktopGame game(*backend, setup, log);

    // Frame by frame until the bar is part filled, so both its ends can be looked at.
    const std::string png = folder.File("bar.png");
    const game::LoadingWindow* loading = nullptr;
    float fill = 0.0f;
    // The count passed to RunScreenshot is the total since the game began, so each pass plays one
    // more frame. The picture is overwritten each time, so after the break it shows the very frame
    // whose fill was read. If no frame of the twenty fits, the two assertions after the loop fail.
    for (std::int64_t frames = 1; frames <= 20; ++frames) {
        ASSERT_EQ(game.RunScreenshot(nullptr, frames, png), desktop::DESKTOP_DONE);
        loading = game.GetEngine().GetScene().FindObjectOfType<game::LoadingWindow>();
        ASSERT_NE(loading, nullptr) << "the loading window closed before its bar was part filled";
        fill = loading->Fill();
        if (fill > 0.2f && fill < 0.8f) break;
    }
    ASSERT_GT(fill, 0.2f);
    ASSERT_LT(fill, 0.8f);
    const engine::Image* bar = loading->_loading.Get();
    ASSERT_NE(bar, nullptr);
    const engine::Rect area = bar->GameObject().GetRectTransform()->WorldRect();
    const std::optional<sdl::RgbaImage> image = sdl_test::ReadPng(png);
    ASSERT_TRUE(image.has_value());

    // The default window shows the logical screen at half size, y from the top.
    auto pixelAt = [&](float x, float y) {
        // World y grows upwards on a screen 1920 high, picture y downwards, so world (100, 1900)
        // is pixel (50, 10).
        return image->At(static_cast<int>(x * 0.5f), static_cast<int>((1920.0f - y) * 0.5f));
    };
    const engine::Color c = bar->GetColor();
    // Channels from 0 to 1 become rounded bytes, 0.5 giving 128. Alpha is set to 255 to compare
    // with an opaque pixel.
    const std::array<std::uint8_t, 4> barColour = {static_cast<std::uint8_t>(std::lround(c.r * 255.0f)),
                                                   static_cast<std::uint8_t>(std::lround(c.g * 255.0f)),
                                                   static_cast<std::uint8_t>(std::lround(c.b * 255.0f)), 255};
    const float middle = area.y + area.height * 0.5f;
    // With a bar from x 100, 800 wide and filled to 0.5, the fill ends at 500. The samples at 496
    // and 504 then lie two pixels either side of that edge.
    const float filledTo = area.x + area.width * fill;
    EXPECT_EQ(pixelAt(area.x + 4.0f, middle), barColour) << "the bar's start";
    EXPECT_EQ(pixelAt(filledTo - 4.0f, middle), barColour) << "just before the fill's end";
    EXPECT_NE(pixelAt(filledTo + 4.0f, middle), barColour) << "just after it";
    EXPECT_NE(pixelAt(area.x + area.width - 4.0f, middle), barColour) << "the bar's end";
}

TEST(DesktopScreenshot, ABadScriptRunsNothingAndAPictureThatCannotBeWrittenFails) {
    sdl_test::UseHeadlessDrivers();
    const ScratchFolder folder("screenshot-errors");
    {
        std::ofstream script(folder.File("broken.txt"));
        // The second line is the one that makes the script unusable; the first shows that a valid
        // start does not get the run under way.
        script << "wait 1\njump 3\n";
    }
    std::vector<std::string> args = ScreenshotArgs(folder, folder.File("never.png"), "1");
    args.insert(args.end(), {"--script", folder.File("broken.txt")});
    EXPECT_EQ(desktop::DesktopMain(args, "assets"), desktop::DESKTOP_BAD_INPUT);
    EXPECT_FALSE(fs::exists(folder.File("never.png")));

    // A picture path in a missing folder counts as a failed run, not as bad input.
    EXPECT_EQ(desktop::DesktopMain(ScreenshotArgs(folder, folder.File("no/such/folder.png"), "0.1"), "assets"),
              desktop::DESKTOP_FAILED);
    // The picture's path alone is refused, without the options ScreenshotArgs adds.
    EXPECT_EQ(desktop::DesktopMain({"--screenshot", "x.png"}, "assets"), desktop::DESKTOP_BAD_INPUT);
    EXPECT_EQ(desktop::DesktopMain(ScreenshotArgs(folder, folder.File("a.png"), "0"), folder.File("no-assets")),
              desktop::DESKTOP_BAD_INPUT);
}

TEST(DesktopGame, WithoutADisplayItSaysSoAndPlaysTheHeadlessDemo) {
    sdl_test::UseHeadlessDrivers();
    // Set after UseHeadlessDrivers so that this name is the one in force. SDL has no such video
    // driver, so no window can be opened.
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    const ScratchFolder folder("no-display");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = desktop::DesktopMain(
        {"--now", "2025-01-01T12:00:00", "--data-dir", folder.DataDir(), "--fps-report"}, "assets");
    // Both captures end before the first check, so that failure messages are printed and not
    // swallowed. Keeping the streams apart lets the test require JSON on one and messages on the
    // other.
    const std::string dump = testing::internal::GetCapturedStdout();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_NE(said.find("playing three seconds headless instead"), std::string::npos) << said;
    // The demo's state dump after three seconds of frames.
    EXPECT_NE(dump.find("\"frame\": 180"), std::string::npos) << dump.substr(0, 200);
    EXPECT_NE(said.find("frame rate not measured"), std::string::npos) << "the asked-for report says why it is empty";
    EXPECT_EQ(dump.find("frame rate"), std::string::npos) << "the dump stays plain JSON";
}

}  // namespace desktop_screenshot_test
