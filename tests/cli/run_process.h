// Runs a program as a child process and collects what it printed and its
// exit status.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace zarvo::test {

struct ProcessResult {
    int exitStatus = -1; // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// `environment` entries replace or add to the test's own environment; the
// program starts in `folder` when one is given. `program` is an absolute
// path.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& environment = {},
                         const std::string& input = {}, const std::string& folder = {});

// A program the test talks to while it runs: its standard input and output
// are pipes; what it writes to standard error comes with finish().
class PipedProcess {
public:
    PipedProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& environment = {});
    // Closes its input and, when it still runs, ends it.
    ~PipedProcess();
    PipedProcess(const PipedProcess&) = delete;
    PipedProcess& operator=(const PipedProcess&) = delete;

    void write(const std::string& text);
    void closeInput();
    // Its output until `lines` more lines have come or `timeout` has
    // passed: what came by then.
    std::string readLines(std::size_t lines, std::chrono::milliseconds timeout);
    // Closes its input, then the rest of its output and its exit status
    // once it has ended.
    ProcessResult finish();

private:
    struct Files;
    std::unique_ptr<Files> files_;
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
};

} // namespace zarvo::test
