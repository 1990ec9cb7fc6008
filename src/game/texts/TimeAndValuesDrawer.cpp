/*
 * Turns a number of seconds into a short text of day, hour, minute and second parts, largest
 * first. The unit texts are kept in the context and looked up again when the language changes, so
 * other calls cost one comparison instead of four lookups.
 */
#include "game/texts/TimeAndValuesDrawer.h"

#include "game/core/Context.h"
#include "game/texts/Language.h"
#include "game/texts/Localization.h"

namespace game {

namespace time_drawer_detail {

struct UnitTexts {
    std::string localizedDD = "d";
    std::string localizedHH = "h";
    std::string localizedMM = "m";
    std::string localizedSS = "s";
    Language lastLang = Language::None;
};

UnitTexts& Units() {
    UnitTexts& units = Context::Current().Get<UnitTexts>();
    if (Localization::CurrentLanguage() != units.lastLang) {
        units.localizedDD = Localization::Localized("dd");
        units.localizedHH = Localization::Localized("hh");
        units.localizedMM = Localization::Localized("mm");
        units.localizedSS = Localization::Localized("ss");
        units.lastLang = Localization::CurrentLanguage();
    }
    return units;
}

}  // namespace time_drawer_detail

// For 1 hour, 0 minutes and 5 seconds in the default units the result is "1h5s", or "1h0m5s" with
// `printZeros`. With a limit of 2 these become "1h5s" and "1h0m".
std::string TimeAndValuesDrawer::GetTimeStr(float timeInSeconds, int maxValuesCount, bool printZeros) {
    const time_drawer_detail::UnitTexts& units = time_drawer_detail::Units();
    const TimeInfo time(timeInSeconds);
    std::string text;
    int count = 0;
    if (time.Days != 0) {
        text += std::to_string(time.Days) + units.localizedDD;
        count = 1;
        if (maxValuesCount == 1) return text;
    }
    if (time.Hours != 0 || (time.Days > 0 && printZeros)) {
        text += std::to_string(time.Hours) + units.localizedHH;
        count += 1;
        // `count` is at least 1 here, so a limit of 0 never matches and nothing is cut off.
        if (maxValuesCount == count) return text;
    }
    if (time.Minutes != 0 || (time.Days + time.Hours > 0 && printZeros)) {
        text += std::to_string(time.Minutes) + units.localizedMM;
        count += 1;
        if (maxValuesCount == count) return text;
    }
    // No limit test is needed: a limit already reached would have returned above.
    if (time.Seconds != 0 || (printZeros && time.Days + time.Hours + time.Minutes > 0) || text.empty())
        text += std::to_string(time.Seconds) + units.localizedSS;
    return text;
}

}  // namespace game
