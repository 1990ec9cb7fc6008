/*
 * Turns the level of a price parameter into the mesh step of one car part. StartMe looks up the
 * parameters for the part's kind, and Bind computes a step from them and leaves showing it to
 * UpdateComponent. Later UpdateComponent calls advance through the shared counter _currentLevel,
 * so Bind has to run before them.
 */
#include "game/street/CarComponentView.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "game/core/EnumTools.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameModel.h"
#include "game/street/GameResources.h"

namespace game {

// Both failure paths still go through Bind: the null price reads as level 1, which is step 0 and
// so resolves to the start step.
void CarComponentView::StartMe() {
    GameModel* gameModel = GameModel::Instance();
    if (gameModel == nullptr) {
        engine::Log::Error("Car part " + EnumTools::Name(_carComponent) + " started without a game model");
        Bind(nullptr, nullptr, nullptr);
        return;
    }
    const CarComponentParams params = ParamsOf(_carComponent);
    if (params.Stat == GameParamType::None) {
        engine::Log::Error("Car part without a kind on " + GameObject().Name());
        Bind(gameModel->RegionParam(GameParamType::CarLevel), nullptr, nullptr);
        return;
    }
    Bind(gameModel->RegionParam(GameParamType::CarLevel), gameModel->RegionParam(params.Stat),
         gameModel->RegionParam(params.Price));
}

void CarComponentView::Bind(std::shared_ptr<GameParam> carLevel, std::shared_ptr<GameParam> stat,
                            std::shared_ptr<GameParam> price) {
    _carLevel = std::move(carLevel);
    _carParam = std::move(stat);
    _carParamPrice = std::move(price);
    // A reset hid the part's objects when the car was taken apart; a started part shows them again.
    for (const engine::Ref<engine::GameObject>& object : _components) {
        if (engine::GameObject* part = object.Get()) part->SetActive(true);
    }
    const int level = _carLevel ? static_cast<int>(_carLevel->Level()) : 1;
    const int priceLevel = _carParamPrice ? static_cast<int>(_carParamPrice->Level()) : 1;
    // The counter is set to the step to show, and UpdateComponent moves it on: step 2 is shown and
    // 3 is left. Upgrade is therefore raised on binding too, not just on a purchase.
    _currentLevel = StepFor(priceLevel, CapForCarLevel(level), _maxUpgrade, _startLevel);
    UpdateComponent();
}

void CarComponentView::UpdateComponent() {
    // With _maxUpgrade 3, showing step 3 leaves the counter at 4, so later calls return here
    // without a mesh change or an event.
    if (_currentLevel > _maxUpgrade) return;
    ShowMesh(_currentLevel);
    ++_currentLevel;
    Upgrade.Invoke();
}

void CarComponentView::ResetComponents() {
    for (const engine::Ref<engine::GameObject>& object : _components) {
        if (engine::GameObject* part = object.Get()) part->SetActive(false);
    }
    // Goes straight to ShowMesh, so a reset raises no Upgrade event.
    if (_startLevel > 0) {
        ShowMesh(_startLevel);
    } else if (engine::MeshFilter* filter = _meshFilter.Get()) {
        filter->SetMesh(nullptr);
    }
    _currentLevel = 0;
}

GameParamType CarComponentView::CarParamType() const {
    return _carParam ? _carParam->Type() : ParamsOf(_carComponent).Stat;
}

int CarComponentView::StepFor(int priceLevel, int cap, int maxUpgrade, int startLevel) {
    const int steps = std::max(1, maxUpgrade);
    // A cap below the number of steps still moves one step per purchase instead of dividing by zero.
    const int perStep = std::max(1, cap / steps);
    // With priceLevel 26, cap 50 and 5 steps, perStep is 10 and 25 / 10 gives step 2; price levels
    // 1 to 10 give 0.
    const int step = std::max(0, priceLevel - 1) / perStep;
    if (step == 0) return startLevel;
    // A cap that does not divide evenly can reach past the last step; the part then shows its top step.
    return std::min(step, steps);
}

int CarComponentView::CapForCarLevel(int carLevel) {
    std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    if (!balance || balance->CapsForCarLevel.empty()) {
        engine::Log::Error("CapsForCarLevel is empty: car parts show their start step");
        return 0;
    }
    // The local balance pointer keeps the table alive while this reference is in use.
    const std::vector<std::int32_t>& caps = balance->CapsForCarLevel;
    // The table is indexed by the car level itself (entry 0 is unused).
    if (carLevel < 0 || static_cast<std::size_t>(carLevel) >= caps.size()) {
        // The table is not empty here, so size() - 1 cannot wrap; a negative level takes entry 0.
        const std::size_t used = carLevel < 0 ? 0 : caps.size() - 1;
        engine::Log::Error("CapsForCarLevel has no entry for car level " + std::to_string(carLevel) +
                           "; using the entry of level " + std::to_string(used));
        return static_cast<int>(caps[used]);
    }
    return static_cast<int>(caps[static_cast<std::size_t>(carLevel)]);
}

std::string CarComponentView::MeshKey(game::CarComponent component, int step) {
    return EnumTools::Name(component) + std::to_string(step);
}

void CarComponentView::ShowMesh(int step) {
    if (engine::MeshFilter* filter = _meshFilter.Get())
        filter->SetMesh(GameResources::GetMesh(MeshKey(_carComponent, step)));
}

}  // namespace game
