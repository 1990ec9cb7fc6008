#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Text;
class Tweener;
}  // namespace engine

namespace game {

/// The "Blink" clip of the value and combo popups: the label swells and flashes a colour, then settles
/// back to its own size and to white. Visual only.
///
/// Held by value as editor data of the popup it belongs to; `Play` starts the clip on the popup's label on
/// the frame loop's tween clock and `Stop` cuts it short and puts the label back as it was.
class PopupBlink {
public:
    /// Editor values.
    float Duration = 0.25f;
    /// Label scale at the top of the pulse.
    float PeakScale = 1.3f;
    /// Colour of the flash at the top of the pulse.
    engine::Color FlashColor{1.0f, 0.86f, 0.25f, 1.0f};

    static constexpr const char* CLIP_NAME = "Blink";

    PopupBlink() = default;
    /// A copy of the clip, not of its playing state.
    PopupBlink(const PopupBlink& other)
        : Duration(other.Duration), PeakScale(other.PeakScale), FlashColor(other.FlashColor) {}
    PopupBlink& operator=(const PopupBlink& other) {
        Duration = other.Duration;
        PeakScale = other.PeakScale;
        FlashColor = other.FlashColor;
        return *this;
    }

    /// Restarts the clip on `label`.
    void Play(engine::Tweener& tweener, engine::Text& label);
    /// Stops the clip; the label gets its own size and white back.
    void Stop(engine::Text* label);
    bool IsPlaying() const { return _sequence.IsActive(); }

private:
    engine::Sequence _sequence;
};

}  // namespace game
