#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/TextAutoSize.h"
#include "game/ui/screens/ProgressItemUI.h"

namespace game {

/// A "current / target" label of the bound progress, both in the short number form; it also redraws on a
/// language change, since the thousands suffixes are localised.
///
/// A component its screen's template places (see `content::BuildTextProgressUI`); bound as every progress
/// widget is (`ProgressItemUI`).
class TextProgressUI final : public engine::ComponentOf<TextProgressUI, ProgressItemUI> {
public:
    TextProgressUI() = default;
    template <class V>
    void Fields(V& v) {
        ProgressItemUI::Fields(v);
        v(_text);
        v(_textAutoSize);
    }

    // Editor values.
    engine::Ref<engine::Text> _text;
    /// May be null; when present the text goes through it so its panel fits.
    engine::Ref<TextAutoSize> _textAutoSize;

    /// The base binding, then the language change.
    void SetProgress(std::shared_ptr<Progress> progress) override;
    /// Stops following the language, then the progress.
    void Destroy() override;
    /// "current / target"; "0 / 0" without a progress.
    void Redraw() override;

    /// The label's text (empty without a label).
    const std::string& Label() const;

private:
    engine::Event<>::Subscription _languageChanged;
};

}  // namespace game
