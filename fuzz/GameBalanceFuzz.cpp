// Any text given as the balance asset (GameBalance.json, or a file named with --balance): the typed reader
// never crashes and either refuses it with a message, or gives a balance that the validator checks without
// a fault and that writes as a text which reads back the same. A balance that passes the validator also
// builds the designer's upgrade tables without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SilentLog.h"
#include "engine/core/Log.h"
#include "game/core/Context.h"
#include "game/core/EnumTools.h"
#include "game/numbers/BalanceValidator.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParamType.h"
#include "game/state/BalanceTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz_kit::SilentLog silent;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<std::string> skipped;
    std::shared_ptr<game::GameBalance> balance = game::GameBalance::FromJsonText(text, &error, &skipped);
    if (!balance) {
        if (error.empty()) std::abort();
        return 0;
    }

    const std::vector<std::string> violations = game::BalanceValidator::Validate(*balance);

    const std::string written = balance->ToJsonText();
    std::vector<std::string> skippedAgain;
    std::shared_ptr<game::GameBalance> again = game::GameBalance::FromJsonText(written, &error, &skippedAgain);
    if (!again || !skippedAgain.empty() || again->ToJsonText() != written) std::abort();
    if (game::BalanceValidator::Validate(*again) != violations) std::abort();

    if (violations.empty()) {
        game::Context context;
        game::ContextScope contextScope(context);
        game::GameBalance::Use(balance);
        for (const auto& member : game::EnumInfo<game::GameParamType>::MEMBERS) {
            if (game::BalanceTable::PriceOf(member.Value) == game::GameParamType::None) continue;
            game::BalanceTable::Text(*balance, member.Value, false);
        }
    }
    return 0;
}
