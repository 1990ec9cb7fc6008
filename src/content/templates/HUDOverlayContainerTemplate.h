#pragma once

namespace engine {
class UiBuilder;
}
namespace game {
class HUDOverlayContainer;
}

namespace content {

/// The HUD overlay: an empty full-screen layer that catches no taps itself.
void BuildHUDOverlayContainer(game::HUDOverlayContainer& overlay, engine::UiBuilder& ui);

}  // namespace content
