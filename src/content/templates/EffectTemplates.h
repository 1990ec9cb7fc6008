#pragma once

namespace content {

/// Registers the world effect templates: the blood splash, then the water splash. The interface effects
/// (tap, light, raptor) have no template until the interface draws particles.
void RegisterEffectTemplates();

}  // namespace content
