// Linked into every sanitized program, so that the only leaks reported are the game's own.

// An OpenGL driver that stays loaded still points at its allocations when leaks are counted.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL opens D-Bus and leaves a block of it behind.
extern "C" const char* __lsan_default_suppressions() { // NOLINT: the sanitizer chose the name
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() { // NOLINT
    return "print_suppressions=0";
}
