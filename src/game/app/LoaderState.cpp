/*
 * Turns a loader state into the text of its enumerator, through a switch that returns a string
 * literal for each state.
 */
#include "game/app/LoaderState.h"

namespace game {

const char* LoaderStateName(LoaderState state) {
    switch (state) {
        case LoaderState::None:
            return "None";
        case LoaderState::Started:
            return "Started";
        case LoaderState::InitializingComponents:
            return "InitializingComponents";
        case LoaderState::InitializingGameServices:
            return "InitializingGameServices";
        case LoaderState::LoadingSave:
            return "LoadingSave";
        case LoaderState::Calculating:
            return "Calculating";
        case LoaderState::Finishing:
            return "Finishing";
        case LoaderState::Finished:
            return "Finished";
        case LoaderState::CalculatingBackground:
            return "CalculatingBackground";
        case LoaderState::EmulateLoading:
            return "EmulateLoading";
    }
    // Reached only by a value outside the enumeration, such as a cast from 10, which then reads
    // like None.
    return "None";
}

}  // namespace game
