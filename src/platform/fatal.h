// How the game ends when it cannot go on: it says why, unwinds, and exits with status 101.
#pragma once

#include <functional>
#include <string_view>

// Writes the description to standard error, then unwinds to `run_program`.
[[noreturn]] void fatal(std::string_view description);

// Runs the program and gives its exit status. Running out of memory aborts without unwinding.
[[nodiscard]] int run_program(const std::function<void()>& program);
