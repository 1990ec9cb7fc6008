#pragma once

namespace content {

/// Registers the items window (the upgrade shop with its drag strip and garage preview) as a screen
/// template, and its pooled shop row and the floating level-up label as entity templates.
void RegisterItemsTemplates();

}  // namespace content
