// The desktop game: a portrait window on the game's logical screen, or, with --screenshot, one picture of
// a scripted run drawn off screen.
#include <csignal>
#include <string>
#include <vector>

#include "DesktopGame.h"
#include "undead-avenue-cli/SimRunner.h"

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // A file-size limit must fail the one write that passes it (EFBIG), not kill the game with its progress.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    return desktop::DesktopMain(args, cli::AssetsNextTo(argv[0]));
}
