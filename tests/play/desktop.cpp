/*
 * Starts the game as a child process, works it through shell tools, and turns what the X server
 * shows into a Picture. Every tool call goes through run, which refuses to touch a desktop that is
 * not the private one. A Game collects the program's output in a temporary file, looks its window
 * up on first need and remembers the id for later screenshots. The destructors undo what was
 * begun: a game still running is killed, its file removed, and a held key released.
 */
#include "play/desktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <X11/XWDFile.h>
#include <arpa/inet.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string environment_variable(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

// Reads xwd's output: a big-endian header, a palette, then rows of blue, green, red from the top.
Picture parse_dump(const std::string& dump) {
    XWDFileHeader header{};
    // An empty dump leaves the header all zero, which gives a picture of 0 by 0 without colours.
    std::memcpy(&header, dump.data(), std::min(sizeof header, dump.size()));
    const std::size_t start =
        ntohl(header.header_size) + std::size_t{ntohl(header.ncolors)} * sz_XWDColor;
    const std::size_t width = ntohl(header.pixmap_width);
    const std::size_t height = ntohl(header.pixmap_height);

    Picture picture{static_cast<int>(width), static_cast<int>(height), {}};
    // The dump starts at the top but a Picture at the bottom, so the last row is read first.
    for (std::size_t row = height; row-- > 0;) {
        for (std::size_t column = 0; column < width; ++column) {
            const std::size_t at = start + row * ntohl(header.bytes_per_line) +
                                   column * ntohl(header.bits_per_pixel) / 8;
            const auto byte = [&](std::size_t i) {
                return static_cast<std::uint8_t>(dump.at(at + i));
            };
            picture.colors.push_back({byte(2), byte(1), byte(0)});
        }
    }
    return picture;
}

} // namespace

std::string run(const std::string& command) {
    // The two fallbacks differ on purpose: with neither variable set, "none" does not equal "" and
    // the command is refused.
    if (environment_variable("PRIVATE_DISPLAY", "none") != environment_variable("DISPLAY", "")) {
        throw std::runtime_error("these tests take over a desktop: run them with scripts/test");
    }
    FILE* pipe = popen(command.c_str(), "r");
    std::string printed;
    char block[4096];
    while (const std::size_t size = pipe ? std::fread(block, 1, sizeof block, pipe) : 0) {
        printed.append(block, size);
    }
    if (!pipe || pclose(pipe) != 0) {
        throw std::runtime_error("failed: " + command);
    }
    return printed;
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 30s;
    while (!condition()) {
        if (steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

Game::Game(const std::string& environment)
    : output_path(testing::TempDir() + "marrowglimmer-" + std::to_string(getpid())),
      process(fork()) {
    if (process < 0) {
        throw std::runtime_error("cannot start the game");
    }
    if (process == 0) {
        // With exec the shell is replaced, so the forked process id becomes the game's own, and
        // that is the one to kill and wait for. GAME_UNDER_TEST stays unquoted, so it may hold
        // arguments too.
        const std::string command = "exec env " + environment + " " +
                                    environment_variable("GAME_UNDER_TEST", "'" GAME_PATH "'") +
                                    " >'" + output_path + "' 2>&1";
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
}

Game::~Game() {
    // A game that has been waited for must not be killed, since its process id may already belong
    // to another process.
    if (!has_ended()) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    std::remove(output_path.c_str());
}

const std::string& Game::window() {
    const auto has_appeared = [&] {
        // While there is no window xdotool fails, but the pipeline takes its status from tr, so
        // run gives an empty string instead of throwing.
        window_id =
            run("xdotool search --onlyvisible --name '^Marrowglimmer$' 2>/dev/null | tr -d '\\n'");
        return !window_id.empty();
    };
    if (window_id.empty() && !eventually(has_appeared)) {
        throw std::runtime_error("no window appeared: " + output());
    }
    return window_id;
}

// xwd fails when the window changes size under it, and that counts as seeing nothing.
Picture Game::screenshot() {
    return parse_dump(run("xwd -silent -nobdrs -id " + window() + " || true"));
}

int Game::exit_status() {
    if (!eventually([&] { return has_ended(); })) {
        throw std::runtime_error("the game did not end");
    }
    return status.value_or(-1);
}

std::string Game::output() const {
    std::ifstream file(output_path);
    return {std::istreambuf_iterator(file), {}};
}

bool Game::has_ended() {
    // A process can be waited for only once, so the result is kept. An exit code is stored as it
    // is and a signal as its negative: SIGKILL gives -9.
    if (int how = 0; !status && waitpid(process, &how, WNOHANG) == process) {
        status = WIFEXITED(how) ? WEXITSTATUS(how) : -WTERMSIG(how);
    }
    return status.has_value();
}

HeldKey::HeldKey(std::string key) : key(std::move(key)) {
    // The parameter of the same name has been moved from, so only the member still holds the key.
    run("xdotool keydown " + this->key);
}

HeldKey::~HeldKey() {
    // An exception that left a destructor would end the whole test run; this way it is one failed
    // expectation.
    EXPECT_NO_THROW(run("xdotool keyup " + key));
}
