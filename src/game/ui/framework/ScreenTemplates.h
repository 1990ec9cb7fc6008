#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "game/ui/framework/BaseUI.h"

namespace engine {
class UiBuilder;
}

namespace game {

/// The catalogue of screen templates: one builder per screen type, registered by the content's catalogue,
/// and the template each builds once, on first use, under the scene's inactive `Templates` root.
///
/// A template's root is made by the catalogue: an interface object named after the screen's type, stretched
/// over the screen and carrying the screen component, which the builder then fills (children, images,
/// labels, editor values). Copies of a template (`GameUI::Get`) keep its name, so the runner's `click`
/// paths and the dump name screens by type. Registrations belong to the current game context.
class ScreenTemplates {
public:
    using Builder = std::function<void(engine::GameObject& root, engine::UiBuilder& ui)>;

    struct Entry {
        std::string typeName;
        engine::GameObject* root;
    };

    /// Registers the builder of screen type T; a second registration of T is refused with an error.
    template <class T>
    static void Register(std::function<void(T& screen, engine::UiBuilder& ui)> build) {
        static_assert(std::is_base_of_v<BaseUI, T>, "screen templates build screens");
        RegisterImpl(typeid(T), [build = std::move(build)](engine::GameObject& root, engine::UiBuilder& ui) {
            T& screen = root.AddComponent<T>();
            if (build) build(screen, ui);
        });
    }

    /// The template of exactly this type, built on first use; null when none is registered.
    static engine::GameObject* Find(const std::type_info& type);
    template <class T>
    static engine::GameObject* Find() {
        return Find(typeid(T));
    }
    static bool Has(const std::type_info& type);

    /// Builds every registered template and lists them in registration order.
    static std::vector<Entry> BuildAll();
    static std::size_t Count();

private:
    static void RegisterImpl(const std::type_info& type, Builder build);
};

}  // namespace game
