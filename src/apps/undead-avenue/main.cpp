// The desktop game. Until its window lands it plays a short headless demo and prints what happened: the
// loader's states frame by frame, then the state dump.
#include <cstdio>
#include <string>
#include <vector>

#include "undead-avenue-cli/SimRunner.h"

int main(int argc, char** argv) {
    std::fprintf(stderr, "undead-avenue: no desktop window yet; playing three seconds headless\n");
    std::vector<std::string> simArgs = {"--seconds", "3", "--dump", "-"};
    // The window options mean nothing headless; everything else goes to the runner.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--fullscreen") continue;
        if (arg == "--window" && i + 1 < argc) {
            ++i;
            continue;
        }
        simArgs.push_back(arg);
    }
    return cli::SimMain(simArgs, cli::AssetsNextTo(argv[0]));
}
