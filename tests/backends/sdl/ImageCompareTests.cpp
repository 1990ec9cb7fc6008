#include "ImageCompare.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PngTestReader.h"

namespace image_compare_test {

namespace fs = std::filesystem;
using sdl_test::ImageComparison;
using Rgb = std::array<std::uint8_t, 3>;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb ROAD{52, 52, 58};
constexpr Rgb SIDEWALK{150, 150, 150};
constexpr Rgb LANE{235, 225, 180};
constexpr Rgb PANEL{31, 38, 51};
constexpr Rgb WHITE{240, 240, 240};
constexpr Rgb GREEN{61, 186, 111};
constexpr Rgb BLUE{47, 128, 237};
constexpr Rgb OLIVE{90, 110, 50};

sdl::RgbaImage Flat(int width, int height, Rgb colour) {
    sdl::RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int i = 0; i < width * height; ++i)
        image.pixels.insert(image.pixels.end(), {colour[0], colour[1], colour[2], 255});
    return image;
}

std::size_t Index(const sdl::RgbaImage& image, int x, int y) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
}

void Put(sdl::RgbaImage& image, int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    const std::size_t i = Index(image, x, y);
    image.pixels[i] = colour[0];
    image.pixels[i + 1] = colour[1];
    image.pixels[i + 2] = colour[2];
}

Rgb Get(const sdl::RgbaImage& image, int x, int y) {
    const std::size_t i = Index(image, x, y);
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
}

void FillRect(sdl::RgbaImage& image, int x, int y, int width, int height, Rgb colour) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column)
            Put(image, column, row, colour);
    }
}

/// Something that looks like a line of text to the comparison: thin upright strokes of a glyph's
/// height with a bar across every other one.
void Label(sdl::RgbaImage& image, int x, int y, int width, int height, Rgb colour) {
    for (int stroke = 0; stroke * 7 < width; ++stroke) {
        FillRect(image, x + stroke * 7, y, 3, height, colour);
        if (stroke % 2 == 0) FillRect(image, x + stroke * 7, y + height / 2, 6, 2, colour);
    }
}

/// A picture laid out like the street: sidewalks, the road with its lane marks, the money panels at the
/// top, the car, the bottom bar of buttons.
sdl::RgbaImage StreetScreen() {
    sdl::RgbaImage image = Flat(WIDTH, HEIGHT, SIDEWALK);
    FillRect(image, 50, 0, 440, HEIGHT, ROAD);
    for (int y = 20; y < HEIGHT; y += 220)
        FillRect(image, 266, y, 8, 56, LANE);
    FillRect(image, 15, 45, 200, 55, PANEL);
    Label(image, 110, 60, 50, 24, GREEN);
    FillRect(image, 265, 45, 200, 55, PANEL);
    Label(image, 330, 60, 50, 24, BLUE);
    FillRect(image, 150, 108, 300, 34, PANEL);
    Label(image, 285, 115, 30, 18, WHITE);
    FillRect(image, 225, 545, 90, 150, OLIVE);
    FillRect(image, 240, 570, 60, 40, BLACK);
    FillRect(image, 20, 800, 110, 90, BLUE);
    FillRect(image, 140, 800, 160, 90, GREEN);
    Label(image, 165, 832, 110, 24, WHITE);
    FillRect(image, 310, 800, 110, 90, BLUE);
    return image;
}

/// A window over the dimmed street: a big panel with four rows of coloured cards and their texts.
sdl::RgbaImage WindowScreen() {
    sdl::RgbaImage image = StreetScreen();
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        if (i % 4 != 3) image.pixels[i] = static_cast<std::uint8_t>(image.pixels[i] / 3);
    }
    FillRect(image, 15, 125, 510, 820, PANEL);
    Label(image, 220, 140, 100, 30, WHITE);
    const std::array<Rgb, 4> rows = {Rgb{230, 90, 80}, Rgb{240, 160, 60}, Rgb{70, 140, 220}, Rgb{140, 100, 210}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int y = 405 + static_cast<int>(r) * 73;
        FillRect(image, 20, y, 490, 66, rows[r]);
        Label(image, 95, y + 10, 140, 20, WHITE);
        FillRect(image, 358, y + 5, 145, 56, GREEN);
    }
    return image;
}

// What can happen to a frame, from the harmless to the broken.

sdl::RgbaImage MoveRect(const sdl::RgbaImage& image, int x, int y, int width, int height, int dx, int dy) {
    sdl::RgbaImage moved = image;
    FillRect(moved, x, y, width, height, Get(image, x > 0 ? x - 1 : x + width, y + height / 2));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            Put(moved, x + column + dx, y + row + dy, Get(image, x + column, y + row));
        }
    }
    return moved;
}

sdl::RgbaImage Repaint(const sdl::RgbaImage& image, int x, int y, int width, int height, Rgb colour) {
    sdl::RgbaImage repainted = image;
    FillRect(repainted, x, y, width, height, colour);
    return repainted;
}

sdl::RgbaImage Brighter(const sdl::RgbaImage& image, int delta) {
    sdl::RgbaImage brighter = image;
    for (std::size_t i = 0; i < brighter.pixels.size(); ++i) {
        if (i % 4 != 3) brighter.pixels[i] = static_cast<std::uint8_t>(std::min(255, brighter.pixels[i] + delta));
    }
    return brighter;
}

/// The picture moved by (dx, dy) pixels, black where nothing was drawn.
sdl::RgbaImage Shift(const sdl::RgbaImage& image, int dx, int dy) {
    sdl::RgbaImage shifted = Flat(image.width, image.height, BLACK);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            Put(shifted, x + dx, y + dy, Get(image, x, y));
    }
    return shifted;
}

/// The frame read back before its lower half was drawn.
sdl::RgbaImage HalfDrawn(const sdl::RgbaImage& image) {
    sdl::RgbaImage half = image;
    FillRect(half, 0, image.height / 2, image.width, image.height - image.height / 2, BLACK);
    return half;
}

/// The pixels read with a row length a few pixels too long, so every row starts further along.
sdl::RgbaImage WrongRowLength(const sdl::RgbaImage& image, int extra) {
    sdl::RgbaImage garbled = image;
    const std::size_t pitch = static_cast<std::size_t>(image.width + extra) * 4;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::size_t from =
                (static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x) * 4) % image.pixels.size();
            for (std::size_t c = 0; c < 4; ++c)
                garbled.pixels[Index(image, x, y) + c] = image.pixels[from + c];
        }
    }
    return garbled;
}

/// Random bytes, the same every run.
sdl::RgbaImage Noise(int width, int height) {
    sdl::RgbaImage noise = Flat(width, height, BLACK);
    std::uint32_t state = 12345u;
    for (std::size_t i = 0; i < noise.pixels.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        if (i % 4 != 3) noise.pixels[i] = static_cast<std::uint8_t>(state >> 24);
    }
    return noise;
}

/// The picture's mean colour everywhere: a frame with the right colours but nothing drawn in it.
sdl::RgbaImage Blank(const sdl::RgbaImage& image) {
    std::array<double, 3> sum{0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        if (i % 4 != 3) sum[i % 4] += image.pixels[i];
    }
    const double count = static_cast<double>(image.width) * image.height;
    return Flat(image.width, image.height,
                {static_cast<std::uint8_t>(sum[0] / count), static_cast<std::uint8_t>(sum[1] / count),
                 static_cast<std::uint8_t>(sum[2] / count)});
}

/// Where a real screen has the most detail: the `width`×`height` window with the largest luminance steps
/// along its rows, which on the game's screens is a line of text. Searched in 10 px steps.
std::array<int, 2> BusiestRect(const sdl::RgbaImage& image, int width, int height) {
    auto luminance = [&](int x, int y) {
        const Rgb p = Get(image, x, y);
        return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    };
    // steps[y][x]: the sum of the steps along row y up to column x, so a window's row costs one subtraction.
    const std::size_t w = static_cast<std::size_t>(image.width);
    std::vector<double> steps(w * static_cast<std::size_t>(image.height), 0.0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 1; x < image.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
            steps[i] = steps[i - 1] + std::abs(luminance(x, y) - luminance(x - 1, y));
        }
    }
    double best = -1.0;
    std::array<int, 2> at{0, 0};
    for (int y = 10; y + height + 20 < image.height; y += 10) {
        for (int x = 10; x + width + 40 < image.width; x += 10) {
            double sum = 0.0;
            for (int row = y; row < y + height; ++row) {
                const std::size_t i = static_cast<std::size_t>(row) * w;
                sum += steps[i + static_cast<std::size_t>(x + width)] - steps[i + static_cast<std::size_t>(x)];
            }
            if (sum > best) {
                best = sum;
                at = {x, y};
            }
        }
    }
    return at;
}

struct Case {
    const char* name;
    std::function<sdl::RgbaImage(const sdl::RgbaImage&)> change;
    bool matches;
};

/// The changes every screen is put through: the first ones are what a retouched sprite or a reworded
/// label does to a frame and must pass, the rest are broken frames and must fail.
std::vector<Case> Changes() {
    return {
        {"the same frame", [](const sdl::RgbaImage& image) { return image; }, true},
        {"every colour a little brighter", [](const sdl::RgbaImage& image) { return Brighter(image, 10); }, true},
        {"one sprite repainted",
         [](const sdl::RgbaImage& image) {
             return Repaint(image, 240, 570, 60, 40, {200, 60, 60});
         },
         true},
        {"the busiest label moved 30 px along",
         [](const sdl::RgbaImage& image) {
             const std::array<int, 2> at = BusiestRect(image, 120, 30);
             return MoveRect(image, at[0], at[1], 120, 30, 30, 0);
         },
         true},
        {"a large label moved 24 px along and 10 px down",
         [](const sdl::RgbaImage& image) {
             const std::array<int, 2> at = BusiestRect(image, 240, 50);
             return MoveRect(image, at[0], at[1], 240, 50, 24, 10);
         },
         true},
        {"a black frame", [](const sdl::RgbaImage& image) { return Flat(image.width, image.height, BLACK); }, false},
        {"a blank frame of the mean colour", [](const sdl::RgbaImage& image) { return Blank(image); }, false},
        {"shifted 40 px right", [](const sdl::RgbaImage& image) { return Shift(image, 40, 0); }, false},
        {"shifted 40 px down", [](const sdl::RgbaImage& image) { return Shift(image, 0, 40); }, false},
        {"only the upper half drawn", [](const sdl::RgbaImage& image) { return HalfDrawn(image); }, false},
        {"read with rows 8 px too long", [](const sdl::RgbaImage& image) { return WrongRowLength(image, 8); }, false},
        {"noise", [](const sdl::RgbaImage& image) { return Noise(image.width, image.height); }, false},
    };
}

void ExpectVerdicts(const sdl::RgbaImage& reference, const std::string& screen) {
    for (const Case& c : Changes()) {
        const ImageComparison result = sdl_test::CompareImages(reference, c.change(reference));
        EXPECT_EQ(result.Matches(), c.matches) << screen << ", " << c.name << ": " << result.Summary();
    }
}

TEST(ImageCompare, SmallChangesPassAndBrokenFramesFail) {
    ExpectVerdicts(StreetScreen(), "street");
    ExpectVerdicts(WindowScreen(), "window");
    const ImageComparison other = sdl_test::CompareImages(StreetScreen(), WindowScreen());
    EXPECT_FALSE(other.Matches()) << "a different screen: " << other.Summary();
}

TEST(ImageCompare, TheSameFrameMeasuresNothingAndAnotherSizeNeverMatches) {
    const sdl::RgbaImage street = StreetScreen();
    const ImageComparison same = sdl_test::CompareImages(street, street);
    EXPECT_EQ(same.changedBlocks, 0);
    EXPECT_EQ(same.changedShare, 0.0);
    EXPECT_EQ(same.edgeDifference, 0.0);
    EXPECT_EQ(same.changed.size(), 27u * 48u);

    const ImageComparison flat = sdl_test::CompareImages(Flat(54, 96, ROAD), Flat(54, 96, ROAD));
    EXPECT_TRUE(flat.Matches()) << "two frames without an edge have the same edges: " << flat.Summary();

    struct SizeCase {
        const char* name;
        sdl::RgbaImage actual;
    };
    const std::vector<SizeCase> sizes = {
        {"half the size", Flat(270, 480, ROAD)},
        {"landscape", Flat(960, 540, ROAD)},
        {"empty", sdl::RgbaImage{}},
    };
    for (const SizeCase& c : sizes) {
        const ImageComparison result = sdl_test::CompareImages(Flat(WIDTH, HEIGHT, ROAD), c.actual);
        EXPECT_FALSE(result.sameSize) << c.name;
        EXPECT_FALSE(result.Matches()) << c.name;
        EXPECT_EQ(result.Summary(), "the pictures differ in size") << c.name;
    }
}

TEST(ImageCompare, AChangeIsCountedInTheBlocksItTouches) {
    // 20×20 px blocks: a 40×40 patch on block corners changes exactly four of them; half a block painted
    // in a colour 40 levels off moves that block's mean by 20, under the threshold.
    const sdl::RgbaImage road = Flat(WIDTH, HEIGHT, ROAD);
    struct PatchCase {
        int x, y, width, height;
        Rgb colour;
        int changedBlocks;
        std::vector<std::size_t> blocks;
    };
    const std::vector<PatchCase> cases = {
        {0, 0, 40, 40, WHITE, 4, {0, 1, 27, 28}}, {520, 940, 20, 20, WHITE, 1, {27 * 48 - 1}},
        {30, 0, 20, 20, WHITE, 2, {1, 2}},        {0, 0, 10, 20, {92, 92, 98}, 0, {}},
        {0, 0, 20, 20, {92, 92, 98}, 1, {0}},
    };
    for (const PatchCase& c : cases) {
        const ImageComparison result =
            sdl_test::CompareImages(road, Repaint(road, c.x, c.y, c.width, c.height, c.colour));
        EXPECT_EQ(result.changedBlocks, c.changedBlocks) << c.x << "," << c.y;
        for (std::size_t b : c.blocks)
            EXPECT_TRUE(result.changed[b]) << "block " << b;
    }
}

TEST(ImageCompare, TheDiffPictureMarksTheChangedBlocksOverTheDimmedFrame) {
    const sdl::RgbaImage street = StreetScreen();
    const sdl::RgbaImage repainted = Repaint(street, 240, 580, 40, 20, {255, 255, 0});
    const ImageComparison result = sdl_test::CompareImages(street, repainted);
    ASSERT_EQ(result.changedBlocks, 2);
    const sdl::RgbaImage diff = sdl_test::DiffImage(street, repainted, result);
    ASSERT_EQ(diff.width, WIDTH);
    ASSERT_EQ(diff.height, HEIGHT);
    EXPECT_EQ(Get(diff, 240, 580), (Rgb{255, 0, 0})) << "the changed block's corner";
    EXPECT_EQ(Get(diff, 259, 599), (Rgb{255, 0, 0})) << "the changed block's far corner";
    const Rgb inside = Get(diff, 250, 590);
    EXPECT_EQ(inside[1], 0) << "a pixel that differs is magenta";
    EXPECT_GT(inside[0], 200);
    EXPECT_EQ(inside[0], inside[2]);
    // An unchanged pixel is the frame's grey at three tenths of its brightness: the sidewalk's 150 gives 45.
    EXPECT_EQ(Get(diff, 10, 10), (Rgb{45, 45, 45}));
    EXPECT_EQ(Get(diff, 239, 580), (Rgb{29, 29, 29})) << "the car's olive beside the changed block";
}

/// The reference screens the game is compared with, so the limits are checked on real frames too.
fs::path ReferenceFolder() {
    const char* fixtures = std::getenv("UA_FIXTURES");
    return fs::path(fixtures != nullptr ? fixtures : "") / ".." / "golden" / "screens";
}

TEST(ImageCompare, TheGameScreensTellSmallChangesFromBrokenFrames) {
    const std::vector<std::string> screens = {"boot", "street", "items", "map", "offline"};
    std::vector<sdl::RgbaImage> pictures;
    for (const std::string& screen : screens) {
        const std::optional<sdl::RgbaImage> png = sdl_test::ReadPng((ReferenceFolder() / (screen + ".png")).string());
        ASSERT_TRUE(png.has_value()) << screen << ".png in " << ReferenceFolder();
        ExpectVerdicts(*png, screen);
        pictures.push_back(*png);
    }
    // Each screen against every other: a script that lands on the wrong screen fails.
    for (std::size_t a = 0; a < pictures.size(); ++a) {
        for (std::size_t b = 0; b < pictures.size(); ++b) {
            if (a == b) continue;
            const ImageComparison result = sdl_test::CompareImages(pictures[a], pictures[b]);
            EXPECT_FALSE(result.Matches()) << screens[a] << " against " << screens[b] << ": " << result.Summary();
        }
    }
}

}  // namespace image_compare_test
