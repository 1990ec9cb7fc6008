#pragma once

#include <array>

#include "engine/core/Rect.h"

namespace game {

/// Phones whose safe areas the game can simulate.
enum class DeviceType {
    None = 0,
    NotchPhone = 1,
    NotchPhoneMax = 2,
    CutoutLeft = 3,
    CutoutRight = 4,
    WideNotch = 5,
    TallPhone = 6,
};

/// The safe areas of known phones, as fractions of the screen (x, y, width, height), one entry for
/// portrait and one for landscape, to place the interface as it would sit on those phones.
class SafeAreaData {
public:
    using Table = std::array<engine::Rect, 2>;

    static constexpr Table _notchPhone{
        {{0.0f, 0.04187192f, 1.0f, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}}};
    /// Measured like the others; no device value selects it.
    static constexpr Table _notchPhoneWide{
        {{0.0f, 0.04187192f, 1.0f, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}}};
    static constexpr Table _notchPhoneMax{
        {{0.0f, 0.03794643f, 1.0f, 0.9129464f}, {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}}};
    static constexpr Table _cutoutLeft{{{0.0f, 0.0f, 1.0f, 0.94222975f}, {0.0f, 0.0f, 0.94222975f, 1.0f}}};
    static constexpr Table _cutoutRight{{{0.0f, 0.0f, 1.0f, 0.94222975f}, {0.05777027f, 0.0f, 0.94222975f, 1.0f}}};
    static constexpr Table _wideNotch{{{0.0f, 0.045454547f, 1.0f, 0.9812834f}, {0.0f, 0.045454547f, 1.0f, 0.9812834f}}};
    static constexpr Table _tallPhone{
        {{0.0f, 0.04187192f, 1.0f, 0.9236453f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}}};

    /// The safe area in pixels of the current screen as `sim` would have it: a device's own table (portrait
    /// when the screen is narrower than tall), scaled by the screen's size. `None` gives the platform's safe
    /// area, except on a screen exactly 2244 pixels high, which takes the tall phone's table. Any other value
    /// is an error naming "sim" and gives the platform's area.
    static engine::Rect Get(DeviceType sim);
};

}  // namespace game
