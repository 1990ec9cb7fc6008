// The desktop game: a portrait window on the game's logical screen, or, with --screenshot, one picture of
// a scripted run drawn off screen.
#include <string>
#include <vector>

#include "DesktopGame.h"
#include "undead-avenue-cli/SimRunner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return desktop::DesktopMain(args, cli::AssetsNextTo(argv[0]));
}
