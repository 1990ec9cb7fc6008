#pragma once

namespace content {

/// Registers the map window (the street elements with their pictures and the next-street button) and the
/// two new-street windows (the offer to move on and the welcome) as screen templates.
void RegisterMapTemplates();

}  // namespace content
