#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "game/numbers/GameParamType.h"
#include "game/street/BaseView.h"
#include "game/street/CarComponent.h"

namespace game {

class GameParam;

/// One visible, upgradable part of a car body (bumper, spikes, gun, tube, engine, plane): its mesh steps
/// up as the stat it shows is bought up.
///
/// Part of a car view's template. The car starts it (`StartMe`) each time its views are spawned: it binds
/// the stat and price parameters of the current street and shows the step that the price level has
/// reached. The car calls `UpdateComponent` when a purchase crosses a step boundary, and
/// `ResetComponents` when the car is taken apart. `_currentLevel` is the NEXT step to show.
class CarComponentView : public engine::ComponentOf<CarComponentView, BaseView> {
public:
    CarComponentView() = default;
    template <class V>
    void Fields(V& v) {
        BaseView::Fields(v);
        v(_carComponent);
        v(_maxUpgrade);
        v(_startLevel);
        v(_meshFilter);
        v(_components);
    }

    /// Raised after each step is shown.
    engine::Event<> Upgrade;

    /// Binds the parameters of the current street through the game model, then `Bind`.
    void StartMe() override;
    /// Binds the given parameters, computes the step from the price level and the car level's cap, and
    /// shows it. A null parameter reads as level 1.
    void Bind(std::shared_ptr<GameParam> carLevel, std::shared_ptr<GameParam> stat, std::shared_ptr<GameParam> price);
    /// Shows `_currentLevel` and moves on to the next step; nothing once past `_maxUpgrade`.
    void UpdateComponent();
    /// Hides the part's objects and shows the start step again (no mesh without one).
    void ResetComponents();

    game::CarComponent CarComponent() const { return _carComponent; }
    GameParamType CarParamType() const;
    int CurrentLevel() const { return _currentLevel; }
    int MaxUpgrade() const { return _maxUpgrade; }
    int StartLevel() const { return _startLevel; }

    /// The step the price level has reached: (price level − 1) ÷ (cap ÷ steps), the start step at 0.
    /// Per-step is at least 1, so a cap below the number of steps cannot divide by zero.
    static int StepFor(int priceLevel, int cap, int maxUpgrade, int startLevel);
    /// The balance cap of a car level; a level past the table uses its last entry (logged).
    static int CapForCarLevel(int carLevel);
    /// The catalogue key of a step's mesh: the member's name followed by the step ("BuggyBump3").
    static std::string MeshKey(game::CarComponent component, int step);

    // Editor values.
    game::CarComponent _carComponent = game::CarComponent::None;
    /// Number of visual steps.
    int _maxUpgrade = 1;
    /// The step shown before any upgrade.
    int _startLevel = 1;
    engine::Ref<engine::MeshFilter> _meshFilter;
    /// Objects that belong to the part.
    std::vector<engine::Ref<engine::GameObject>> _components;

private:
    void ShowMesh(int step);

    int _currentLevel = 0;
    std::shared_ptr<GameParam> _carParam;
    std::shared_ptr<GameParam> _carParamPrice;
    std::shared_ptr<GameParam> _carLevel;
};

}  // namespace game
