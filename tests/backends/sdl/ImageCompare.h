#pragma once

#include <string>
#include <vector>

#include "backends/sdl/RgbaImage.h"

namespace sdl_test {

/// Compares a screenshot with its reference picture loosely enough that a retouched sprite or a label
/// that moved a little still passes, and strictly enough that a black, blank, garbled, shifted or half-drawn
/// frame fails.
///
/// Both pictures are cut into the same grid of blocks. A block has changed when its mean colour moved by
/// more than a threshold in any channel; the frame fails when too large a share of blocks changed. A second
/// measure compares where the picture's edges are (the mean luminance step between neighbouring pixels, per
/// block): a frame of noise or a frame with nothing drawn keeps some mean colours but not its edges.
///
/// The limits sit between what was measured on the game's five reference screens and on two made-up ones
/// (ImageCompareTests.cpp): a repainted sprite, a label moved by up to 30 px or every colour 10 levels
/// brighter changed at most 2.5% of the blocks and 9% of the edges. A black or blank frame, noise, rows
/// read at the wrong length, the picture shifted 40 px or only half of it drawn changed at least 10.7% of
/// the blocks, or, below that, at least 60% of the edges (a blank boot screen keeps 94% of its blocks).
struct ImageCompareOptions {
    /// 20×20 px blocks on the 540×960 window.
    int blocksAcross = 27;
    int blocksDown = 48;
    /// A block has changed when the mean of one of its colour channels moved by more than this (0..255).
    double blockColourThreshold = 24.0;
    /// The frame fails when a larger share of its blocks changed.
    double maxChangedShare = 0.05;
    /// The frame fails when its edge map differs more than this (0 the same edges, 1 none in common).
    double maxEdgeDifference = 0.25;
    /// The edge maps are compared after each block takes the mean of the blocks this far round it, so an
    /// edge that moved into the next block is not counted as lost.
    int edgeReach = 1;
};

/// What a comparison found. Made by `CompareImages`; `changed` lists the blocks row by row from the top.
struct ImageComparison {
    bool sameSize = false;
    int blocksAcross = 0;
    int blocksDown = 0;
    int changedBlocks = 0;
    /// Changed blocks over all blocks; 1 when the sizes differ.
    double changedShare = 1.0;
    /// Sum of the per-block edge differences over the sum of both pictures' edges; 1 when the sizes differ.
    double edgeDifference = 1.0;
    std::vector<bool> changed;
    ImageCompareOptions options;

    bool Matches() const;
    /// One line for a failure message: the measures and the limits they were held to.
    std::string Summary() const;
};

/// Compares `actual` with `expected`. Pictures of different sizes never match. Alpha is not looked at:
/// screenshots are opaque.
ImageComparison CompareImages(const sdl::RgbaImage& expected, const sdl::RgbaImage& actual,
                              const ImageCompareOptions& options = {});

/// A picture of where two frames differ, the size of `actual`: the actual frame dimmed to grey, the pixels
/// that differ in bright magenta (brighter the more they differ) and a red frame round every changed block.
/// When the sizes differ it is the dimmed actual frame alone.
sdl::RgbaImage DiffImage(const sdl::RgbaImage& expected, const sdl::RgbaImage& actual,
                         const ImageComparison& comparison);

}  // namespace sdl_test
