#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// One piece of a parsed text: characters sharing a colour, an inline sprite, or a line break.
struct TextRun {
    enum class Kind { Glyphs, Sprite, LineBreak };

    Kind kind = Kind::Glyphs;
    /// The characters of a `Glyphs` run.
    std::u32string glyphs;
    /// The sprite name of a `Sprite` run.
    std::string sprite;
    /// The colour set by the innermost `<color>` tag; none means the label's own colour.
    std::optional<engine::Color> color;

    bool operator==(const TextRun&) const = default;
};

/// The interface's rich-text tags: `<sprite name=X>` (an inline picture counting as one character),
/// `<color=#RRGGBB>` or `<color=#RRGGBBAA>` up to the matching `</color>` (nested colours stack), and line
/// breaks. Tag names are read in any letter case and values may be quoted; anything else between angle
/// brackets, and a tag with a bad value, is shown as it is written. A `</color>` without an open colour is
/// dropped. Carriage returns are ignored, so "\r\n" is one break.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text);
    /// UTF-8 to code points; a byte that does not start a valid sequence reads as U+FFFD.
    static std::u32string DecodeUtf8(std::string_view text);
};

}  // namespace engine
