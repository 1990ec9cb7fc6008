// What the game model and the save ask of the interface: the HUD's pieces, the windows they open, the value
// popups and the messages. The screens implement it (`GameModelScreens`) and register it in `StateSeams`;
// without one nothing is shown.
#pragma once

#include <memory>
#include <string>

#include "game/state/model/StartWindowQueue.h"

namespace game {

class BaseHud;
class GameProgress;

class IGameScreens {
public:
    virtual ~IGameScreens() = default;

    /// At the game model's start: the value popups to update every frame.
    virtual void Bind() = 0;
    virtual void UpdatePopups(float deltaTime) = 0;

    /// The HUD in play, or null before the HUD is open.
    virtual BaseHud* Hud() const = 0;
    virtual void OpenHud() = 0;
    virtual void RefreshStore() = 0;
    virtual void RefreshStreetPicture() = 0;
    virtual void ShowProgress(std::shared_ptr<GameProgress> progress) = 0;
    virtual void SetAttackVignette(bool on) = 0;
    virtual void ShowDailyAdStatus() = 0;

    /// The offline reward window for `seconds` away, as a start window; false when there is none.
    virtual bool OfflineWindow(double seconds, StartWindow& window) = 0;
    virtual void OpenNewStreetWindow() = 0;
    /// Whether the loading window stands in front of the game.
    virtual bool LoadingWindowOpen() const = 0;
    /// Whether the interface is up to show messages.
    virtual bool CanShowMessages() const = 0;
    /// Shows `text` on the message layer; false when there is no message layer.
    virtual bool ShowMessage(const std::string& text) = 0;
};

}  // namespace game
