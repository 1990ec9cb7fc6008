#pragma once

namespace content {

/// Registers every authored template, layout, mesh, sprite and sound with the game, in one explicit list.
/// Called once by the game session before the first frame.
void RegisterCatalogue();

}  // namespace content
