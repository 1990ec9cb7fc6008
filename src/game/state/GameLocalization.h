#pragma once

#include <string>
#include <string_view>

#include "game/core/EnumTools.h"
#include "game/numbers/GameParamType.h"
#include "game/texts/Localization.h"

namespace game {

/// The token prefix of an enumeration's members in the localization asset; none by default. The
/// specialisations stay in this header, so no caller can see a token without its prefix: parameter types
/// read "param_Power", and card qualities join them here as "quality_" once they exist.
template <class E>
struct GameLocalizationPrefix {
    static constexpr std::string_view VALUE = "";
};

template <>
struct GameLocalizationPrefix<GameParamType> {
    static constexpr std::string_view VALUE = "param_";
};

/// Localization tokens derived from game enumerations.
///
/// Stateless; the lookups go through `Localization` in the current context.
class GameLocalization {
public:
    /// The member's name, after its enumeration's prefix.
    template <ReflectedEnum E>
    static std::string GetToken(E token) {
        return std::string(GameLocalizationPrefix<E>::VALUE) + EnumName(token);
    }

    template <ReflectedEnum E, class... Values>
    static std::string Localized(E token, const Values&... values) {
        return Localization::Localized(std::string_view(GetToken(token)), values...);
    }

    template <ReflectedEnum E, class... Values>
    static std::string LocalizedDescription(E token, const Values&... values) {
        return Localization::Localized(std::string_view(GetToken(token) + std::string(Localization::DESC)), values...);
    }
};

}  // namespace game
