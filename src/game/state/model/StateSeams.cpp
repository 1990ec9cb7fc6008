// The registered street stage and screens of the current game context.
#include "game/state/model/StateSeams.h"

#include "game/core/Context.h"

namespace game {

namespace state_seams_detail {

// Plain pointers that own nothing: whoever registers a stage or screens keeps the object alive
// while it is registered, or sets null again.
struct Seams {
    IStreetStage* street = nullptr;
    IGameScreens* screens = nullptr;
};

Seams& Current() {
    return Context::Current().Get<Seams>();
}

}  // namespace state_seams_detail

// Looks the context up with `TryCurrent`, so asking while no context is current gives null, just
// as when nothing is registered.
IStreetStage* StateSeams::Street() {
    Context* context = Context::TryCurrent();
    return context != nullptr ? context->Get<state_seams_detail::Seams>().street : nullptr;
}

void StateSeams::SetStreet(IStreetStage* street) {
    state_seams_detail::Current().street = street;
}

IGameScreens* StateSeams::Screens() {
    Context* context = Context::TryCurrent();
    return context != nullptr ? context->Get<state_seams_detail::Seams>().screens : nullptr;
}

void StateSeams::SetScreens(IGameScreens* screens) {
    state_seams_detail::Current().screens = screens;
}

}  // namespace game
