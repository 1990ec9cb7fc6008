#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
}

namespace game {

/// What the runner and the scripts read of the interface: elements found by a slash path of object names,
/// and the open screens and the window stack by type name.
///
/// A path such as `ItemsWindow/ItemUI[2]/Buy` names active objects under the interface root: each segment
/// is an object below the previous one (at any depth), and `Name[i]` takes the i-th active sibling of
/// that name (from 0) for pooled rows. The windows of the stack are searched first, from the top, each
/// with its own object, then the whole interface; each search is in pre-order and the first match wins.
class InterfaceLookup {
public:
    /// The first active element at `path`, or null (also for a malformed path).
    static engine::GameObject* FindElement(std::string_view path);
    /// The centre of that element's rectangle in screen pixels: where a press on it lands.
    static std::optional<engine::Vector2> ElementCentre(std::string_view path);
    /// A path that `FindElement` takes back to `element`: the names from below the interface root down to
    /// it, each with `[i]` where active siblings share its name. Nothing when no path finds it: an element
    /// that is inactive or outside the interface, a name a path cannot hold, or an earlier match.
    static std::optional<std::string> PathOf(const engine::GameObject& element);

    /// Type names of the open screens in opening order; a screen leaves when it is told to close.
    static std::vector<std::string> OpenScreens();
    /// Type names of the window stack, bottom first.
    static std::vector<std::string> WindowStack();
    /// The top window's type name, or nothing.
    static std::optional<std::string> TopWindow();
};

}  // namespace game
