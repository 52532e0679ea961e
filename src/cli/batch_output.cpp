#include "cli/batch_output.h"

#include "core/utf8_path.h"

#include <cstdint>
#include <span>

namespace zarvo::cli {

namespace {

// Rows are passed on in pieces of this size.
constexpr std::size_t kBufferSize = std::size_t{64} * 1024;

} // namespace

OutputFileBuffer::OutputFileBuffer(files::OutputFile& file) : file_(file), buffer_(kBufferSize) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

void OutputFileBuffer::drain() {
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(pbase()),
                          static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    try {
        file_.write(bytes);
    } catch (...) {
        failure_ = std::current_exception();
        throw;
    }
}

bool OutputFileBuffer::tryDrain() {
    try {
        drain();
        return true;
    } catch (...) {
        return false; // kept in failure_
    }
}

OutputFileBuffer::int_type OutputFileBuffer::overflow(int_type c) {
    if (!tryDrain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int OutputFileBuffer::sync() {
    if (!file_.writtenThrough()) {
        return 0; // nobody reads the temporary file before it is in place
    }
    return tryDrain() ? 0 : -1;
}

BatchOutput::BatchOutput(const std::string* file, std::ostream& standardOutput)
    : stream_(&standardOutput) {
    if (file == nullptr || *file == "-") {
        return;
    }
    file_ = std::make_unique<files::OutputFile>(pathFromUtf8(*file),
                                                files::OutputFile::Devices::WriteThrough);
    buffer_ = std::make_unique<OutputFileBuffer>(*file_);
    fileStream_ = std::make_unique<std::ostream>(buffer_.get());
    stream_ = fileStream_.get();
}

void BatchOutput::flush() {
    stream_->flush();
}

void BatchOutput::check() const {
    if (buffer_ && buffer_->failure()) {
        std::rethrow_exception(buffer_->failure());
    }
}

void BatchOutput::commit() {
    if (!file_) {
        stream_->flush();
        return;
    }
    buffer_->drain();
    file_->commit();
}

} // namespace zarvo::cli
