#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/Context.h"
#include "game/texts/Language.h"
#include "game/texts/Localization.h"
#include "game/texts/LocalizationsContainer.h"

namespace game_test {

/// A fresh game context, current for the fixture's lifetime, with the log captured.
struct TestContext {
    game::Context context;
    game::ContextScope scope{context};
    engine::CapturingLogSink log;
    engine::ScopedLogSink logScope{log};

    /// Installs a localization asset with these (token, Ru, En) rows and applies `language`.
    void UseTexts(const std::vector<std::vector<std::string>>& rows, game::Language language = game::Language::En) {
        auto container = std::make_shared<game::LocalizationsContainer>();
        for (const auto& row : rows) {
            game::LocalizationData entry;
            entry.Token = row.at(0);
            entry.Translations.assign(row.begin() + 1, row.end());
            container->Localization.push_back(std::move(entry));
        }
        game::LocalizationsContainer::SetProvider(
            [container]() -> std::shared_ptr<const game::LocalizationsContainer> { return container; });
        game::Localization::ApplyLanguage(language);
    }
};

/// Records the names a record's `Visit` declares, in order.
struct FieldNameRecorder {
    std::vector<std::string> names;
    template <class T>
    void operator()(std::string_view name, T&) {
        names.emplace_back(name);
    }
};

}  // namespace game_test
