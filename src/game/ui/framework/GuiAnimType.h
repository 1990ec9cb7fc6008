#pragma once

#include <functional>

namespace game {

/// The two interface animations an element plays: in (opening) and out (closing).
enum class GuiAnimType { Open = 0, Close = 1 };

/// What an interface animation or window calls back when it is done; may be empty.
using GuiCallback = std::function<void()>;

}  // namespace game
