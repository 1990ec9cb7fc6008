#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BaseUIBehaviour.h"

namespace game {

/// A floating "+text" label for a level gained: shown for one second, then it goes back to the pool by
/// itself. No screen of the game shows it yet; it is kept for upgrade feedback.
///
/// Pooled like the value popups: a caller pops one, sets its text, places it and calls `Show`. The one-second
/// tween runs on the frame loop's clock; `Hide` stops it early. A label is never shown twice at once: a
/// second `Show` starts the second over.
class InfoWindowLevelUp final : public engine::ComponentOf<InfoWindowLevelUp, BaseUIBehaviour> {
public:
    /// Seconds the label stays up.
    static constexpr float SHOW_TIME = 1.0f;

    InfoWindowLevelUp() = default;
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
        v(_defaultPos);
        v(_text);
    }

    ~InfoWindowLevelUp() override;

    // Editor values.
    engine::Vector2 _defaultPos;
    engine::Ref<engine::Text> _text;

    /// The label reads "+" followed by `text`.
    void SetText(const std::string& text);
    void PlaceAtDefaultPos();
    /// Activates the label and runs its second; at the end it returns to the pool.
    void Show();
    /// Stops the second and returns to the pool.
    void Hide();

    /// How far through its second the label is, 0..1.
    float ShownProgress() const { return _progress; }
    bool IsShowing() const { return _tween.IsActive(); }

private:
    engine::Tween _tween;
    float _progress = 0.0f;
};

}  // namespace game
