// The desktop game's rewarded video: the sponsor break card drawn over the helicopter's window, then the reward.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backends/sdl/PngTestReader.h"
#include "backends/sdl/SdlTestDrivers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/app/GameSession.h"
#include "game/core/Random.h"
#include "game/state/GameModel.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/HelicopterWindow.h"
#include "game/ui/screens/SponsorBreakWindow.h"
#include "undead-avenue/DesktopGame.h"

namespace sponsor_break_screenshot_test {

namespace fs = std::filesystem;

// Expects channels between 0 and 1, and 0.5 becomes 128. Alpha is fixed at 255 so that the result
// can be compared with an opaque pixel of the picture.
std::array<std::uint8_t, 4> Rgba(engine::Color c) {
    return {static_cast<std::uint8_t>(std::lround(c.r * 255.0f)), static_cast<std::uint8_t>(std::lround(c.g * 255.0f)),
            static_cast<std::uint8_t>(std::lround(c.b * 255.0f)), 255};
}

// Follows one reward from the offer to the payout. The numbers given to RunScreenshot are totals
// since the start, at 60 frames a second: 60 for the boot, 100 with the helicopter's window open,
// 280 in the middle of the card, 430 after its end. Between these calls the test acts on the live
// game.
TEST(SponsorBreakScreenshot, TheCardFillsOverTheHelicopterWindowThenTheRewardIsShown) {
    sdl_test::UseHeadlessDrivers();
    const fs::path folder = fs::temp_directory_path() / "undead-avenue-sponsor-break";
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    sdl::SdlBackend::Options windowOptions;
    windowOptions.hidden = true;
    windowOptions.softwareRenderer = true;
    std::string error;
    std::unique_ptr<sdl::SdlBackend> backend = sdl::SdlBackend::Open(windowOptions, &error);
    ASSERT_NE(backend, nullptr) << error;
    // Outlives the log scope and the game, which both refer to it, because it is declared before
    // them.
    engine::CapturingLogSink log;
    engine::ScopedLogSink logScope(log);
    desktop::DesktopGame::Setup setup;
    setup.assetsDir = "assets";
    setup.dataDir = (folder / "data").string();
    setup.now = engine::DateTime::ParseIso("2024-05-01T09:00:00");
    setup.steppedFrames = true;
    desktop::DesktopGame game(*backend, setup, log);
    const std::string cardPng = (folder / "card.png").string();
    const std::string rewardPng = (folder / "reward.png").string();
    // An optional folder in which the two pictures are kept for looking at.
    const char* keep = std::getenv("UA_KEEP_SCREENSHOTS");

    ASSERT_EQ(game.RunScreenshot(nullptr, 60, cardPng), desktop::DESKTOP_DONE);
    game::HelicopterWindow* helicopter = nullptr;
    double hard = 0.0;
    {
        // GameUI, Random and GameModel are reached through static calls, so the game's context has
        // to be current around them.
        game::ContextScope scope(game.Session().GetContext());
        helicopter = game::GameUI::Get<game::HelicopterWindow>();
        ASSERT_NE(helicopter, nullptr);
        // Must come before Open, so that the draw which picks the reward has a known result and
        // the final check can expect HARD_VALUE.
        game::Random::Game().ScriptDraws({0u});  // the crystals
        helicopter->Open();
        // The balance before the video, against which both later checks are made.
        hard = game::GameModel::Instance()->Hard();
    }
    // 40 more frames, to let the window finish opening before its button is clicked.
    ASSERT_EQ(game.RunScreenshot(nullptr, 100, cardPng), desktop::DESKTOP_DONE);
    {
        game::ContextScope scope(game.Session().GetContext());
        helicopter->_adButton->SimulateClick();
    }
    // Three seconds into the five-second card: the bar three fifths full, the skip offered.
    ASSERT_EQ(game.RunScreenshot(nullptr, 100 + 180, cardPng), desktop::DESKTOP_DONE);
    // Unlike the two scopes above, this one stays until the end of the test, as the checks below
    // keep asking the game's model and windows.
    game::ContextScope scope(game.Session().GetContext());
    game::SponsorBreakWindow* card = game::GameUI::Get<game::SponsorBreakWindow>();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->Running());
    EXPECT_EQ(game::BaseWindow::TopWindow(), card);
    EXPECT_TRUE(card->_skipButton->GameObject().ActiveSelf());
    EXPECT_EQ(game::GameModel::Instance()->Hard(), hard) << "nothing is paid while the card runs";

    const std::optional<sdl::RgbaImage> image = sdl_test::ReadPng(cardPng);
    ASSERT_TRUE(image.has_value());
    // The picture is a parameter because the same spot is later read in the reward picture too.
    // World (100, 1900) is pixel (50, 10): half size, with y turned over.
    const auto pixelAt = [](const sdl::RgbaImage& picture, float x, float y) {
        return picture.At(static_cast<int>(x * 0.5f), static_cast<int>((1920.0f - y) * 0.5f));
    };
    const engine::Image* fill = card->_fill.Get();
    const engine::Rect bar = fill->GameObject().GetRectTransform()->WorldRect();
    const float middle = bar.y + bar.height * 0.5f;
    EXPECT_EQ(pixelAt(*image, bar.x + 6.0f, middle), Rgba(fill->GetColor())) << "the bar's start";
    // 180 of 300 frames is 0.6 of the bar. The samples at 0.55 and 0.7 lie on either side of that
    // edge with room for a few frames of delay; on a bar 500 wide they are at 275 and 350, around
    // 300.
    EXPECT_EQ(pixelAt(*image, bar.x + bar.width * 0.55f, middle), Rgba(fill->GetColor())) << "filled to three fifths";
    EXPECT_NE(pixelAt(*image, bar.x + bar.width * 0.7f, middle), Rgba(fill->GetColor())) << "not beyond";

    // The card runs out: it answers watched, the helicopter pays its crystals and offers to continue.
    ASSERT_EQ(game.RunScreenshot(nullptr, 100 + 180 + 150, rewardPng), desktop::DESKTOP_DONE);
    // The 150 further frames are 2.5 seconds, while the card had about 2 left, so half a second
    // remains for it to close and for the helicopter to answer.
    EXPECT_FALSE(card->Running());
    EXPECT_FALSE(card->IsOpened());
    EXPECT_EQ(game::GameModel::Instance()->Hard(), hard + game::HelicopterWindow::HARD_VALUE);
    EXPECT_TRUE(helicopter->_continueButton->GameObject().ActiveSelf());
    EXPECT_EQ(game::BaseWindow::TopWindow(), helicopter);
    const std::optional<sdl::RgbaImage> reward = sdl_test::ReadPng(rewardPng);
    ASSERT_TRUE(reward.has_value());
    // Reads the spot that showed the fill's colour while the card was up.
    EXPECT_NE(pixelAt(*reward, bar.x + 6.0f, middle), Rgba(fill->GetColor())) << "the card is gone";
    if (keep != nullptr) {
        // Done before the scratch folder is removed. The target folder must already exist, since
        // copy_file does not create it.
        fs::copy_file(cardPng, fs::path(keep) / "sponsor-card.png", fs::copy_options::overwrite_existing);
        fs::copy_file(rewardPng, fs::path(keep) / "sponsor-reward.png", fs::copy_options::overwrite_existing);
    }
    fs::remove_all(folder);
}

}  // namespace sponsor_break_screenshot_test
