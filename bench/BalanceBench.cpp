#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/JsonValue.h"
#include "game/core/Context.h"
#include "game/numbers/BalanceSheets.h"
#include "game/numbers/BalanceValidator.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/SheetAsset.h"
#include "game/numbers/SheetImporter.h"

namespace {

// Both cases read the repository's assets folder from the working folder, as scripts/bench runs them.
const char* const SHEETS = "assets/balance";
const char* const ASSET = "assets/GameBalance.json";

std::string ReadAsset() {
    std::ifstream in(ASSET, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Importing the default sheets into a balance, against only reading the sheet files: the ratio is what the
// parsing and conversion add to the file reads.
void BM_BalanceImport(benchmark::State& state) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    for (auto _ : state) {
        game::GameBalance balance;
        game::SheetAsset<game::GameBalance> target("GameBalance", balance);
        game::SheetImportLog importLog;
        benchmark::DoNotOptimize(game::SheetImporter::ParseCSVToObject(target, SHEETS, "balance", importLog));
        if (importLog.ErrorCount() != 0) state.SkipWithError("the default sheets do not import cleanly");
    }
}
BENCHMARK(BM_BalanceImport);

void BM_BalanceImport_Baseline(benchmark::State& state) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    for (auto _ : state) {
        game::SheetImportLog importLog;
        benchmark::DoNotOptimize(game::SheetImporter::ReadFolder(SHEETS, importLog));
    }
}
BENCHMARK(BM_BalanceImport_Baseline);

// The balance step of a boot (the asset read into records and validated), against parsing the same text
// into a plain JSON document.
void BM_BalanceLoad(benchmark::State& state) {
    const std::string text = ReadAsset();
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    for (auto _ : state) {
        std::string error;
        auto balance = game::GameBalance::FromJsonText(text, &error);
        if (!balance) {
            state.SkipWithError("the shipped balance does not load");
            break;
        }
        benchmark::DoNotOptimize(game::BalanceValidator::Validate(*balance));
    }
}
BENCHMARK(BM_BalanceLoad);

void BM_BalanceLoad_Baseline(benchmark::State& state) {
    const std::string text = ReadAsset();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::JsonValue::Parse(text));
    }
}
BENCHMARK(BM_BalanceLoad_Baseline);

}  // namespace
