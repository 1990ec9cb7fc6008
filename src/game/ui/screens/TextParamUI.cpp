/*
 * Keeps a label in step with one game parameter. Binding stores the parameter and subscribes to
 * its level and value events; both handlers lead to the same redraw, which formats the current
 * value by type and hands the text to the auto-size or the plain label. Unbinding drops the two
 * subscriptions but keeps the parameter, so an explicit redraw still draws it.
 */
#include "game/ui/screens/TextParamUI.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/PrettyPrint.h"
#include "game/ui/framework/TextAutoSize.h"

namespace game {

// The parameter and subscriptions are left out on purpose of the binding: the source's handlers
// capture the source's `this`, so a copy follows nothing until its own `SetParam`.
TextParamUI::TextParamUI(const TextParamUI& other)
    : ComponentOf<TextParamUI, GameParamUI>(other), _text(other._text), _textAutoSize(other._textAutoSize) {}

TextParamUI::~TextParamUI() = default;

void TextParamUI::VisitRefs(engine::RefVisitor& visitor) {
    GameParamUI::VisitRefs(visitor);
    visitor(_text);
    visitor(_textAutoSize);
}

void TextParamUI::SetParam(std::shared_ptr<GameParam> gameParam) {
    if (!gameParam) {
        engine::Log::Error("Cannot set null game param");
        return;
    }
    // Read before the move below, which leaves `gameParam` empty.
    _paramType = gameParam->Type();
    _gameParam = std::move(gameParam);
    // Assigning drops the handlers on a previously bound parameter.
    _levelChanged = engine::Event<>::Subscription(_gameParam->LevelChanged, [this] { Redraw(); });
    // The handler holds a raw `this`, so the subscription must be dropped before the label's
    // memory goes.
    _valueUpdated = engine::Event<>::Subscription(_gameParam->UpdatedEvent, [this] { Redraw(); });
    Redraw();
}

void TextParamUI::Redraw() {
    if (!_gameParam) return;
    SetText(Format(_paramType, _gameParam->Value()));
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
