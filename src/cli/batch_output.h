// Where zarvo-cli batch writes its rows, as they come: standard output, or
// the file -o names. A file is written into a temporary file beside it and
// put in its place whole at the end, so that a batch that stops leaves the
// old file as it was; a named pipe or a character device is written
// through.
#pragma once

#include "files/atomic_file.h"

#include <exception>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace zarvo::cli {

// The stream's buffer over an OutputFile: it passes its bytes on when it is
// full and, for a file written through, when flushed. A write that fails
// makes the stream bad and is kept for BatchOutput::check().
class OutputFileBuffer : public std::streambuf {
public:
    explicit OutputFileBuffer(files::OutputFile& file);
    // Passes on what is held; throws the FileError of a write that failed.
    void drain();
    const std::exception_ptr& failure() const { return failure_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool tryDrain();

    files::OutputFile& file_;
    std::vector<char> buffer_;
    std::exception_ptr failure_;
};

class BatchOutput {
public:
    // `file`: what -o names ("-" standard output), or nullptr for standard
    // output. Throws FileError when the file cannot be written.
    BatchOutput(const std::string* file, std::ostream& standardOutput);

    std::ostream& stream() { return *stream_; }
    // Passes on what was written where a reader sees it at once (standard
    // output, a pipe); a file gets it in its place at the end.
    void flush();
    // Throws the FileError of a write to the file that failed.
    void check() const;
    // Puts the file whole in its place (standard output: flushes it).
    // Throws FileError.
    void commit();

private:
    std::unique_ptr<files::OutputFile> file_;
    std::unique_ptr<OutputFileBuffer> buffer_;
    std::unique_ptr<std::ostream> fileStream_;
    std::ostream* stream_;
};

} // namespace zarvo::cli
