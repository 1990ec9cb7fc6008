/*
 * Picks the command from the first argument and hands the remaining arguments to that command's
 * own entry function, whose return value becomes the exit code. Commands that read the game's
 * assets also get the folder derived from argv[0]; import-balance does not.
 */
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "BalanceCommands.h"
#include "FormatCommand.h"
#include "SimRunner.h"

namespace {

const char* const USAGE =
    "usage: undead-avenue-cli COMMAND [OPTIONS]\n"
    "commands:\n"
    "  sim             run the game headless (scripted, autoplay or idle) and dump its state\n"
    "  import-balance  turn a folder of balance or localization sheets into the game's asset\n"
    "  validate        check the balance against every rule the game relies on\n"
    "  balance-table   print an upgrade row's value and price by level for each car\n"
    "  format          print a number or a time as the game writes it\n"
    "run 'undead-avenue-cli COMMAND --help' for the options of a command\n";

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // A file-size limit must fail the one write that passes it (EFBIG), not kill the game with its progress.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    // Asking for help is a success and prints to stdout. Giving no command is an error, so the
    // same text goes to stderr with exit code 2.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(USAGE, args.empty() ? stderr : stdout);
        return args.empty() ? cli::EXIT_BAD_INPUT : cli::EXIT_DONE;
    }
    // The name is copied before the erase, which shifts the remaining arguments down and would
    // change what a reference to args[0] sees.
    const std::string command = args[0];
    args.erase(args.begin());
    if (command == "sim") {
        // Help for sim is answered here, before SimMain; the other commands receive --help among
        // their arguments.
        if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
            std::fputs(cli::SIM_USAGE, stdout);
            return cli::EXIT_DONE;
        }
        return cli::SimMain(args, cli::AssetsNextTo(argv[0]));
    }
    if (command == "import-balance") return cli::ImportBalanceMain(args);
    if (command == "validate") return cli::ValidateMain(args, cli::AssetsNextTo(argv[0]));
    if (command == "balance-table") return cli::BalanceTableMain(args, cli::AssetsNextTo(argv[0]));
    if (command == "format") return cli::FormatMain(args, cli::AssetsNextTo(argv[0]));
    std::fprintf(stderr, "undead-avenue-cli: unknown command '%s'\n%s", command.c_str(), USAGE);
    return cli::EXIT_BAD_INPUT;
}
