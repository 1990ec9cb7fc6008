#include "game/app/LoaderModel.h"

#include "engine/physics/PhysicsWorld.h"
#include "game/app/MainGame.h"
#include "game/core/EngineServices.h"
#include "game/core/Models.h"
#include "game/meta/AdModel.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/MathModel.h"
#include "game/numbers/PrettyPrint.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/state/GameSettings.h"
#include "game/state/GameSounds.h"
#include "game/state/model/StateSeams.h"
#include "game/street/BossContainer.h"
#include "game/street/CarContainer.h"
#include "game/street/ComboModel.h"
#include "game/street/GameEffectModel.h"
#include "game/street/HordeContainer.h"
#include "game/street/InputModel.h"
#include "game/street/MapModel.h"
#include "game/street/MapView.h"
#include "game/street/PhysicsLayers.h"
#include "game/street/Pool.h"
#include "game/street/Prefabs.h"
#include "game/street/SceneInteractionModel.h"
#include "game/street/StreetStage.h"
#include "game/street/SwipeTrailContainer.h"
#include "game/street/ZombieContainer.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/GameModelScreens.h"
#include "game/ui/screens/LoadingWindow.h"

namespace game {

LoaderModel::LoaderModel() {
    StreetStage& street = StreetStage::Current();
    street.SetRoots([] { return MainGame::CarContainer(); }, [] { return MainGame::BossContainer(); });
    StateSeams::SetStreet(&street);
    StateSeams::SetScreens(&GameModelScreens::Current());
    _stateWeights = {
        {LoaderState::Started, 0.05f},
        {LoaderState::InitializingComponents, 0.15f},
        {LoaderState::InitializingGameServices, 0.1f},
        {LoaderState::LoadingSave, 0.2f},
        {LoaderState::Calculating, 0.25f},
        {LoaderState::Finishing, 0.25f},
    };
}

BaseModel* LoaderModel::Start() {
    // Models::Start calls this a second time during Finishing; only the first call from None loads.
    if (_state != LoaderState::None) return this;
    StartLoading();
    return BaseModel::Start();
}

void LoaderModel::StartLoading() {
    _progress = _stateWeights[LoaderState::Started];
    // The content registered its templates before the first frame; they are built here, once.
    Prefabs::Init();
    GameSettings::Load();
    _loadingWindow = GameUI::GetBeforeInit<LoadingWindow>();
    _state = LoaderState::Started;
}

void LoaderModel::Queue(std::string name, Action action) {
    _actionNames.push_back(std::move(name));
    _loadingActions.push_back(std::move(action));
}

void LoaderModel::FillQueue(LoaderState state) {
    _loadingActions.clear();
    _actionNames.clear();
    switch (state) {
        case LoaderState::InitializingComponents:
            Queue("LoadBalance", [this] { LoadBalance(); });
            Queue("CreateModels", [this] { CreateModels(); });
            Queue("InitPool", [this] { InitPool(); });
            Queue("PrettyPrint.Init", [this] { InitPrettyPrint(); });
            Queue("InitLocalization", [this] { InitLocalization(); });
            Queue("GameSounds.Init", [this] { InitSounds(); });
            break;
        case LoaderState::LoadingSave:
            Queue("LoadSave", [this] { LoadSave(); });
            break;
        case LoaderState::Calculating:
            Queue("CalculateOffline", [this] { CalculateOffline(); });
            break;
        case LoaderState::Finishing:
            Queue("GameUI.Init", [this] { InitInterface(); });
            Queue("GameSave.Save", [this] { SaveGame(); });
            Queue("Models.Start", [this] { StartModels(); });
            break;
        default:
            break;
    }
}

void LoaderModel::OnLoadingStateCompleted() {
    _state = static_cast<LoaderState>(static_cast<int>(_state) + 1);
    StateChangedEvent.Invoke(_state);
    FillQueue(_state);

    if (_state == LoaderState::InitializingGameServices) {
        // Nothing to do here yet: move straight on within the same frame. The next state sets the weight,
        // so this state's own weight is never added.
        OnLoadingStateCompleted();
        return;
    }
    if (_state == LoaderState::Finished) OnLoaded();

    auto weight = _stateWeights.find(_state);
    if (weight == _stateWeights.end()) {
        _loadingActionWeight = 0.0f;
    } else if (_loadingActions.empty()) {
        _loadingActionWeight = weight->second;
    } else {
        _loadingActionWeight = weight->second / static_cast<float>(_loadingActions.size());
    }
}

void LoaderModel::OnLoaded() {
    if (LoadingWindow* window = _loadingWindow.Get()) window->Close();
    if (_loadedOnce) return;
    _loadedOnce = true;
    LoadedEvent.Invoke();
}

void LoaderModel::Update(float deltaTime) {
    switch (_state) {
        case LoaderState::None:
        case LoaderState::InitializingGameServices:
        case LoaderState::Finished:
            return;
        case LoaderState::EmulateLoading:
            if (LoadingWindow* window = _loadingWindow.Get()) window->UpdateMe(deltaTime);
            return;
        case LoaderState::CalculatingBackground:
            UpdateBackgroundCalculation(deltaTime);
            return;
        default:
            break;
    }
    if (_loadingActions.empty()) {
        OnLoadingStateCompleted();
        return;
    }
    // Taken off the queue before it runs, so an action that refills the queue cannot lose a step.
    Action action = std::move(_loadingActions.front());
    _loadingActions.pop_front();
    _actionNames.pop_front();
    action();
    _progress += _loadingActionWeight;
    if (LoadingWindow* window = _loadingWindow.Get()) window->SetFill(_progress);
}

void LoaderModel::EmulateLoading() {
    _state = LoaderState::EmulateLoading;
    if (!_loadingWindow) _loadingWindow = GameUI::GetBeforeInit<LoadingWindow>();
    LoadingWindow* window = _loadingWindow.Get();
    if (window == nullptr) {
        _state = LoaderState::Finished;
        return;
    }
    window->EmulateLoading(1.0f);
    window->OnCompleteEmulate.Unsubscribe(_emulateToken);
    _emulateToken = window->OnCompleteEmulate.Subscribe([this] { OnCompleteEmulate(); });
}

void LoaderModel::OnCompleteEmulate() {
    _state = LoaderState::Finished;
    if (LoadingWindow* window = _loadingWindow.Get()) window->OnCompleteEmulate.Unsubscribe(_emulateToken);
    _emulateToken = 0;
}

void LoaderModel::CalculateBackground(double) {
    // While the loader brings the game up or shows the loading screen between streets, the game stands still
    // already, and the time away has been counted by the caller. Taking the state over here would drop the rest of
    // that phase: the loading window would never close and the game would never go on.
    if (HoldsTheGame()) return;
    _loadingActions.clear();
    _actionNames.clear();
    // The street's fast-forward joins with the game model; until then the phase only holds the game still.
    Queue("GameModel.CalculateOffline", [] {});
    _state = LoaderState::CalculatingBackground;
    _progress = 0.0f;
}

bool LoaderModel::HoldsTheGame() const {
    switch (_state) {
        case LoaderState::Started:
        case LoaderState::InitializingComponents:
        case LoaderState::InitializingGameServices:
        case LoaderState::LoadingSave:
        case LoaderState::Calculating:
        case LoaderState::Finishing:
        case LoaderState::EmulateLoading:
            return true;
        case LoaderState::None:
        case LoaderState::Finished:
        case LoaderState::CalculatingBackground:
            return false;
    }
    return false;
}

void LoaderModel::UpdateBackgroundCalculation(float deltaTime) {
    if (_progress >= 0.3f && !_loadingActions.empty()) {
        _progress += 0.05f;
        Action action = std::move(_loadingActions.front());
        _loadingActions.pop_front();
        _actionNames.pop_front();
        action();
        return;
    }
    _progress += 2.0f * deltaTime;
    if (_progress > 1.0f) _state = LoaderState::Finished;
}

// Each step below belongs to a system; a system that is not in the game yet leaves its step empty.

void LoaderModel::LoadBalance() {
    GameBalance::LoadForSession();
}

void LoaderModel::CreateModels() {
    // The fixed creation order, which is also the order of Start and Update. Models of systems that are
    // not in the game yet join at their place.
    Models::Add<MathModel>();
    Models::Add<GameModel>();
    // Right after the game model, whose update runs the popup layer: the combo's reset clock steps with the
    // counter's clock, ahead of the frame's taps.
    Models::Add<ComboModel>();
    Models::Add<BossContainer>();
    Models::Add<MapModel>();
    Models::Add<SceneInteractionModel>();
    Models::Add<InputModel>();
    Models::Add<AdModel>();
    Models::Add<GameEffectModel>();
    Models::Add<SwipeTrailContainer>();
    Models::Add<CarContainer>();
    Models::Add<ZombieContainer>();
    Models::Add<HordeContainer>();
    SetPhysicsLayers();
}

void LoaderModel::SetPhysicsLayers() {
    // Selection colliders answer rays only, and rag-doll debris falls through everything: neither touches
    // any body or trigger. Every other pair of layers meets.
    engine::PhysicsWorld& physics = EngineServices::Physics();
    physics.IgnoreLayer(PhysicsLayers::SELECTION);
    physics.IgnoreLayer(PhysicsLayers::DEBRIS);
}

void LoaderModel::InitPool() {
    // At the scene's top level: the pool root is not one of the street roots that get rebuilt.
    Pool::Init(nullptr);
}

void LoaderModel::InitPrettyPrint() {
    PrettyPrint::Init();
}

void LoaderModel::InitLocalization() {
    GameSettings::Instance().LanguageChangedEvent.Subscribe(
        [] { Localization::ApplyLanguage(GameSettings::Instance().GetLanguage()); });
    Localization::LanguageChangedEvent().Subscribe([] { GameUI::UpdateLocalization(); });
    Localization::ApplyLanguage(GameSettings::Instance().GetLanguage());
}

void LoaderModel::InitSounds() {
    if (GameSounds* sounds = GameSounds::Instance()) sounds->Init();
}

void LoaderModel::LoadSave() {
    GameSave::LoadSave();
}

void LoaderModel::InitInterface() {
    GameUI::Init();
}

void LoaderModel::SaveGame() {
    GameSave::Save();
}

void LoaderModel::StartModels() {
    Models::Start();
}

}  // namespace game
