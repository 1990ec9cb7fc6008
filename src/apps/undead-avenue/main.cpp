// The desktop game. Until its window lands it plays a short headless demo and prints what happened: the
// loader's states frame by frame, then the state dump.
#include <cstdio>
#include <string>
#include <vector>

#include "undead-avenue-cli/SimRunner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::fprintf(stderr, "undead-avenue: no desktop window yet; playing three seconds headless\n");
    std::vector<std::string> simArgs = {"--seconds", "3", "--dump", "-"};
    simArgs.insert(simArgs.end(), args.begin(), args.end());
    return cli::SimMain(simArgs, cli::AssetsNextTo(argv[0]));
}
