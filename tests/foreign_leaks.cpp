// Linked into every sanitized program, so that the only leaks reported are the game's own.

// An OpenGL driver that stays loaded still points at its allocations when leaks are counted.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL leaves a block of D-Bus behind, and newer Mesa some of what it learnt about the display.
extern "C" const char* __lsan_default_suppressions() { // NOLINT: the sanitizer chose the name
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so";
}

extern "C" const char* __lsan_default_options() { // NOLINT
    return "print_suppressions=0";
}
