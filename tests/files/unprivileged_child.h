// Running part of a test as a user that file permissions apply to. The tests
// run as root in CI, and root writes a read-only file all the same; there
// the part runs in a child process that has dropped to nobody (65534).
// Run as any other user, the child keeps that user.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zarvo::files::test {

constexpr uid_t kUnprivilegedUser = 65534;
constexpr gid_t kUnprivilegedGroup = 65534;

inline bool runningAsRoot() {
    return ::geteuid() == 0;
}

// Makes `path` belong to the user the child runs as, as the files a user
// saves belong to that user.
inline void giveToChildUser(const std::filesystem::path& path) {
    if (runningAsRoot() && ::lchown(path.c_str(), kUnprivilegedUser, kUnprivilegedGroup) != 0) {
        throw std::runtime_error("cannot hand " + path.string() + " to the unprivileged user");
    }
}

// Runs `action` in a child process as described above and returns the text
// it returned; the child's own failures (it could not drop, it threw, it
// died) come back as text too, so that the caller's assertions show them.
inline std::string runAsUnprivilegedUser(const std::function<std::string()>& action) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return std::string("no pipe: ") + std::strerror(errno);
    }
    std::fflush(nullptr); // nothing buffered is written twice
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return std::string("no child process: ") + std::strerror(errno);
    }
    if (child == 0) {
        ::close(channel[0]);
        std::string result;
        // Groups first: once the user id is dropped they can no longer be.
        if (runningAsRoot() && (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedGroup) != 0 ||
                                ::setuid(kUnprivilegedUser) != 0)) {
            result = std::string("cannot drop to the unprivileged user: ") + std::strerror(errno);
        } else {
            try {
                result = action();
            } catch (const std::exception& error) {
                result = std::string("the child threw: ") + error.what();
            }
        }
        for (std::size_t sent = 0; sent < result.size();) {
            const ssize_t count = ::write(channel[1], result.data() + sent, result.size() - sent);
            if (count <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(count);
        }
        // No destructors and no exit handlers: they belong to the parent.
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(channel[0], buffer, sizeof buffer);
        if (count > 0) {
            result.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child process ended abnormally (status " + std::to_string(status) + ")";
    }
    return result;
}

} // namespace zarvo::files::test
