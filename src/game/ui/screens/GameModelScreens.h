// The screens the game model and the save act on (`IGameScreens`): the HUD, the offline reward, new street
// and loading windows, the value popups and the message layer, each looked up in the interface when asked.
#pragma once

#include "engine/core/Ref.h"
#include "game/state/model/IGameScreens.h"

namespace game {

class PopupValueContainer;

/// One per game context (`Current`), registered in `StateSeams` by the loader. Nothing is made here: a game
/// without an interface, or without one of its pieces, shows nothing of it.
class GameModelScreens final : public IGameScreens {
public:
    static GameModelScreens& Current();

    void Bind() override;
    void UpdatePopups(float deltaTime) override;
    BaseHud* Hud() const override;
    void OpenHud() override;
    void RefreshStore() override;
    void RefreshStreetPicture() override;
    void ShowProgress(std::shared_ptr<GameProgress> progress) override;
    void SetAttackVignette(bool on) override;
    void ShowDailyAdStatus() override;
    bool OfflineWindow(double seconds, StartWindow& window) override;
    void OpenNewStreetWindow() override;
    bool LoadingWindowOpen() const override;
    bool CanShowMessages() const override;
    bool ShowMessage(const std::string& text) override;

private:
    engine::Ref<PopupValueContainer> _popups;
};

}  // namespace game
