#pragma once

#include <climits>
#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// Where the lines of a text sit in its rectangle.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// An interface label: rich text (see `RichText`) in one font and size, laid out in its rectangle.
///
/// A component content adds to an interface object, usually with the engine's default font. Measuring is
/// synchronous and the same on every backend: `PreferredSize` lays the text out on the spot, so a panel can
/// be fitted to a text the moment it is set. Without a font it measures with `Font::Fixed()`. The layout is
/// cached and rebuilt when the text, the size, the font or the wrap width changes.
class Text final : public ComponentOf<Text, Graphic> {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    /// The font set on the label (may be null).
    const std::shared_ptr<const engine::Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<const engine::Font> font);

    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    /// Whether lines wrap at the rectangle's width.
    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool wrap);
    /// How many characters are drawn, from the first (a type-out animates it); all by default.
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }

    /// Shown characters: glyphs, spaces, sprites and line breaks, not tag text.
    int CharacterCount() const;
    /// The size the text wants: inside a box `box.x` wide when `box.x` > 0 (and the label wraps),
    /// otherwise on unwrapped lines. `box.y` does not bound anything: the text takes the lines it needs.
    Vector2 PreferredSize(Vector2 box = {}) const;
    /// Lays the text out in its rectangle now.
    void ForceMeshUpdate();
    /// The text laid out in its rectangle's width (wrapped when `WordWrap`).
    const TextLayout& Layout() const;

private:
    const engine::Font& MeasuringFont() const;
    const TextLayout& LayoutFor(float wrapWidth) const;
    float RectWidth() const;

    std::string _text;
    float _fontSize = 36.0f;
    std::shared_ptr<const engine::Font> _font;
    TextAlignment _alignment = TextAlignment::Center;
    bool _wordWrap = true;
    int _maxVisibleCharacters = INT_MAX;

    mutable TextLayout _layout;
    mutable float _layoutWrap = 0.0f;
    mutable bool _layoutValid = false;
};

}  // namespace engine
