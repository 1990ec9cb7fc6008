// Any text given as the texts asset (LocalizationsContainer.json): the reader never crashes and either
// refuses it with a message, or gives texts that write back as a text which reads the same, and that the
// game can switch its language to, look up, fill with values and lay out as interface labels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "SilentLog.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonSerializer.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "game/core/Context.h"
#include "game/texts/Localization.h"
#include "game/texts/LocalizationsContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz_kit::SilentLog silent;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto texts = std::make_shared<game::LocalizationsContainer>();
    std::string error;
    if (!engine::FromJson(text, *texts, &error)) {
        if (error.empty()) std::abort();
        return 0;
    }

    const std::string written = engine::ToJson(*texts);
    game::LocalizationsContainer again;
    if (!engine::FromJson(written, again, &error) || engine::ToJson(again) != written) std::abort();

    game::Context context;
    game::ContextScope contextScope(context);
    game::LocalizationsContainer::SetProvider([texts] { return texts; });
    const std::shared_ptr<const engine::Font> font = engine::Font::Fixed();
    for (const game::Language language : {game::Language::Ru, game::Language::En}) {
        game::Localization::ApplyLanguage(language);
        for (const auto& [token, shown] : game::Localization::Dictionary()) {
            const std::string localized = game::Localization::Localized(token);
            if (!shown.empty() && localized != shown) std::abort();
            const std::string filled = game::Localization::Localized(token, 12, "##", 3.5);
            game::Localization::FillIndexed(filled, "{0}");
            const engine::TextLayout layout = engine::TextLayout::Build(filled, *font, 40.0f, 300.0f);
            if ((layout.CharacterCount() > 0) != (layout.LineCount() > 0)) std::abort();
        }
        for (const game::LocalizationData& entry : texts->Localization)
            game::LocalizationsContainer::Get(entry.Token, language);
    }
    return 0;
}
