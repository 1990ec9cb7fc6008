#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace engine {
class RectTransform;
}

namespace game {

/// One value popup, combo counter or message as it comes on screen.
struct ShownPopup {
    /// A value popup's type (`Soft`, `Damage`, `None`), `Combo` or `Message`.
    std::string Kind;
    /// What it reads at that moment.
    std::string Text;
    /// The centre of its rectangle in screen pixels, where it starts out.
    engine::Vector2 Position;
};

/// Where the popup and message layers tell what they put on screen, for tools that record a run (the
/// runner's event log) and for tests; the game itself never listens.
///
/// A static facade over the current game context, like the event bus: every session starts with no
/// listener. The layers call `Tell` right after a popup or a banner has been shown; with nobody listening
/// it does nothing at all.
class PopupWatch {
public:
    static engine::Event<const ShownPopup&>& ShownEvent();

    /// Raises `ShownEvent` with the element's text and the centre of `rect` (no position without one).
    static void Tell(std::string_view kind, const std::string& text, const engine::RectTransform* rect);
};

}  // namespace game
