#pragma once

namespace content {

/// Registers the six car templates in catalogue order: for each body (Buggy, PickUp, Truck) the street
/// car, then its garage copy.
void RegisterCarTemplates();

}  // namespace content
