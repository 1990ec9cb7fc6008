#pragma once

namespace content {

/// Registers the screen templates of the rewarded videos: the helicopter's reward window (title, description,
/// `AdButton` and `ContinueButton`), the skip-time window (title, info, picture, cash and `BuyButton`) and the
/// desktop's sponsor break (title, text, a filling bar, `SkipButton` and a close cross, over everything).
void RegisterAdTemplates();

}  // namespace content
