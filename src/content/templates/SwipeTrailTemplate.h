#pragma once

namespace content {

/// Registers the swipe trail's template: a `SwipeTrailView` with a short white-to-cyan trail renderer that
/// follows the finger across the street.
void RegisterSwipeTrailTemplate();

}  // namespace content
