#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// Runs a program, found on the PATH, with exactly these arguments and gives what it wrote to standard output.
// Nothing when it cannot be started. At the time limit it is ended, with whatever it has started.
// `input` must be short: it is written before any output is read.
std::optional<std::string> RunProgram(const std::vector<std::string>& arguments, std::string_view input = {},
                                      std::optional<std::chrono::milliseconds> limit = std::nullopt);

// A value as one word of a shell command; quoted only when it holds a character that a shell would act on.
std::string ShellWord(std::string_view value);

}  // namespace base
