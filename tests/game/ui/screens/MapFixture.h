#pragma once

#include <memory>
#include <string>

#include "content/templates/MapTemplates.h"
#include "engine/input/InputEvent.h"
#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameData.h"
#include "game/state/GameModel.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/InterfaceLookup.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/GoToNextStreetWindow.h"
#include "game/ui/screens/MapWindow.h"
#include "game/ui/screens/NewStreetWindow.h"

namespace map_test {

/// The whole game booted headless with the map and street windows known, its context current for the
/// test's calls. Presses go through the interface like a player's finger.
struct MapGame {
    game_test::HeadlessGame game;
    game::ContextScope scope{game.Context()};

    MapGame() {
        // The catalogue may not list the map windows yet; they are added once, either way.
        if (!game::ScreenTemplates::Has(typeid(game::MapWindow))) content::RegisterMapTemplates();
        game.Boot();
    }

    game::GameModel& Model() { return *game::GameModel::Instance(); }
    void SetSoft(double value) { Model().RegionParam(game::GameParamType::Soft)->SetValue(value); }
    double Soft() { return Model().RegionParam(game::GameParamType::Soft)->Value(); }

    /// The balance with street `index + 1` priced at `price`.
    void SetStreetPrice(std::size_t index, double price) {
        auto balance = std::make_shared<game::GameBalance>(*Model().Balance);
        balance->LevelParams.at(index).RequestMoney = price;
        Model().Balance = balance;
    }
    void SetMaxLocation(std::int32_t maxLocation) {
        auto balance = std::make_shared<game::GameBalance>(*Model().Balance);
        balance->MaxLocation = maxLocation;
        Model().Balance = balance;
    }
    /// Moves the data set on to `region` without loading anything (the map has not started yet).
    void SetRegion(std::int32_t region) {
        while (Model().Region() < region)
            Model().CurrentData()->IncRegion();
    }

    /// Opens `window` and plays its opening animation to the end.
    template <class W>
    W* OpenWindow() {
        W* window = game::GameUI::Get<W>();
        if (window == nullptr) return nullptr;
        window->Open();
        game.Frames(40);
        return window;
    }
    /// A press and release on the centre of the element at `path`; false when there is no such element.
    bool Click(const std::string& path) {
        const auto centre = game::InterfaceLookup::ElementCentre(path);
        if (!centre) return false;
        game.Frame({engine::InputEvent::PointerDown(*centre)});
        game.Frame({engine::InputEvent::PointerUp()});
        return true;
    }
};

}  // namespace map_test
