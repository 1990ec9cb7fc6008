#pragma once

namespace game {

/// The loader's states, in the order start-up walks through them; the last two are the short phases in
/// which the game stands still later on (the fake loading between streets, the background fast-forward).
enum class LoaderState {
    None = 0,
    Started = 1,
    InitializingComponents = 2,
    InitializingGameServices = 3,
    LoadingSave = 4,
    Calculating = 5,
    Finishing = 6,
    Finished = 7,
    CalculatingBackground = 8,
    EmulateLoading = 9,
};

const char* LoaderStateName(LoaderState state);

}  // namespace game
