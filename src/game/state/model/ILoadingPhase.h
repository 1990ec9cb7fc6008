// The phases in which the loader holds the game still, as the game model asks for them. The loader model
// implements it; the game model finds it among the models.
#pragma once

namespace game {

class ILoadingPhase {
public:
    virtual ~ILoadingPhase() = default;
    /// The fake loading screen between streets.
    virtual void EmulateLoading() = 0;
    /// The fast-forward of `seconds` after a return from the background.
    virtual void CalculateBackground(double seconds) = 0;
};

}  // namespace game
