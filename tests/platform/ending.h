// Runs code as the game's main function would, and tells how it ended.
#pragma once

#include "platform/fatal.h"

#include <gmock/gmock.h>

#include <iostream>
#include <sstream>
#include <string>

struct Ending {
    int status;
    std::string errors;
};

inline Ending ending_of(const std::function<void()>& program) {
    std::ostringstream errors;
    // Whatever the program writes to standard error is collected from here on.
    std::streambuf* const standard_error = std::cerr.rdbuf(errors.rdbuf());
    const int status = run_program(program);
    // Must happen before the local stream dies, or std::cerr would keep a dangling buffer.
    std::cerr.rdbuf(standard_error);
    return {status, errors.str()};
}

inline auto is_quiet() {
    return testing::FieldsAre(0, "");
}

inline auto is_fatal(const std::string& description) {
    // Matches the fields in order of declaration; the text need only contain the description, so a
    // driver's log may surround it.
    return testing::FieldsAre(101, testing::HasSubstr(description));
}

inline std::ostream& operator<<(std::ostream& out, const Ending& ending) {
    return out << "status " << ending.status << " and \"" << ending.errors << '"';
}
