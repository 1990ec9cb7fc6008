/*
 * Keeps one builder per screen type and turns it into a template object the first time that type
 * is looked up. Registration only stores the builder; `Find` and `BuildAll` both go through
 * `Build`, which returns the existing object or creates one under the shared inactive root.
 * Entries, built objects and the root live in the current context, so a lookup sees only what was
 * registered in that same context.
 */
#include "game/ui/framework/ScreenTemplates.h"

#include <deque>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Context.h"
#include "game/core/EngineServices.h"

namespace game {

namespace screen_templates_detail {

constexpr const char* TEMPLATES_ROOT = "Templates";

// `built` stays empty until the first build; whenever it yields null, `Build` makes the template
// anew.
struct Registered {
    std::type_index type;
    std::string typeName;
    ScreenTemplates::Builder build;
    engine::Ref<engine::GameObject> built;
};

struct TemplatesState {
    // A deque keeps entries in place should a builder register another screen while it runs.
    std::deque<Registered> entries;
    engine::Ref<engine::GameObject> root;
};

TemplatesState& Templates() {
    return Context::Current().Get<TemplatesState>();
}

Registered* FindEntry(TemplatesState& state, std::type_index type) {
    for (Registered& entry : state.entries) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

// Tries the remembered root, then one of that name already in the scene, and creates one only when
// both fail, so that a context does not add a second root beside an existing one.
engine::GameObject& TemplatesRoot(TemplatesState& state, engine::Scene& scene) {
    if (engine::GameObject* root = state.root.Get()) return *root;
    engine::GameObject* root = scene.FindRoot(TEMPLATES_ROOT);
    if (root == nullptr) {
        root = &scene.CreateGameObject(TEMPLATES_ROOT, nullptr, true);
        // Switched off before it gets children, so templates are built under an inactive parent.
        root->SetActive(false);
    }
    state.root = root;
    return *root;
}

// `built` is set only after the builder returns, so a builder may look up other templates but must
// not look up its own type.
engine::GameObject* Build(TemplatesState& state, Registered& entry) {
    if (engine::GameObject* built = entry.built.Get()) return built;
    engine::Scene& scene = EngineServices::GetScene();
    engine::GameObject& parent = TemplatesRoot(state, scene);
    engine::GameObject& root = scene.CreateGameObject(entry.typeName, &parent.Transform(), true);
    // Stretched before the builder runs, so children are laid out in a root that already fills its
    // parent.
    engine::UiBuilder::Stretch(root);
    engine::UiBuilder ui(scene, EngineServices::Ui().DefaultFont());
    entry.build(root, ui);
    entry.built = &root;
    return &root;
}

}  // namespace screen_templates_detail

void ScreenTemplates::RegisterImpl(const std::type_info& type, Builder build) {
    namespace d = screen_templates_detail;
    d::TemplatesState& state = d::Templates();
    const std::string name = engine::ShortTypeName(type);
    if (d::FindEntry(state, std::type_index(type)) != nullptr) {
        engine::Log::Error("Screen template " + name + " is registered twice; the first one is kept");
        return;
    }
    // The empty reference marks the template as not built yet, which puts off the cost until the
    // first lookup.
    state.entries.push_back(d::Registered{std::type_index(type), name, std::move(build), {}});
}

engine::GameObject* ScreenTemplates::Find(const std::type_info& type) {
    namespace d = screen_templates_detail;
    d::TemplatesState& state = d::Templates();
    d::Registered* entry = d::FindEntry(state, std::type_index(type));
    return entry != nullptr ? d::Build(state, *entry) : nullptr;
}

// Unlike `Find`, this never triggers a build.
bool ScreenTemplates::Has(const std::type_info& type) {
    namespace d = screen_templates_detail;
    return d::FindEntry(d::Templates(), std::type_index(type)) != nullptr;
}

std::vector<ScreenTemplates::Entry> ScreenTemplates::BuildAll() {
    namespace d = screen_templates_detail;
    d::TemplatesState& state = d::Templates();
    std::vector<Entry> out;
    // By index: a builder may look up another template, which never adds entries but may build them.
    for (std::size_t i = 0; i < state.entries.size(); ++i) {
        engine::GameObject* root = d::Build(state, state.entries[i]);
        out.push_back(Entry{state.entries[i].typeName, root});
    }
    return out;
}

// Counts registrations, whether or not their templates have been built.
std::size_t ScreenTemplates::Count() {
    return screen_templates_detail::Templates().entries.size();
}

}  // namespace game
