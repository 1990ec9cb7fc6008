#include "game/ui/screens/TextParamUI.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/EngineServices.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/PrettyPrint.h"
#include "game/ui/framework/TextAutoSize.h"

namespace game {

TextParamUI::~TextParamUI() = default;

void TextParamUI::SetParam(std::shared_ptr<GameParam> gameParam) {
    if (!gameParam) {
        engine::Log::Error("Cannot set null game param");
        return;
    }
    _paramType = gameParam->Type();
    _gameParam = std::move(gameParam);
    // A new binding shows its value at once: a roll runs only between two values of one parameter.
    _roll.Kill();
    _shown = false;
    // Assigning drops the handlers on a previously bound parameter.
    _levelChanged = engine::Event<>::Subscription(_gameParam->LevelChanged, [this] { Redraw(); });
    _valueUpdated = engine::Event<>::Subscription(_gameParam->UpdatedEvent, [this] { Redraw(); });
    Redraw();
}

void TextParamUI::Redraw() {
    if (!_gameParam) return;
    const double target = _gameParam->Value();
    if (_roll.IsActive() && target == _rollTarget) {
        // A redraw on the way (a new language) keeps rolling and shows where the roll stands.
        SetText(Format(_paramType, std::trunc(_shownValue)));
        _rollWritten = false;  // written anew (in the new language): the roll's next frame writes again
        return;
    }
    if (_rollSeconds > 0.0f && _shown && target > _shownValue && RollTo(target)) return;
    _roll.Kill();
    Show(target);
}

bool TextParamUI::RollTo(double target) {
    if (!EngineServices::Available()) return false;
    _roll.Kill();
    const double from = _shownValue;
    _rollTarget = target;
    _rollWritten = false;
    const engine::Ref<TextParamUI> self(this);
    _roll = EngineServices::Tweens().FromTo<float>(
        [self, from, target](float t) {
            TextParamUI* label = self.Get();
            if (label == nullptr) return;
            // The way up shows whole amounts; the last step lands on the value itself, not on a sum near it.
            if (t >= 1.0f) {
                label->Show(target);
            } else {
                label->_shownValue = from + (target - from) * static_cast<double>(t);
                // The text changes only with the whole amount: frames that leave it where it was write nothing.
                const double whole = std::trunc(label->_shownValue);
                if (label->_rollWritten && whole == label->_rollWrittenValue) return;
                label->_rollWritten = true;
                label->_rollWrittenValue = whole;
                label->SetText(Format(label->_paramType, whole));
            }
        },
        0.0f, 1.0f, _rollSeconds);
    _roll.SetLink([self] { return self.Get() != nullptr; });
    return true;
}

void TextParamUI::Show(double value) {
    _shownValue = value;
    _shown = true;
    SetText(Format(_paramType, value));
}

// Soft puts its icon before the number, Hard and the prices after it. A new price type has to be
// added to the cases; otherwise it gets the default, with no icon and no fraction, so 2.9 reads
// "2".
std::string TextParamUI::Format(GameParamType type, double value) {
    switch (type) {
        case GameParamType::Soft:
            return "<sprite name=Soft> " + PrettyPrint::ToFormattedString(value, "0.##");
        case GameParamType::Hard:
            return PrettyPrint::ToFormattedString(value, "0.##") + " <sprite name=Hard>";
        case GameParamType::PowerPrice:
        case GameParamType::PassivePowerPrice:
        case GameParamType::CriticalChancePrice:
        case GameParamType::BigVictimCoefficientPrice:
        case GameParamType::SpawnVictimDelayPrice:
        case GameParamType::MaxOfflineTimePrice:
        case GameParamType::SoldierLevelPrice:
            return PrettyPrint::ToFormattedString(value, "0.##") + " <sprite name=Soft>";
        default:
            // The whole value, however large: an int of it would wrap past 2^31. Adding 0 turns -0 into 0.
            return PrettyPrint::FormatNumber(std::trunc(value) + 0.0, "0");
    }
}

void TextParamUI::SetText(std::string text) {
    if (TextAutoSize* autoSize = _textAutoSize.Get()) {
        // The text is moved away here, so the method has to return before the plain label.
        autoSize->SetText(std::move(text));
        return;
    }
    if (engine::Text* label = _text.Get()) label->SetText(std::move(text));
}

void TextParamUI::Destroy() {
    _roll.Kill();
    _levelChanged.Reset();
    _valueUpdated.Reset();
}

bool TextParamUI::Subscribed() const {
    return _levelChanged.Active() || _valueUpdated.Active();
}

const std::string& TextParamUI::Label() const {
    // Static, so the returned reference stays valid when there is no label to refer to.
    static const std::string NONE;
    // An auto-size that has no label falls through to `_text`.
    if (const TextAutoSize* autoSize = _textAutoSize.Get()) {
        if (const engine::Text* label = autoSize->Label()) return label->GetText();
    }
    const engine::Text* label = _text.Get();
    return label != nullptr ? label->GetText() : NONE;
}

void TextParamUI::OnDestroy() {
    // Logically dead at once, freed at the end of the frame: a change in between must not reach it.
    Destroy();
}

}  // namespace game
