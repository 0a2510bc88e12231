/*
 * Reports a failure and turns it into an exit status: `fatal` prints and throws, and `run_program`
 * catches after the destructors in between have run.
 */
#include "platform/fatal.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>

namespace {

constexpr int FATAL_STATUS = 101;

// Carries nothing: by the time it is thrown the failure has been described.
struct FatalError {};

void report(std::string_view description) {
    std::cerr << "fatal error: " << description << '\n';
}

[[noreturn]] void out_of_memory() {
    std::cerr << "fatal runtime error: out of memory\n";
    std::abort();
}

} // namespace

void fatal(std::string_view description) {
    report(description);
    throw FatalError{};
}

int run_program(const std::function<void()>& program) {
    // From here on a failed `new` aborts, instead of throwing std::bad_alloc to the handlers
    // below.
    std::set_new_handler(out_of_memory);
    try {
        program();
        return EXIT_SUCCESS;
    } catch (const FatalError&) {
        return FATAL_STATUS;
    } catch (const std::exception& error) {
        // Unlike a FatalError, this has not been reported yet.
        report(error.what());
        return FATAL_STATUS;
    }
}
