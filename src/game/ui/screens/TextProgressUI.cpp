/*
 * Shows a progress as current and target amounts, redrawn on a language change as well as through
 * the base binding.
 */
#include "game/ui/screens/TextProgressUI.h"

#include <string>
#include <utility>

#include "engine/ui/Text.h"
#include "game/numbers/PrettyPrint.h"
#include "game/numbers/Progress.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/TextAutoSize.h"

namespace game {

void TextProgressUI::SetProgress(std::shared_ptr<Progress> progress) {
    // Noted before the move below, which leaves the pointer null.
    const bool bound = progress != nullptr;
    ProgressItemUI::SetProgress(std::move(progress));
    // A null progress keeps the previous binding, language included.
    if (!bound) return;
    // The handler captures this object, so Destroy has to drop the subscription.
    _languageChanged = engine::Event<>::Subscription(Localization::LanguageChangedEvent(), [this] { Redraw(); });
}

void TextProgressUI::Destroy() {
    _languageChanged.Reset();
    ProgressItemUI::Destroy();
}

void TextProgressUI::Redraw() {
    std::string text = "0 / 0";
    if (_progress) {
        text = PrettyPrint::ToFormattedString(_progress->CurrentValue(), "0.##") + " / " +
               PrettyPrint::ToFormattedString(_progress->TargetValue(), "0.##");
    }
    // The auto-size component takes precedence; when it is present, the plain label is not written
    // here.
    if (TextAutoSize* autoSize = _textAutoSize.Get()) {
        autoSize->SetText(std::move(text));
        return;
    }
    if (engine::Text* label = _text.Get()) label->SetText(std::move(text));
}

const std::string& TextProgressUI::Label() const {
    // The method returns a reference, so the empty result needs a string that outlives the call.
    static const std::string NONE;
    // Looks in the same order as Redraw writes, but falls back to the plain label if the auto-size
    // has none.
    if (const TextAutoSize* autoSize = _textAutoSize.Get()) {
        if (const engine::Text* label = autoSize->Label()) return label->GetText();
    }
    const engine::Text* label = _text.Get();
    return label != nullptr ? label->GetText() : NONE;
}

}  // namespace game
