#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/TextAutoSize.h"
#include "game/ui/screens/GameParamUI.h"

namespace game {

class GameParam;

/// A label bound to one parameter: it redraws itself whenever the parameter's value or level changes, so a
/// screen binds it once. Currencies show with their icon, prices with the soft icon, both in the short
/// number form; every other type shows the integer part of its value (levels, hours, counters).
///
/// A component its screen's template places (see `content::BuildTextParamUI`). The screen calls
/// `SetParam` to bind and `Destroy` when it lets the label go (before pooling a row, on rebinding to
/// nothing); binding again drops the previous binding. A label that is destroyed or unbound never draws
/// again on a later change.
///
/// A label with a roll time (the HUD's counters) rolls up to a higher value over that time instead of
/// jumping, and ends exactly on the value; a lower value (money spent) shows at once, so the player never
/// reads more than they have. Labels without one (prices, levels) always draw at once.
class TextParamUI final : public engine::ComponentOf<TextParamUI, GameParamUI> {
public:
    TextParamUI() = default;
    template <class V>
    void Fields(V& v) {
        GameParamUI::Fields(v);
        v(_text);
        v(_textAutoSize);
        v(_rollSeconds);
    }

    ~TextParamUI() override;

    // Editor values.
    engine::Ref<engine::Text> _text;
    /// May be null; when present the text goes through it so its panel fits.
    engine::Ref<TextAutoSize> _textAutoSize;
    /// Seconds a rise of the value takes to roll up; 0 draws every change at once.
    float _rollSeconds = 0.0f;

    /// Binds `gameParam` and draws it. Null is logged ("Cannot set null game param") and changes nothing.
    void SetParam(std::shared_ptr<GameParam> gameParam);
    /// Draws the bound parameter by its type (rolling up to it when the label rolls); nothing without one.
    void Redraw();
    /// The value the label shows now: the parameter's, or where a roll stands on the way to it.
    double ShownValue() const { return _shownValue; }
    bool Rolling() const { return _roll.IsActive(); }
    /// Through the auto-size when present, else straight to the label.
    void SetText(std::string text);
    /// Stops following the parameter; the label keeps its last text.
    void Destroy();

    const std::shared_ptr<GameParam>& BoundParam() const { return _gameParam; }
    /// Whether a change of the parameter still redraws the label.
    bool Subscribed() const;
    /// The label's text (empty without a label).
    const std::string& Label() const;

    /// The text a parameter of `type` with `value` reads.
    static std::string Format(GameParamType type, double value);

protected:
    void OnDestroy() override;

private:
    /// Starts rolling from the shown value up to `target`; false where no tweener runs (then it jumps).
    bool RollTo(double target);
    void Show(double value);

    std::shared_ptr<GameParam> _gameParam;
    double _shownValue = 0.0;
    bool _shown = false;
    double _rollTarget = 0.0;
    /// The whole amount the running roll last wrote, so a frame that leaves it unchanged writes nothing.
    double _rollWrittenValue = 0.0;
    bool _rollWritten = false;
    engine::Tween _roll;
    engine::Event<>::Subscription _levelChanged;
    engine::Event<>::Subscription _valueUpdated;
};

}  // namespace game
