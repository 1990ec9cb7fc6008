#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/Text.h"

namespace game {

/// Resizes a panel to fit its label: the label's preferred size, rounded up to even numbers, plus the
/// label's side margins when the panel is its parent, plus an offset, then held between a minimum and a
/// maximum (a bound ≤ 0 means none; the maximum is also the box the text is measured in).
///
/// A component content puts on a label or its panel. Setting `Text` resizes at once; otherwise a resize is
/// due whenever the component is enabled and runs once in the next layout pass of the frame's late phase.
class TextAutoSize final : public engine::ComponentOf<TextAutoSize>, public engine::ILayoutController {
public:
    TextAutoSize() : ILayoutController(this) {}

    // Editor values.
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RectTransform> _targetRect;
    engine::Vector2 _offset;
    engine::Vector2 _minSize;
    engine::Vector2 _maxSize;
    /// When not 0, given to the label's material at start.
    int _renderQueue = 0;

    template <class V>
    void Fields(V& v) {
        v(_text);
        v(_targetRect);
        v(_offset);
        v(_minSize);
        v(_maxSize);
        v(_renderQueue);
    }

    engine::Text* Label() const { return _text.Get(); }
    /// The label's text (empty without a label).
    std::string Text() const;
    /// Sets the label's text and resizes the panel now.
    void SetText(std::string text);
    void UpdateSize();
    /// Whether a resize waits for the next layout pass.
    bool ResizePending() const { return _isEnable; }

    void UpdateLayout() override;

protected:
    void OnEnable() override { _isEnable = true; }
    void Start() override;

private:
    bool _isEnable = false;
};

}  // namespace game
