#pragma once

namespace content {

/// Registers the two overlay layers of rewards and hits (the popup layer with the combo counter, the
/// resource bubble layer with one setup per reward kind) as screen templates, and the pooled "+value"
/// popup, combo counter and resource bubble as entity templates.
void RegisterPopupTemplates();

}  // namespace content
