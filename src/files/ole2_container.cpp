/*
 * Reads an OLE2 compound file into a tree of Ole2Entry values and writes such a tree back out,
 * both through libgsf reached via GsfLibrary::get(). Reading first has checkCompoundFile vet the
 * bytes. It then opens them as an in-memory input and descends storages recursively, copying each
 * stream's bytes and each storage's class id. Writing walks the same tree depth first, creating,
 * filling and closing each child before its next sibling, then closes the outfile before the
 * memory sink's bytes are copied. The libgsf objects and the GError are held by unique_ptrs, so a
 * throw partway still releases them.
 */
#include "files/ole2_container.h"

#include "files/compound_file_reader.h"
#include "files/gsf_library.h"
#include "files/invalid_workbook.h"

#include <memory>

namespace zarvo::files {

namespace {

// Deleter for GObjectPtr: hands the object to GsfLibrary's objectUnref when its owner goes out of
// scope.
struct GObjectUnref {
    void operator()(gpointer object) const { GsfLibrary::get().objectUnref(object); }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Lets a std::unique_ptr release the GError that infileMsoleNew may fill in, whether or not the
// open succeeds.
struct GErrorFree {
    void operator()(GError* error) const { GsfLibrary::get().errorFree(error); }
};

// The casts of GObject's macros, without their type checks: the objects come
// straight from the constructors of those types.
template <typename To, typename From> To* as(From* object) {
    return reinterpret_cast<To*>(object);
}

// Storages nest in real files a few levels deep; a limit keeps a crafted
// directory from exhausting the stack.
constexpr int maxStorageDepth = 64;

// One message serves both when checkCompoundFile rejects the bytes and when libgsf cannot open
// them, so the caller sees the same reason either way.
constexpr const char* kNotACompoundFile =
    "it is not an OLE2 compound file (the container of .xls workbooks)";

// `limit`: no stream can be longer than the file holding it, whatever its
// directory entry claims.
void readStream(const GsfLibrary& gsf, GsfInput* input, Ole2Entry& entry, std::size_t limit) {
    // A negative size, or one above `limit`, is refused before any allocation, so a forged length
    // cannot make resize claim more memory than the whole file holds.
    const gsf_off_t size = gsf.inputSize(input);
    if (size < 0 || static_cast<std::uint64_t>(size) > limit) {
        throw biff8::FormatError("the stream '" + entry.name + "' cannot be read");
    }
    entry.data.resize(static_cast<std::size_t>(size));
    // An empty stream skips the read; otherwise a null return means libgsf could not deliver the
    // requested bytes.
    if (size > 0 && gsf.inputRead(input, entry.data.size(), entry.data.data()) == nullptr) {
        throw biff8::FormatError("the stream '" + entry.name + "' cannot be read");
    }
}

// Fills `entry` from a storage: marks it as one, copies its 16-byte class id, then recurses into
// child storages with depth + 1 and reads child streams whole, keeping libgsf's child order. The
// root is read at depth 0, so 65 levels (0 to 64) are accepted before the throw.
void readStorage(const GsfLibrary& gsf, GsfInfile* storage, Ole2Entry& entry, std::size_t limit,
                 int depth) {
    if (depth > maxStorageDepth) {
        throw biff8::FormatError("the compound file's folders nest too deeply");
    }
    entry.isStorage = true;
    gsf.infileMsoleClassId(as<GsfInfileMSOle>(storage), entry.classId.data());
    const int count = gsf.infileChildCount(storage);
    for (int i = 0; i < count; ++i) {
        const char* name = gsf.infileChildName(storage, i);
        // The child is owned here and released at the end of each iteration, also when the
        // recursive read throws.
        GObjectPtr<GsfInput> child(gsf.infileChild(storage, i));
        if (name == nullptr || !child) {
            throw biff8::FormatError("an entry of the compound file cannot be read");
        }
        Ole2Entry childEntry;
        childEntry.name = name;
        if (gsf.isStorage(child.get())) {
            readStorage(gsf, as<GsfInfile>(child.get()), childEntry, limit, depth + 1);
        } else {
            readStream(gsf, child.get(), childEntry, limit);
        }
        entry.children.push_back(std::move(childEntry));
    }
}

// Turns libgsf's gboolean results while writing into std::runtime_error, not FormatError: a
// failure here lies in building the output, not in the input.
void check(gboolean ok) {
    if (!ok) {
        throw std::runtime_error("the compound file could not be built");
    }
}

// A storage gets its class id and all its own children before it is closed; a stream gets its
// bytes, and an empty stream is created and closed without a write.
void writeChildren(const GsfLibrary& gsf, GsfOutfile* storage, const Ole2Entry& entry) {
    for (const Ole2Entry& child : entry.children) {
        GObjectPtr<GsfOutput> output(
            gsf.outfileNewChild(storage, child.name.c_str(), child.isStorage ? TRUE : FALSE));
        if (!output) {
            throw std::runtime_error("the compound file could not be built");
        }
        if (child.isStorage) {
            check(gsf.outfileMsoleSetClassId(as<GsfOutfileMSOle>(output.get()),
                                             child.classId.data()));
            writeChildren(gsf, as<GsfOutfile>(output.get()), child);
        } else if (!child.data.empty()) {
            check(gsf.outputWrite(output.get(), child.data.size(), child.data.data()));
        }
        // Each child is closed before the next sibling is created; for a storage this comes after
        // the recursion has closed all its descendants.
        check(gsf.outputClose(output.get()));
    }
}

} // namespace

// Searches the direct children only, in order, so the first of two names differing only in ASCII
// case wins. Only A–Z are folded: "Workbook" matches "WORKBOOK", but non-ASCII bytes must match
// exactly.
Ole2Entry* Ole2Entry::child(std::string_view childName) {
    const auto sameAscii = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
            if (lower(a[i]) != lower(b[i])) {
                return false;
            }
        }
        return true;
    };
    for (Ole2Entry& entry : children) {
        if (sameAscii(entry.name, childName)) {
            return &entry;
        }
    }
    return nullptr;
}

Ole2Entry readOle2(biff8::ByteView file) {
    // Empty input is refused before any checking. The returned root keeps an empty name and takes
    // the root storage's class id and children.
    if (file.empty()) {
        throw biff8::FormatError("the file is empty");
    }
    // libgsf is given only a file whose directory and streams have been
    // checked: on broken ones it leaks and prints warnings.
    try {
        xlsread::checkCompoundFile(file);
    } catch (const xlsread::InvalidWorkbook&) {
        throw biff8::FormatError(kNotACompoundFile);
    }
    const GsfLibrary& gsf = GsfLibrary::get();
    GObjectPtr<GsfInput> input(
        gsf.inputMemoryNew(file.data(), static_cast<gsf_off_t>(file.size()), FALSE));
    GError* rawError = nullptr;
    GObjectPtr<GsfInfile> infile(gsf.infileMsoleNew(input.get(), &rawError));
    // The error is only freed, never reported: a failed open gives the same message as a failed
    // check.
    const std::unique_ptr<GError, GErrorFree> error(rawError);
    if (!infile) {
        throw biff8::FormatError(kNotACompoundFile);
    }
    Ole2Entry root;
    readStorage(gsf, infile.get(), root, file.size(), 0);
    return root;
}

biff8::Bytes writeOle2(const Ole2Entry& root) {
    const GsfLibrary& gsf = GsfLibrary::get();
    GObjectPtr<GsfOutput> sink(gsf.outputMemoryNew());
    {
        // Scoped so that the outfile is closed and released before the sink's size and bytes are
        // read below.
        GObjectPtr<GsfOutfile> outfile(gsf.outfileMsoleNew(sink.get()));
        if (!outfile) {
            throw std::runtime_error("the compound file could not be built");
        }
        check(gsf.outfileMsoleSetClassId(as<GsfOutfileMSOle>(outfile.get()), root.classId.data()));
        writeChildren(gsf, outfile.get(), root);
        check(gsf.outputClose(as<GsfOutput>(outfile.get())));
    }
    const gsf_off_t size = gsf.outputSize(sink.get());
    const guint8* bytes = gsf.outputMemoryBytes(as<GsfOutputMemory>(sink.get()));
    // A zero size or a missing buffer counts as a failed build.
    if (size <= 0 || bytes == nullptr) {
        throw std::runtime_error("the compound file could not be built");
    }
    // The bytes are copied out before `sink` is released on return.
    return biff8::Bytes(bytes, bytes + size);
}

} // namespace zarvo::files
