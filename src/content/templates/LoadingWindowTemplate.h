#pragma once

namespace engine {
class UiBuilder;
}
namespace game {
class LoadingWindow;
}

namespace content {

/// The loading window: a dark full-screen cover with the game's name and the progress bar.
void BuildLoadingWindow(game::LoadingWindow& window, engine::UiBuilder& ui);

}  // namespace content
