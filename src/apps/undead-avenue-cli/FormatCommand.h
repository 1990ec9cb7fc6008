#pragma once

#include <string>
#include <vector>

namespace cli {

extern const char* const FORMAT_USAGE;

/// `format number VALUE` and `format time SECONDS PARTS` [--assets DIR]: prints the text the game shows for
/// an amount (the HUD's short form) or a span of time. Exit codes: 0 done, 1 the assets have no localization
/// that reads, 2 bad arguments.
int FormatMain(const std::vector<std::string>& args, const std::string& defaultAssetsDir);

}  // namespace cli
