#pragma once

namespace content {

/// Registers the screen templates of time away: the offline reward window (the hours away, the amount and
/// the `TakeButton`) and the welcome-back window with its crystal and video buttons.
void RegisterOfflineTemplates();

}  // namespace content
