#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/TrueTypeBytes.h"

namespace engine::true_type_detail {

struct Box;
struct Outline;

/// Every glyph's outline of a font walked as the font reader walks it, before the reader sees it: the points
/// of a simple glyph stay inside the glyph's bytes and inside the box its header gives (its bitmap is sized
/// from that box), and a glyph made of other glyphs places each part by an offset (the reader cannot match
/// points), names a glyph of the font, never contains itself, nests at most 16 deep, brings a bounded number
/// of points and keeps them inside the reader's 16-bit coordinates and inside its own box.
///
/// Made for one check by the font file's checker, once the glyph locations are known to lie in order inside
/// the glyf table.
class TrueTypeOutlines {
public:
    /// `locations` holds each glyph's start in the glyf table and, last, the end of the last glyph.
    TrueTypeOutlines(const Bytes& bytes, const Table& glyf, const std::vector<std::uint64_t>& locations);
    ~TrueTypeOutlines();
    TrueTypeOutlines(const TrueTypeOutlines&) = delete;
    TrueTypeOutlines& operator=(const TrueTypeOutlines&) = delete;

    /// True when the reader may walk every outline; otherwise false with `problem` set to what is wrong.
    bool Check(std::string& problem);

private:
    bool Fail(const std::string& what);
    Box HeaderBox(std::uint64_t start) const;
    std::string GlyphName(std::uint32_t glyph) const;
    bool GlyphOutline(std::uint32_t glyph, std::uint32_t root, int depth);
    bool SimpleOutline(std::uint32_t glyph, std::uint64_t start, std::uint64_t end, std::uint64_t contours);
    bool PartsOutline(std::uint32_t glyph, std::uint64_t start, std::uint64_t end, std::uint32_t root, int depth);

    const Bytes& _bytes;
    Table _glyf;
    const std::vector<std::uint64_t>& _locations;
    std::vector<Outline> _outlines;
    std::string* _problem = nullptr;
};

}  // namespace engine::true_type_detail
