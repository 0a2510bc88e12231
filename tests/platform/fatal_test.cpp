#include "platform/ending.h"

#include <new>
#include <stdexcept>

namespace {

struct Owner {
    const char* name;
    ~Owner() { std::cerr << name << '\n'; }
};

TEST(Fatal, AFailureIsDescribedAndThenItsOwnersAreDestroyed) {
    const Ending ending = ending_of([] {
        const Owner window{"window"};
        const Owner world{"world"};
        fatal("no luck");
    });
    EXPECT_THAT(ending, is_fatal("no luck\nworld\nwindow\n"));
}

TEST(Fatal, AFailureOfTheStandardLibraryEndsTheSameWay) {
    EXPECT_THAT(ending_of([] { throw std::out_of_range("no vertex 9"); }), is_fatal("no vertex 9"));
}

TEST(FatalDeathTest, RunningOutOfMemoryAborts) {
    // Does what `new` does when it finds no memory; the sanitizers' own `new` would not.
    const auto run_out = [] { std::get_new_handler()(); };
    EXPECT_DEATH((void)run_program(run_out), "fatal runtime error: out of memory");
}

} // namespace
