/*
 * Holds a label's text settings and measures them through one cached layout. Setters that affect
 * measuring mark the cache stale, and the next call to Layout rebuilds it. The cache remembers its
 * wrap width, so a resized rectangle is noticed without any notification.
 */
#include "engine/ui/Text.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _layoutValid = false;
}

void Text::SetFontSize(float size) {
    // The negated test also turns NaN into 0.
    if (!(size > 0.0f)) size = 0.0f;
    if (size == _fontSize) return;
    _fontSize = size;
    _layoutValid = false;
}

void Text::SetFont(std::shared_ptr<const engine::Font> font) {
    _font = std::move(font);
    _layoutValid = false;
}

void Text::SetWordWrap(bool wrap) {
    _wordWrap = wrap;
    _layoutValid = false;
}

const engine::Font& Text::MeasuringFont() const {
    return _font != nullptr ? *_font : *engine::Font::Fixed();
}

float Text::RectWidth() const {
    const engine::GameObject* owner = OwnerOrNull();
    const RectTransform* rect = owner != nullptr ? owner->GetRectTransform() : nullptr;
    return rect != nullptr ? rect->GetRect().width : 0.0f;
}

// The returned reference is to the one cached layout, so a later rebuild changes what it shows.
const TextLayout& Text::LayoutFor(float wrapWidth) const {
    if (!_layoutValid || wrapWidth != _layoutWrap) {
        _layout = TextLayout::Build(_text, MeasuringFont(), _fontSize, wrapWidth);
        _layoutWrap = wrapWidth;
        _layoutValid = true;
    }
    return _layout;
}

const TextLayout& Text::Layout() const {
    return LayoutFor(_wordWrap ? RectWidth() : 0.0f);
}

int Text::CharacterCount() const {
    // The count does not depend on wrapping, so whatever layout is cached answers.
    if (_layoutValid) return _layout.CharacterCount();
    return Layout().CharacterCount();
}

Vector2 Text::PreferredSize(Vector2 box) const {
    const float wrap = _wordWrap && box.x > 0.0f ? box.x : 0.0f;
    if (_layoutValid && wrap == _layoutWrap) return _layout.Size();
    // Built as a temporary, so trying another width leaves the cached layout and references to it
    // unchanged.
    return TextLayout::Build(_text, MeasuringFont(), _fontSize, wrap).Size();
}

void Text::ForceMeshUpdate() {
    _layoutValid = false;
    Layout();
}

}  // namespace engine
