#pragma once

namespace content {

/// Registers the bullet template, then the five gun templates (Rifle, Carbine, Smg, HeavySmg,
/// GrenadeLauncher), in that catalogue order.
void RegisterWeaponTemplates();

}  // namespace content
