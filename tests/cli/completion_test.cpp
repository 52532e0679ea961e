// The bash completion of zarvo-cli as a user meets it: an interactive bash
// on a terminal with the completion loaded, a line typed and Tab pressed.
// A key bound to print readline's line shows what the Tab left there, with
// the quoting and the space (or none) that readline added.
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class InteractiveBash {
public:
    explicit InteractiveBash(const fs::path& folder) {
        const std::string path = fs::path(ZARVO_CLI).parent_path().string() + ":/usr/bin:/bin";
        winsize size{};
        size.ws_row = 40;
        size.ws_col = 250;
        pid_ = forkpty(&terminal_, nullptr, nullptr, &size);
        if (pid_ < 0) {
            throw std::runtime_error("forkpty failed");
        }
        if (pid_ == 0) {
            // The child: a bash of its own, nothing of the user's set-up.
            if (chdir(folder.c_str()) != 0) {
                _exit(127);
            }
            clearenv();
            setenv("PATH", path.c_str(), 1);
            setenv("HOME", folder.c_str(), 1);
            setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
            setenv("LANG", "C.UTF-8", 1);
            setenv("TERM", "dumb", 1);
            setenv("PS1", "$ ", 1);
            setenv("INPUTRC", "/dev/null", 1);
            execl("/bin/bash", "bash", "--norc", "--noprofile", "-i", static_cast<char*>(nullptr));
            _exit(127);
        }
        send(std::string("source '") + ZARVO_COMPLETION + "'\n");
        send("bind -x '\"\\C-t\": printf \"<%s>\\n\" \"$READLINE_LINE\"'\n");
        // Until readline shows its prompt the terminal is in cooked mode,
        // where C-u would empty the line before readline sees it.
        send("printf '%s\\n' 'set'-'up'\n");
        waitFor(std::regex("set-up\r?\n\\$ "));
    }
    ~InteractiveBash() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        close(terminal_);
    }
    InteractiveBash(const InteractiveBash&) = delete;
    InteractiveBash& operator=(const InteractiveBash&) = delete;

    // The line after `typed` and a Tab (C-t prints it, C-u empties it).
    std::string complete(const std::string& typed) {
        send(typed + "\t\x14\x15");
        return waitFor(std::regex("<(zarvo-cli[^>\r\n]*)>\r?\n"));
    }

private:
    void send(const std::string& text) const {
        if (write(terminal_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            throw std::runtime_error("cannot write to the terminal");
        }
    }
    // The first group of `pattern` in what bash writes next.
    std::string waitFor(const std::regex& pattern) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::smatch match;
        while (!std::regex_search(seen_, match, pattern)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{terminal_, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                throw std::runtime_error("bash wrote no answer; it wrote: " + seen_);
            }
            char buffer[4096];
            const ssize_t got = read(terminal_, buffer, sizeof buffer);
            if (got <= 0) {
                throw std::runtime_error("the terminal closed; bash wrote: " + seen_);
            }
            seen_.append(buffer, static_cast<std::size_t>(got));
        }
        std::string found = match.size() > 1 ? match[1].str() : match[0].str();
        seen_ = match.suffix();
        return found;
    }

    int terminal_ = -1;
    pid_t pid_ = -1;
    std::string seen_;
};

TEST(BashCompletion, TownsAreQuotedAndFoldersEndInASlash) {
    const zarvo::test::ScratchFolder folder;
    fs::create_directory(folder.path() / "results");
    fs::create_directory(folder.path() / "my data");
    std::ofstream(folder.path() / "cases.csv") << "d\n12\n";
    std::ofstream(folder.path() / "notes.txt") << "not cases\n";
    InteractiveBash bash(folder.path());

    struct Case {
        std::string typed;
        std::string line;
    };
    const std::vector<Case> cases{
        {"zarvo-cli cal", "zarvo-cli calc "},
        {"zarvo-cli cas", "zarvo-cli cases "},
        {"zarvo-cli calc --vers", "zarvo-cli calc --version "},
        {"zarvo-cli cases --corr", "zarvo-cli cases --correlation "},
        {"zarvo-cli calc --roof=mono", "zarvo-cli calc --roof=monopitch"},
        {"zarvo-cli calc --roof=duopitch-c", "zarvo-cli calc --roof=duopitch-canopy "},
        {"zarvo-cli calc --terrain II", "zarvo-cli calc --terrain II"},
        // A town with a space: one word, quoted as the user began it.
        {"zarvo-cli calc --town Вел", "zarvo-cli calc --town Велико\\ Търново "},
        {"zarvo-cli calc --town \"Вел", "zarvo-cli calc --town \"Велико Търново\" "},
        {"zarvo-cli calc --town 'Вел", "zarvo-cli calc --town 'Велико Търново' "},
        {"zarvo-cli calc --town=Вел", "zarvo-cli calc --town=Велико\\ Търново "},
        {"zarvo-cli profile --town Ст", "zarvo-cli profile --town Ст.Загора "},
        // A folder ends in "/" with no space; a file ends the word.
        {"zarvo-cli calc --data res", "zarvo-cli calc --data results/"},
        {"zarvo-cli calc --data=res", "zarvo-cli calc --data=results/"},
        {"zarvo-cli calc --data my", "zarvo-cli calc --data my\\ data/"},
        {"zarvo-cli batch res", "zarvo-cli batch results/"},
        {"zarvo-cli batch cas", "zarvo-cli batch cases.csv "},
        {"zarvo-cli batch no", "zarvo-cli batch no"},
        {"zarvo-cli batch cases.csv -o res", "zarvo-cli batch cases.csv -o results/"},
        {"zarvo-cli batch cases.csv --ca", "zarvo-cli batch cases.csv --cases "},
        {"zarvo-cli calc --params not", "zarvo-cli calc --params notes.txt "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bash.complete(c.typed), c.line) << c.typed;
    }
}

} // namespace
