#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/app/LoaderState.h"
#include "game/core/BaseModel.h"
#include "game/state/model/ILoadingPhase.h"

namespace game {

class LoadingWindow;

/// Brings the game up one queued step per frame, so the loading window keeps drawing, and later runs the
/// two short phases in which the game stands still: the one-second fake loading between streets and the
/// fast-forward after a return from the background.
///
/// Registered first, by `MainGame` at start-up; `MainGame`'s frame loop calls `Update` every focused frame
/// until the state is `Finished`. From `Started`, `Finished` is reached in the 16th loader frame. Made, it
/// registers the street stage and the screens the game model acts on; its offline step fills the
/// away-earnings record (`AwayEarnings`).
class LoaderModel : public BaseModel, public ILoadingPhase {
public:
    using Action = std::function<void()>;

    LoaderModel();

    /// Starts loading from `None`; from any other state it returns at once.
    BaseModel* Start() override;
    /// One loader step.
    void Update(float deltaTime) override;

    /// The fake loading screen: the game stands still behind the loading window for one second.
    void EmulateLoading() override;
    /// The fast-forward after a return from the background (about half a second of frames). Ignored while
    /// loading or the fake loading screen holds the game still: that phase goes on to its end.
    void CalculateBackground(double backgroundTime) override;

    LoaderState State() const { return _state; }
    float Progress() const { return _progress; }

    engine::Event<LoaderState> StateChangedEvent;
    engine::Event<> LoadedEvent;

    /// The name of each queued action, for the runner's report and tests.
    const std::deque<std::string>& QueuedActionNames() const { return _actionNames; }

private:
    void StartLoading();
    void OnLoadingStateCompleted();
    void FillQueue(LoaderState state);
    void Queue(std::string name, Action action);
    void UpdateBackgroundCalculation(float deltaTime);
    /// Whether start-up or the fake loading is running (the states that end on their own).
    bool HoldsTheGame() const;
    void OnCompleteEmulate();
    void OnLoaded();

    // The queued steps. Those whose systems are not in the game yet do nothing.
    void LoadBalance();
    void CreateModels();
    void SetPhysicsLayers();
    void InitPool();
    void InitPrettyPrint();
    void InitLocalization();
    void InitSounds();
    void LoadSave();
    void CalculateOffline();
    void InitInterface();
    void SaveGame();
    void StartModels();

    std::map<LoaderState, float> _stateWeights;
    std::deque<Action> _loadingActions;
    std::deque<std::string> _actionNames;
    float _loadingActionWeight = 0.0f;
    engine::Ref<LoadingWindow> _loadingWindow;
    float _progress = 0.0f;
    LoaderState _state = LoaderState::None;
    engine::EventToken _emulateToken = 0;
    bool _loadedOnce = false;
};

}  // namespace game
