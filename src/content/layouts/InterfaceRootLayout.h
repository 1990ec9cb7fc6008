#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

/// Builds the interface root ("GameUI"): the canvas over the logical screen, the default window animation
/// setup, the HUD container with HUD 1, the value popups, the HUD overlay, the reward bubbles, the toast
/// messages and the loading window, which is open from the first frame.
/// The root wakes as it is built, before the game's start-up, so the loader finds the loading window.
engine::GameObject& BuildInterfaceRoot(engine::Scene& scene);

}  // namespace content
