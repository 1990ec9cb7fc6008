#pragma once

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/resources/Resources.h"
#include "engine/storage/JsonSerializer.h"
#include "game/core/Context.h"
#include "game/core/EngineServices.h"

namespace game {

/// The single, lazily loaded instance of a data asset (the balance, the texts), found in the resources by
/// the type's simple name ("GameBalance", "LocalizationsContainer"). While the asset is missing `Instance`
/// stays null and every read tries again. Loaded assets are shared read-only.
template <class T>
class SingletonAsset {
public:
    /// The loaded instance; loads it first when none is held.
    static std::shared_ptr<const T> Instance() {
        Slot& slot = Context::Current().Get<Slot>();
        if (!slot.instance) Init();
        return slot.instance;
    }

    /// Loads the asset again, replacing any instance held before (null when it is missing).
    static void Init() {
        Slot& slot = Context::Current().Get<Slot>();
        slot.instance = EngineServices::Assets().template Load<T>(engine::ShortTypeName<T>());
    }

    /// Replaces the instance (tests, and a balance given on the command line).
    static void Set(std::shared_ptr<const T> instance) {
        Context::Current().Get<Slot>().instance = std::move(instance);
    }

private:
    struct Slot {
        std::shared_ptr<const T> instance;
    };
};

/// Registers a provider that serves T from "NAME.json" under the assets folder (or from `fileOverride` when
/// given), read with the save's JSON rules. A file that is missing yields null; one that does not parse is
/// logged as an error with the file's name and yields null.
template <class T>
void RegisterJsonAsset(engine::Resources& resources, std::string fileOverride = {}) {
    resources.RegisterProvider<T>([&resources, fileOverride](std::string_view path) -> std::shared_ptr<T> {
        if (path != engine::ShortTypeName<T>()) return nullptr;
        std::string file = fileOverride.empty() ? std::string(path) + ".json" : fileOverride;
        std::optional<std::string> text =
            fileOverride.empty() ? resources.ReadText(file) : engine::Resources::ReadFile(fileOverride);
        if (!text) return nullptr;
        auto asset = std::make_shared<T>();
        std::string error;
        if (!engine::FromJson(*text, *asset, &error)) {
            engine::Log::Error(file + ": " + error);
            return nullptr;
        }
        return asset;
    });
}

}  // namespace game
