#pragma once

namespace content {

/// Registers the settings window (the language buttons and the music, sound and vibration toggles) as a
/// screen template.
void RegisterSettingsTemplates();

}  // namespace content
