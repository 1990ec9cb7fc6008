/*
 * Compares two pictures by blocks instead of by pixels, so that small drawing differences do not
 * count, and paints a picture of where they differ. CompareImages checks the sizes, reduces each
 * picture to a mean colour and an edge strength per block, spreads the edges over neighbouring
 * blocks and condenses the differences into two shares. Matches holds those shares against the
 * limits. DiffImage needs the comparison made from the same two pictures, because it takes the
 * grid, the changed blocks and the permission to read the expected pixels from it.
 */
#include "ImageCompare.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace sdl_test {

namespace image_compare_detail {

/// The mean colour and the edge strength of every block of one picture.
struct BlockMeans {
    // Both lists have one entry per block, row by row, so a block's index is its row times the
    // number across plus its column.
    std::vector<std::array<double, 3>> colour;
    std::vector<double> edges;
};

// Offset of a pixel's red byte, with four bytes to a pixel and no padding between rows: at width
// 10 the pixel 3, 2 starts at 23 * 4 = 92. The bounds are not checked, so callers have to stay
// inside the picture.
std::size_t PixelIndex(const sdl::RgbaImage& image, int x, int y) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
}

// The weights add up to 1, which keeps the result between 0 and 255. Pure red gives about 76, and
// alpha has no part in it.
double Luminance(const sdl::RgbaImage& image, int x, int y) {
    const std::size_t i = PixelIndex(image, x, y);
    return 0.299 * image.pixels[i] + 0.587 * image.pixels[i + 1] + 0.114 * image.pixels[i + 2];
}

/// The first column (or row) of block `index` of `count` over `length` pixels; blocks differ by one pixel
/// at most when the length does not divide.
int BlockStart(int index, int count, int length) {
    // Block `count` starts at `length`, so consecutive starts cover the picture without gap or
    // overlap: 10 pixels in 4 blocks start at 0, 2, 5 and 7 and end at 10. With more blocks than
    // pixels some are empty. The product is taken in 64 bits so that it cannot overflow an int.
    return static_cast<int>(static_cast<std::int64_t>(index) * length / count);
}

// A block's edge strength is the sum of the brightness steps between neighbouring pixels, divided
// by its pixel count. A straight border from black to white down a block of 10 by 10 gives 10 *
// 255 / 100 = 25.5.
BlockMeans MeasureBlocks(const sdl::RgbaImage& image, int across, int down) {
    const std::size_t width = static_cast<std::size_t>(image.width);
    // Worked out once for the whole picture, since one pixel's brightness takes part in up to four
    // steps.
    std::vector<double> luminance(width * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            luminance[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] = Luminance(image, x, y);
    }
    BlockMeans means;
    const std::size_t blocks = static_cast<std::size_t>(across) * static_cast<std::size_t>(down);
    means.colour.assign(blocks, {0.0, 0.0, 0.0});
    means.edges.assign(blocks, 0.0);
    for (int by = 0; by < down; ++by) {
        const int y0 = BlockStart(by, down, image.height);
        const int y1 = BlockStart(by + 1, down, image.height);
        for (int bx = 0; bx < across; ++bx) {
            const int x0 = BlockStart(bx, across, image.width);
            const int x1 = BlockStart(bx + 1, across, image.width);
            std::array<double, 3> sum{0.0, 0.0, 0.0};
            double edges = 0.0;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const std::size_t i = PixelIndex(image, x, y);
                    for (std::size_t c = 0; c < 3; ++c)
                        sum[c] += image.pixels[i + c];
                    // Steps to the right and downwards, so every neighbouring pair counts once; the pairs
                    // that cross into the next block belong to this one.
                    const std::size_t l = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x);
                    // The last column has no pixel to its right and the last row none below, so
                    // these two checks keep the reads inside the picture.
                    if (x + 1 < image.width) edges += std::fabs(luminance[l + 1] - luminance[l]);
                    if (y + 1 < image.height) edges += std::fabs(luminance[l + width] - luminance[l]);
                }
            }
            const double count = static_cast<double>((x1 - x0) * (y1 - y0));
            const std::size_t b =
                static_cast<std::size_t>(by) * static_cast<std::size_t>(across) + static_cast<std::size_t>(bx);
            // An empty block keeps its zeros. Dividing by its count would give nan and spoil the
            // sums made from it later.
            if (count > 0.0) {
                for (std::size_t c = 0; c < 3; ++c)
                    means.colour[b][c] = sum[c] / count;
                means.edges[b] = edges / count;
            }
        }
    }
    return means;
}

/// Each block's edges as the mean over the blocks within `reach` of it (fewer at the picture's borders).
std::vector<double> Spread(const std::vector<double>& edges, int across, int down, int reach) {
    if (reach <= 0) return edges;
    std::vector<double> spread(edges.size(), 0.0);
    for (int by = 0; by < down; ++by) {
        for (int bx = 0; bx < across; ++bx) {
            double sum = 0.0;
            int count = 0;
            // Spreading makes a shifted edge cost less. In a row of three blocks, edges of 0, 9, 0
            // against 9, 0, 0 differ by 100% as they stand. With a reach of 1 they become 4.5, 3,
            // 4.5 and 4.5, 3, 0, which differ by 23%. The limits cut the square at the borders but
            // leave the block itself in, so the count is at least 1.
            for (int y = std::max(by - reach, 0); y <= std::min(by + reach, down - 1); ++y) {
                for (int x = std::max(bx - reach, 0); x <= std::min(bx + reach, across - 1); ++x) {
                    sum += edges[static_cast<std::size_t>(y) * static_cast<std::size_t>(across) +
                                 static_cast<std::size_t>(x)];
                    ++count;
                }
            }
            spread[static_cast<std::size_t>(by) * static_cast<std::size_t>(across) + static_cast<std::size_t>(bx)] =
                sum / count;
        }
    }
    return spread;
}

std::uint8_t ToByte(double value) {
    // Clamped before the conversion, because a value beyond 255 would otherwise wrap round to a
    // dark one.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace image_compare_detail

bool ImageComparison::Matches() const {
    // Both limits are inclusive. The options were copied into the result, so the verdict needs
    // nothing else, and pictures of different size do not match whatever the limits are.
    return sameSize && changedShare <= options.maxChangedShare && edgeDifference <= options.maxEdgeDifference;
}

std::string ImageComparison::Summary() const {
    // Comes first because the figures below are not worked out for such pictures.
    if (!sameSize) return "the pictures differ in size";
    char text[256];
    std::snprintf(text, sizeof(text),
                  "%d of %d blocks changed (%.1f%%, at most %.1f%%), edges differ %.1f%% (at most %.1f%%)",
                  changedBlocks, blocksAcross * blocksDown, changedShare * 100.0, options.maxChangedShare * 100.0,
                  edgeDifference * 100.0, options.maxEdgeDifference * 100.0);
    return text;
}

ImageComparison CompareImages(const sdl::RgbaImage& expected, const sdl::RgbaImage& actual,
                              const ImageCompareOptions& options) {
    namespace d = image_compare_detail;
    ImageComparison result;
    result.options = options;
    // The grid has at least one block each way, so later code has to use the result's numbers and
    // not the ones in the options.
    result.blocksAcross = std::max(options.blocksAcross, 1);
    result.blocksDown = std::max(options.blocksDown, 1);
    // A negative size counts as 0 here, as the conversion to an unsigned type would turn it into a
    // huge number.
    const std::size_t pixelBytes =
        static_cast<std::size_t>(std::max(actual.width, 0)) * static_cast<std::size_t>(std::max(actual.height, 0)) * 4;
    // Requires more than equal sizes: the picture must not be empty, and each buffer must hold
    // exactly four bytes per pixel. The unchecked indexing after the return below depends on that.
    result.sameSize = expected.width == actual.width && expected.height == actual.height && actual.width > 0 &&
                      actual.height > 0 && expected.pixels.size() == pixelBytes && actual.pixels.size() == pixelBytes;
    if (!result.sameSize) return result;

    const d::BlockMeans a = d::MeasureBlocks(expected, result.blocksAcross, result.blocksDown);
    const d::BlockMeans b = d::MeasureBlocks(actual, result.blocksAcross, result.blocksDown);
    const std::vector<double> edgesA = d::Spread(a.edges, result.blocksAcross, result.blocksDown, options.edgeReach);
    const std::vector<double> edgesB = d::Spread(b.edges, result.blocksAcross, result.blocksDown, options.edgeReach);
    result.changed.assign(a.colour.size(), false);
    double edgeChange = 0.0;
    double edgeTotal = 0.0;
    for (std::size_t i = 0; i < a.colour.size(); ++i) {
        double worst = 0.0;
        for (std::size_t c = 0; c < 3; ++c)
            worst = std::max(worst, std::fabs(a.colour[i][c] - b.colour[i][c]));
        // The channel that differs most decides, so a shift in one colour is not thinned out: 100,
        // 100, 100 against 100, 100, 130 counts as 30 and not as 10. A difference equal to the
        // threshold is still unchanged.
        if (worst > options.blockColourThreshold) {
            result.changed[i] = true;
            ++result.changedBlocks;
        }
        edgeChange += std::fabs(edgesA[i] - edgesB[i]);
        edgeTotal += edgesA[i] + edgesB[i];
    }
    result.changedShare = static_cast<double>(result.changedBlocks) / static_cast<double>(a.colour.size());
    // Two pictures without a single edge (two flat frames) have the same edges.
    result.edgeDifference = edgeTotal > 0.0 ? edgeChange / edgeTotal : 0.0;
    return result;
}

// Paints in layers: a dark grey copy of the actual picture, magenta over the pixels that differ,
// then red outlines round the changed blocks. If the sizes do not agree, only the grey copy is
// made.
sdl::RgbaImage DiffImage(const sdl::RgbaImage& expected, const sdl::RgbaImage& actual,
                         const ImageComparison& comparison) {
    namespace d = image_compare_detail;
    sdl::RgbaImage diff;
    diff.width = actual.width;
    diff.height = actual.height;
    // Fills alpha as well. The writes below touch only the three colour bytes, so the picture
    // stays opaque.
    diff.pixels.assign(actual.pixels.size(), 255);
    if (actual.width <= 0 || actual.height <= 0) return diff;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            const std::size_t i = d::PixelIndex(actual, x, y);
            // Dimmed to three tenths, at most 77, so the marks stand out even on a white area.
            const std::uint8_t grey = d::ToByte(d::Luminance(actual, x, y) * 0.3);
            diff.pixels[i] = diff.pixels[i + 1] = diff.pixels[i + 2] = grey;
            // The expected buffer may be shorter than the actual one in this case, so it must not
            // be read.
            if (!comparison.sameSize) continue;
            int worst = 0;
            for (std::size_t c = 0; c < 3; ++c) {
                worst = std::max(worst, std::abs(static_cast<int>(expected.pixels[i + c]) - actual.pixels[i + c]));
            }
            // Tiny differences (a rounding in a blend) stay grey, so the picture shows what matters.
            if (worst > 8) {
                // The smallest marked difference, 9, gives 103, already brighter than the lightest
                // grey. Large ones go past 255 and are cut there.
                const std::uint8_t level = d::ToByte(96.0 + worst * 0.75);
                diff.pixels[i] = level;
                diff.pixels[i + 1] = 0;
                diff.pixels[i + 2] = level;
            }
        }
    }
    if (!comparison.sameSize) return diff;
    for (int by = 0; by < comparison.blocksDown; ++by) {
        const int y0 = d::BlockStart(by, comparison.blocksDown, actual.height);
        const int y1 = d::BlockStart(by + 1, comparison.blocksDown, actual.height);
        for (int bx = 0; bx < comparison.blocksAcross; ++bx) {
            const std::size_t b = static_cast<std::size_t>(by) * static_cast<std::size_t>(comparison.blocksAcross) +
                                  static_cast<std::size_t>(bx);
            // The size check comes first, so a comparison with fewer flags than blocks is not read
            // past its end.
            if (b >= comparison.changed.size() || !comparison.changed[b]) continue;
            const int x0 = d::BlockStart(bx, comparison.blocksAcross, actual.width);
            const int x1 = d::BlockStart(bx + 1, comparison.blocksAcross, actual.width);
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    // Skips the inside, which leaves an outline one pixel thick and keeps the
                    // magenta within it visible. A block only one or two pixels wide or high turns
                    // red throughout.
                    if (x != x0 && x != x1 - 1 && y != y0 && y != y1 - 1) continue;
                    const std::size_t i = d::PixelIndex(actual, x, y);
                    diff.pixels[i] = 255;
                    diff.pixels[i + 1] = 0;
                    diff.pixels[i + 2] = 0;
                }
            }
        }
    }
    return diff;
}

}  // namespace sdl_test
