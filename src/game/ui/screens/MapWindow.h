#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/screens/MapElement.h"
#include "game/ui/screens/MapNextLevelUI.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace game {

class GameModel;

/// The map of the streets: one element per street, with the pictures of the streets reached so far, and
/// the next-street button on the element of the street after the current one.
///
/// Made from its template on the first `GameUI::Get<MapWindow>()`; the HUD's map button opens it and
/// listens to `OnChangeLocation` for its current-street picture. Its start runs once (the engine's start
/// callback, or the first `Open`, whichever comes first): the reached streets are revealed and the button
/// placed. Buying the next street closes the window and loads that street behind the one-second loading
/// screen. While open the HUD's progress bar is lifted above it. Children the runner clicks:
/// `MapWindow/NextLevelButton` and `MapWindow/CloseButton`.
class MapWindow final : public engine::ComponentOf<MapWindow, BaseWindow> {
public:
    /// The title's localization key.
    static constexpr const char* TITLE_KEY = "Map";
    /// The button's line for the next street; "##" takes the street's name.
    static constexpr const char* GO_TO_KEY = "Go to ##";

    MapWindow() = default;
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
        v(_mapNextLevel);
        v(_title);
        v(_mapElements);
    }

    // Editor values.
    engine::Ref<MapNextLevelUI> _mapNextLevel;
    engine::Ref<engine::Text> _title;
    /// One per street, element i for street i + 1.
    std::vector<engine::Ref<MapElement>> _mapElements;

    /// Raised when the player has bought the next street, before it loads.
    engine::Event<> OnChangeLocation;

    void Init() override;
    /// Lifts the HUD's progress bar, makes sure the start has run, then the window `Open`.
    BaseWindow* Open() override;
    /// Returns the progress bar, then the window `Close`.
    void Close() override;
    /// The title, the streets' names, the button's line and its price in the current language.
    void UpdateLocalization() override;
    void CollectLocalizationKeys(std::vector<std::string>& keys) const override;

    /// Starts the button and places it on the next street's element with its "Go to …" line.
    void ReplaceMapNextLevel();
    /// The current street's picture; null when the current street has no element.
    std::shared_ptr<const engine::Sprite> GetCurrentLocationSprite() const;
    /// The answer to a purchase: close, reveal the next street, tell the HUD, load the street, move the
    /// button on.
    void LoadNextLevel();
    /// Whether the money covers the current street's price and there is a street after it (the map's
    /// badge).
    bool GetPossibleLocation() const;

    MapNextLevelUI* NextLevel() const { return _mapNextLevel.Get(); }
    std::size_t ElementCount() const { return _mapElements.size(); }
    /// The element at `index` (from 0), or null.
    MapElement* Element(std::size_t index) const;
    bool HasStarted() const { return _started; }

protected:
    /// The engine's start callback: the window's start, once.
    void Start() override;
    void OnDestroy() override;

private:
    void StartOnce();
    void LiftProgression(bool lift);
    void PlaceButtonOn(std::size_t index);
    /// The button's line for the element at `index`: the next street's name, or what the button says when
    /// there is nothing to buy.
    void WriteInfo(std::size_t index);

    GameModel* _game = nullptr;
    engine::Event<>::Subscription _levelBought;
    bool _started = false;
    /// The element the button stands on; SIZE_MAX before it is placed.
    std::size_t _buttonElement = SIZE_MAX;
};

}  // namespace game
