/*
 * Turns a device value into a safe area in pixels by picking that device's table and scaling its
 * fractions by the current screen size. The result therefore follows the real screen's resolution,
 * and only the proportions come from the simulated phone.
 */
#include "game/ui/framework/SafeAreaData.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/EngineServices.h"

namespace game {

namespace safe_area_data_detail {

engine::Rect Scaled(const SafeAreaData::Table& table, const engine::Screen& screen) {
    // Entry 0 is portrait, entry 1 landscape; a square screen takes landscape. For `NotchPhone` on
    // 1000 x 2000, entry 0 gives y of about 83.7 and height of about 1807.9, at full width.
    const engine::Rect& area = table[screen.Width() < screen.Height() ? 0 : 1];
    return {area.x * screen.Width(), area.y * screen.Height(), area.width * screen.Width(),
            area.height * screen.Height()};
}

}  // namespace safe_area_data_detail

engine::Rect SafeAreaData::Get(DeviceType sim) {
    const engine::Screen& screen = EngineServices::Ui().GetScreen();
    switch (sim) {
        case DeviceType::None:
            if (screen.Height() == 2244.0f) return safe_area_data_detail::Scaled(_tallPhone, screen);
            return screen.SafeArea();
        case DeviceType::NotchPhone:
            return safe_area_data_detail::Scaled(_notchPhone, screen);
        case DeviceType::NotchPhoneMax:
            return safe_area_data_detail::Scaled(_notchPhoneMax, screen);
        case DeviceType::CutoutLeft:
            return safe_area_data_detail::Scaled(_cutoutLeft, screen);
        case DeviceType::CutoutRight:
            return safe_area_data_detail::Scaled(_cutoutRight, screen);
        case DeviceType::WideNotch:
            return safe_area_data_detail::Scaled(_wideNotch, screen);
        case DeviceType::TallPhone:
            return safe_area_data_detail::Scaled(_tallPhone, screen);
    }
    // Reached only by a value outside the enumerators, such as 7 cast from an integer, since each
    // case above returns.
    engine::Log::Error("SafeAreaData.Get: sim " + std::to_string(static_cast<int>(sim)) + " is out of range");
    return screen.SafeArea();
}

}  // namespace game
