#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cli {

// What every executable of the game reads from its command line the same way: numbers given as text, and
// files named by the user, where "-" stands for standard input or output.

/// A whole decimal number that fills the whole text (a sign allowed), within the 64-bit range.
bool ParseWholeNumber(const std::string& text, std::int64_t& out);
/// A whole decimal number from 0 that fills the whole text, no sign, within the unsigned 64-bit range.
bool ParseUnsignedNumber(const std::string& text, std::uint64_t& out);
/// A finite decimal number that fills the whole text.
bool ParseFiniteNumber(const std::string& text, double& out);

/// The whole content of a file, or of standard input for "-"; nothing when the file cannot be read.
std::optional<std::string> ReadInput(const std::string& path);
/// Writes `text` and a newline to a file (replacing it), or to standard output for "-"; false on failure.
bool WriteOutput(const std::string& target, const std::string& text);

}  // namespace cli
