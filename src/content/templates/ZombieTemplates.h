#pragma once

namespace content {

/// Registers the zombie templates (one per street kind: First, Second, Third, Fourth) and the horde
/// formation, in that catalogue order.
void RegisterZombieTemplates();

}  // namespace content
