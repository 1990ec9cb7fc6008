#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/GameTestKit.h"
#include "game/street/IPoolable.h"
#include "game/street/ModelWithView.h"
#include "game/street/Pool.h"
#include "game/street/Prefabs.h"
#include "game/street/ViewWithModel.h"

namespace street_test {

class WalkerModel;

/// A view with a kind to select by, counting the hooks its model drives.
class WalkerView : public engine::ComponentOf<WalkerView, game::ViewWithModel<WalkerModel>>, public game::IPoolable {
public:
    template <class V>
    void Fields(V& v) {
        game::ViewWithModel<WalkerModel>::Fields(v);
        v(kind);
    }

    int kind = 0;
    int inits = 0;
    int clears = 0;
    int starts = 0;
    int pushedBack = 0;
    void Init() override { ++inits; }
    void Clear() override {
        ++clears;
        ViewWithModel::Clear();
    }
    void StartMe() override { ++starts; }
    void OnPushedBackToPool() override { ++pushedBack; }
};

/// A subtype registered as a template of its own: lookups by the base type must not return it.
class RunnerView : public engine::ComponentOf<RunnerView, WalkerView> {
public:
    template <class V>
    void Fields(V& v) {
        WalkerView::Fields(v);
    }
};

/// Another kind of view, bound to no model.
class CrateView : public engine::ComponentOf<CrateView, game::BaseView> {};

class WalkerModel : public game::ModelWithView<WalkerView> {};

/// The game's test kit (an engine, a fresh game context, the log captured) with the test views' templates.
struct StreetFixture : game_test::GameTestKit {
    /// Registers walker templates of these kinds, in this order, and a crate template.
    void RegisterTemplates(const std::vector<int>& walkerKinds) {
        for (int kind : walkerKinds)
            game::Prefabs::Register<WalkerView>([kind](WalkerView& view, engine::GameObject&) { view.kind = kind; });
        game::Prefabs::Register<CrateView>(nullptr);
    }

    engine::Transform& MakeRoot(const std::string& name, engine::Vector3 position) {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.Transform().SetLocalPosition(position);
        return object.Transform();
    }
};

}  // namespace street_test
