#pragma once

#include <string>
#include <vector>

namespace game {

/// One text token of the localization asset with its text in each language, in `Language` order
/// (Ru, then En).
struct LocalizationData {
    std::string Token;
    std::vector<std::string> Translations;

    template <class V>
    void Visit(V& v) {
        v("Token", Token);
        v("Translations", Translations);
    }
};

}  // namespace game
