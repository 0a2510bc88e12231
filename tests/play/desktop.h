// The real program on a real desktop, handled as a player would: by its keys and by its picture.
#pragma once

#include "picture.h"

#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

// Gives what a shell command prints. Throws if it fails.
std::string run(const std::string& command);

// Whether the condition comes true within a generous time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

// The build's own game, or the command in the environment variable GAME_UNDER_TEST.
class Game {
public:
    // `environment` holds arguments for env(1).
    explicit Game(const std::string& environment = "");
    Game(const Game&) = delete;
    ~Game();

    // The X window's id, once it is on the screen.
    const std::string& window();
    Picture screenshot();

    // Waits for the game to end.
    int exit_status();
    std::string output() const;

private:
    bool has_ended();

    std::string output_path;
    pid_t process;
    std::optional<int> status;
    std::string window_id;
};

// Holds a key down, given by its name or its X key code.
class HeldKey {
public:
    explicit HeldKey(std::string key);
    HeldKey(const HeldKey&) = delete;
    ~HeldKey();

private:
    std::string key;
};
