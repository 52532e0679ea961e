// Replacing files all or nothing: permissions of new and replaced files,
// links, and failures that must leave the old file and no temporary file.

#include "files/atomic_file.h"

#include "core/errors.h"
#include "unprivileged_child.h"
#include "writer_test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zarvo::files::test {
namespace {

std::span<const std::uint8_t> bytesSpan(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

mode_t modeOf(const fs::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

std::string messageOf(const fs::path& target, const std::string& content) {
    try {
        writeFileAtomically(target, bytesSpan(content));
    } catch (const FileError& error) {
        return error.what();
    }
    return "no error";
}

class UmaskGuard {
public:
    explicit UmaskGuard(mode_t mask) : old_(::umask(mask)) {}
    ~UmaskGuard() { ::umask(old_); }

private:
    mode_t old_;
};

TEST(AtomicFile, NewFileGetsTheUsualPermissions) {
    TempFolder folder;
    for (const mode_t mask : {mode_t{022}, mode_t{027}}) {
        const UmaskGuard guard(mask);
        const fs::path file = folder / ("new-" + std::to_string(mask));
        writeFileAtomically(file, bytesSpan("content"));
        EXPECT_EQ(fileBytes(file), "content");
        EXPECT_EQ(modeOf(file), 0666 & ~mask);
    }
}

TEST(AtomicFile, ReplacedFileKeepsItsMode) {
    TempFolder folder;
    const fs::path file = folder / "private.xls";
    writeBytes(file, "old");
    ::chmod(file.c_str(), 0604);
    writeFileAtomically(file, bytesSpan("new content"));
    EXPECT_EQ(fileBytes(file), "new content");
    EXPECT_EQ(modeOf(file), 0604U);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"private.xls"});
}

TEST(AtomicFile, LinkStaysALinkToTheNewContent) {
    TempFolder folder;
    fs::create_directory(folder / "real");
    writeBytes(folder / "real" / "book.xls", "old");
    fs::create_symlink(folder / "real" / "book.xls", folder / "link.xls");
    writeFileAtomically(folder / "link.xls", bytesSpan("new"));
    EXPECT_TRUE(fs::is_symlink(folder / "link.xls"));
    EXPECT_EQ(fileBytes(folder / "real" / "book.xls"), "new");
}

TEST(AtomicFile, MissingFolderIsReported) {
    TempFolder folder;
    const fs::path target = folder / "no such folder" / "book.xls";
    EXPECT_EQ(messageOf(target, "x"),
              "Cannot write '" + target.string() + "': No such file or directory");
    EXPECT_TRUE(folder.entries().empty());
}

TEST(AtomicFile, FolderInThePlaceOfTheFileIsReported) {
    TempFolder folder;
    fs::create_directory(folder / "book.xls");
    EXPECT_EQ(messageOf(folder / "book.xls", "x"),
              "Cannot write '" + (folder / "book.xls").string() + "': Is a directory");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"book.xls"});
}

TEST(AtomicFile, ReadOnlyFolderLeavesTheOldFile) {
    TempFolder folder;
    const fs::path file = folder / "book.xls";
    writeBytes(file, "old");
    giveToChildUser(folder.path());
    giveToChildUser(file);
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(runAsUnprivilegedUser([&] { return messageOf(file, "new"); }),
              "Cannot write '" + file.string() + "': Permission denied");
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(fileBytes(file), "old");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"book.xls"});
}

// An existing file, named directly or through a link, that the user made
// read-only or left writable; the folder is writable either way.
struct ExistingTarget {
    const char* name;
    mode_t mode;
    bool throughLink;
    bool refused;
};

void PrintTo(const ExistingTarget& target, std::ostream* os) {
    *os << target.name;
}

class ReplacingAsTheOwner : public testing::TestWithParam<ExistingTarget> {};

TEST_P(ReplacingAsTheOwner, AReadOnlyFileIsRefusedAndKeptByteForByte) {
    const ExistingTarget& param = GetParam();
    TempFolder folder;
    const fs::path file = folder / "book.xls";
    writeBytes(file, "old content");
    ::chmod(file.c_str(), param.mode);
    fs::path target = file;
    if (param.throughLink) {
        target = folder / "link.xls";
        fs::create_symlink(file, target);
        giveToChildUser(target);
    }
    giveToChildUser(folder.path());
    giveToChildUser(file);

    const std::string message =
        runAsUnprivilegedUser([&] { return messageOf(target, "new content"); });
    if (param.refused) {
        EXPECT_EQ(message, "Cannot write '" + target.string() + "': Permission denied");
        EXPECT_EQ(fileBytes(file), "old content");
    } else {
        EXPECT_EQ(message, "no error");
        EXPECT_EQ(fileBytes(file), "new content");
    }
    EXPECT_EQ(modeOf(file), param.mode);
    EXPECT_EQ(fs::is_symlink(target), param.throughLink);
    EXPECT_EQ(folder.entries().size(), param.throughLink ? 2U : 1U);
}

INSTANTIATE_TEST_SUITE_P(Targets, ReplacingAsTheOwner,
                         testing::Values(ExistingTarget{"Writable", 0644, false, false},
                                         ExistingTarget{"ReadOnly", 0444, false, true},
                                         ExistingTarget{"OwnerReadOnlyOthersWritable", 0466, false,
                                                        true},
                                         ExistingTarget{"LinkToWritable", 0640, true, false},
                                         ExistingTarget{"LinkToReadOnly", 0444, true, true}),
                         [](const testing::TestParamInfo<ExistingTarget>& info) {
                             return std::string(info.param.name);
                         });

// A file size limit makes the write fail half way, as a full disk does, even
// for root.
TEST(AtomicFile, WriteFailingHalfWayLeavesTheOldFileAndNoTemporaryFile) {
    TempFolder folder;
    const fs::path file = folder / "book.xls";
    writeBytes(file, "old content");

    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    ::getrlimit(RLIMIT_FSIZE, &oldLimit);
    rlimit small = oldLimit;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string message = messageOf(file, std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(message, "Cannot write '" + file.string() + "': File too large");
    EXPECT_EQ(fileBytes(file), "old content");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"book.xls"});
}

// --- Pipes and devices: never replaced by a regular file

// A named pipe, or (as root, which CI is) a character device node like
// /dev/null made in the test's own folder; nothing when it cannot be made.
struct SpecialFile {
    const char* name;
    mode_t type;
};

bool makeNode(const fs::path& path, const SpecialFile& kind) {
    if (kind.type == S_IFIFO) {
        return ::mkfifo(path.c_str(), 0644) == 0;
    }
    return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
}

mode_t typeOf(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & S_IFMT;
}

// What a pipe receives: read on a thread of its own, since opening a pipe
// for writing waits for its reader.
class PipeReader {
public:
    explicit PipeReader(const fs::path& pipe)
        : thread_([this, pipe] { text_ = fileBytes(pipe); }) {}
    std::string text() {
        thread_.join();
        return text_;
    }

private:
    std::string text_;
    std::thread thread_;
};

class SpecialTarget : public testing::TestWithParam<SpecialFile> {
protected:
    void SetUp() override {
        if (!makeNode(node_, GetParam())) {
            GTEST_SKIP() << "a device node needs root";
        }
    }
    TempFolder folder_;
    fs::path node_ = folder_ / "out.csv";
};

TEST_P(SpecialTarget, TheAtomicWriteRefusesItAndLeavesTheNode) {
    fs::create_symlink(node_, folder_ / "link.csv");
    for (const fs::path& target : {node_, folder_ / "link.csv"}) {
        EXPECT_EQ(messageOf(target, "x"),
                  "Cannot write '" + target.string() + "': not a regular file");
    }
    EXPECT_EQ(typeOf(node_), GetParam().type);
    EXPECT_EQ(folder_.entries(), (std::vector<std::string>{"link.csv", "out.csv"}));
}

TEST_P(SpecialTarget, TheCommandLinesWriteGoesThroughIt) {
    fs::create_symlink(node_, folder_ / "link.csv");
    for (const fs::path& target : {node_, folder_ / "link.csv"}) {
        std::optional<PipeReader> reader;
        if (GetParam().type == S_IFIFO) {
            reader.emplace(node_);
        }
        writeOutputFile(target, bytesSpan("rows\n"));
        if (reader) {
            EXPECT_EQ(reader->text(), "rows\n");
        }
    }
    EXPECT_EQ(typeOf(node_), GetParam().type);
    EXPECT_EQ(typeOf(folder_ / "link.csv"), S_IFLNK);
    EXPECT_EQ(folder_.entries(), (std::vector<std::string>{"link.csv", "out.csv"}));
}

INSTANTIATE_TEST_SUITE_P(Nodes, SpecialTarget,
                         testing::Values(SpecialFile{"Fifo", S_IFIFO},
                                         SpecialFile{"CharacterDevice", S_IFCHR}),
                         [](const testing::TestParamInfo<SpecialFile>& info) {
                             return std::string(info.param.name);
                         });

TEST(OutputFile, ARegularFileOrALinkToOneIsReplacedAtomically) {
    TempFolder folder;
    writeBytes(folder / "real.csv", "old");
    fs::create_symlink(folder / "real.csv", folder / "link.csv");
    writeOutputFile(folder / "link.csv", bytesSpan("new"));
    EXPECT_EQ(typeOf(folder / "link.csv"), S_IFLNK);
    EXPECT_EQ(fileBytes(folder / "real.csv"), "new");
    writeOutputFile(folder / "made.csv", bytesSpan("made"));
    EXPECT_EQ(fileBytes(folder / "made.csv"), "made");
}

// --- Written a piece at a time (zarvo-cli batch)

// The old file stays whole until the last piece is in: a reader of the
// target never sees part of the new content, and a write dropped half way
// leaves the old file and no temporary file.
TEST(OutputFile, PiecesReplaceTheFileOnlyAtCommit) {
    TempFolder folder;
    const fs::path file = folder / "results.csv";
    for (const bool committed : {false, true}) {
        writeBytes(file, "old rows");
        {
            OutputFile out(file, OutputFile::Devices::WriteThrough);
            EXPECT_FALSE(out.writtenThrough());
            out.write(bytesSpan("first row\n"));
            out.write(bytesSpan("second row\n"));
            EXPECT_EQ(fileBytes(file), "old rows");
            EXPECT_EQ(folder.entries().size(), 2u); // the target and the temporary file
            if (committed) {
                out.commit();
            }
        }
        EXPECT_EQ(fileBytes(file), committed ? "first row\nsecond row\n" : "old rows");
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"results.csv"});
    }
}

// A pipe gets each piece as it is written, before the end.
TEST(OutputFile, APipeGetsEachPieceAtOnce) {
    TempFolder folder;
    const fs::path pipe = folder / "rows";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // Opened for reading first, without waiting, so that the writer's open
    // does not wait for a reader.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    OutputFile out(pipe, OutputFile::Devices::WriteThrough);
    EXPECT_TRUE(out.writtenThrough());
    std::string seen(64, '\0');
    for (const std::string piece : {"first row\n", "second row\n"}) {
        out.write(bytesSpan(piece));
        const ssize_t got = ::read(reader, seen.data(), seen.size());
        EXPECT_EQ(got > 0 ? seen.substr(0, static_cast<std::size_t>(got)) : "", piece);
    }
    out.commit();
    ::close(reader);
    EXPECT_EQ(typeOf(pipe), mode_t{S_IFIFO});
}

} // namespace
} // namespace zarvo::files::test
