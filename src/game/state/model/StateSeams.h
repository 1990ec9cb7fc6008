// Where the higher layers plug into the state layer: the street stage and the screens the game model and
// the save act on, one of each per game context.
#pragma once

namespace game {

class IGameScreens;
class IStreetStage;

class StateSeams {
public:
    /// Null until the street registers its stage.
    static IStreetStage* Street();
    static void SetStreet(IStreetStage* street);
    /// Null until the screens register themselves.
    static IGameScreens* Screens();
    static void SetScreens(IGameScreens* screens);
};

}  // namespace game
