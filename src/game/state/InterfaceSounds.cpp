// The interface-sound events of the current game context.
#include "game/state/InterfaceSounds.h"

#include "game/core/Context.h"

namespace game {

namespace interface_sounds_detail {

struct Events {
    engine::Event<int> buttonClicked;
    engine::Event<> windowOpened;
    engine::Event<> windowClosed;
};

// One set of events per game context: whoever raises a sound moment and whoever listens meet only
// while the same context is current. This is why GameSounds::OnDestroy checks that a context still
// exists before it unsubscribes here.
Events& Current() {
    return Context::Current().Get<Events>();
}

}  // namespace interface_sounds_detail

engine::Event<int>& InterfaceSounds::ButtonClicked() {
    return interface_sounds_detail::Current().buttonClicked;
}

engine::Event<>& InterfaceSounds::WindowOpened() {
    return interface_sounds_detail::Current().windowOpened;
}

engine::Event<>& InterfaceSounds::WindowClosed() {
    return interface_sounds_detail::Current().windowClosed;
}

}  // namespace game
