#include "run_process.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zarvo::test {

namespace {

// A temporary file that is removed when it goes out of scope.
class TempFile {
public:
    TempFile() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zarvo-cli-test-XXXXXX").string();
        const int fd = mkstemp(pattern.data());
        if (fd < 0) {
            throw std::runtime_error("mkstemp failed");
        }
        close(fd);
        path_ = pattern;
    }
    ~TempFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return path_; }
    std::string read() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void write(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }

private:
    std::string path_;
};

class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// The arguments and the environment of a child, as posix_spawn takes them:
// `environment` replaces or adds to the test's own.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::vector<std::string>& args,
                const std::map<std::string, std::string>& environment) {
        argStore_.push_back(program);
        argStore_.insert(argStore_.end(), args.begin(), args.end());
        for (std::string& arg : argStore_) {
            argv_.push_back(arg.data());
        }
        argv_.push_back(nullptr);
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            if (environment.find(name) == environment.end()) {
                envStore_.push_back(text);
            }
        }
        for (const auto& [name, value] : environment) {
            envStore_.push_back(name + "=" + value);
        }
        for (std::string& entry : envStore_) {
            envp_.push_back(entry.data());
        }
        envp_.push_back(nullptr);
    }
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    char* const* argv() { return argv_.data(); }
    char* const* envp() { return envp_.data(); }

private:
    std::vector<std::string> argStore_;
    std::vector<char*> argv_;
    std::vector<std::string> envStore_;
    std::vector<char*> envp_;
};

int waitFor(pid_t pid, const std::string& program) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("cannot wait for " + program);
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& environment,
                         const std::string& input, const std::string& folder) {
    TempFile in;
    TempFile out;
    TempFile err;
    in.write(input);

    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), 0, in.path().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(actions.get(), 1, out.path().c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(actions.get(), 2, err.path().c_str(), O_WRONLY | O_TRUNC, 0);
    if (!folder.empty()) {
        posix_spawn_file_actions_addchdir_np(actions.get(), folder.c_str());
    }

    CommandLine line(program, args, environment);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), actions.get(), nullptr, line.argv(), line.envp()) != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    ProcessResult result;
    result.exitStatus = waitFor(pid, program);
    result.out = out.read();
    result.err = err.read();
    return result;
}

struct PipedProcess::Files {
    TempFile err;
    std::string program;
};

PipedProcess::PipedProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::map<std::string, std::string>& environment)
    : files_(std::make_unique<Files>()) {
    files_->program = program;
    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make pipes");
    }
    FileActions actions;
    posix_spawn_file_actions_adddup2(actions.get(), input[0], 0);
    posix_spawn_file_actions_adddup2(actions.get(), output[1], 1);
    posix_spawn_file_actions_addopen(actions.get(), 2, files_->err.path().c_str(),
                                     O_WRONLY | O_TRUNC, 0);
    CommandLine line(program, args, environment);
    const int spawned =
        posix_spawn(&pid_, program.c_str(), actions.get(), nullptr, line.argv(), line.envp());
    close(input[0]);
    close(output[1]);
    input_ = input[1];
    output_ = output[0];
    if (spawned != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + program);
    }
}

PipedProcess::~PipedProcess() {
    closeInput();
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) {
        close(output_);
    }
}

void PipedProcess::write(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(input_, text.data() + done, text.size() - done);
        if (written < 0 && errno != EINTR) {
            throw std::runtime_error("cannot write to " + files_->program);
        }
        done += written > 0 ? static_cast<std::size_t>(written) : 0;
    }
}

void PipedProcess::closeInput() {
    if (input_ >= 0) {
        close(input_);
        input_ = -1;
    }
}

std::string PipedProcess::readLines(std::size_t lines, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::string text;
    std::size_t seen = 0;
    while (seen < lines) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd ready{output_, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        char c = 0;
        // A byte at a time: nothing past the lines asked for is taken.
        if (read(output_, &c, 1) != 1) {
            break;
        }
        text += c;
        seen += c == '\n' ? 1 : 0;
    }
    return text;
}

ProcessResult PipedProcess::finish() {
    closeInput();
    ProcessResult result;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(output_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        result.out.append(buffer, static_cast<std::size_t>(got));
    }
    result.exitStatus = waitFor(pid_, files_->program);
    pid_ = -1;
    result.err = files_->err.read();
    return result;
}

} // namespace zarvo::test
