#include "files/ole2_container.h"

#include "files/compound_file_reader.h"
#include "files/invalid_workbook.h"

#include <gsf/gsf.h>

#include <memory>

namespace zarvo::files {

namespace {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};

// Storages nest in real files a few levels deep; a limit keeps a crafted
// directory from exhausting the stack.
constexpr int maxStorageDepth = 64;

constexpr const char* kNotACompoundFile =
    "it is not an OLE2 compound file (the container of .xls workbooks)";

void initGsf() {
    static const bool done = [] {
        gsf_init();
        return true;
    }();
    (void)done;
}

// `limit`: no stream can be longer than the file holding it, whatever its
// directory entry claims.
void readStream(GsfInput* input, Ole2Entry& entry, std::size_t limit) {
    const gsf_off_t size = gsf_input_size(input);
    if (size < 0 || static_cast<std::uint64_t>(size) > limit) {
        throw biff8::FormatError("the stream '" + entry.name + "' cannot be read");
    }
    entry.data.resize(static_cast<std::size_t>(size));
    if (size > 0 && gsf_input_read(input, entry.data.size(), entry.data.data()) == nullptr) {
        throw biff8::FormatError("the stream '" + entry.name + "' cannot be read");
    }
}

void readStorage(GsfInfile* storage, Ole2Entry& entry, std::size_t limit, int depth) {
    if (depth > maxStorageDepth) {
        throw biff8::FormatError("the compound file's folders nest too deeply");
    }
    entry.isStorage = true;
    gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(storage), entry.classId.data());
    const int count = gsf_infile_num_children(storage);
    for (int i = 0; i < count; ++i) {
        const char* name = gsf_infile_name_by_index(storage, i);
        GObjectPtr<GsfInput> child(gsf_infile_child_by_index(storage, i));
        if (name == nullptr || !child) {
            throw biff8::FormatError("an entry of the compound file cannot be read");
        }
        Ole2Entry childEntry;
        childEntry.name = name;
        if (GSF_IS_INFILE(child.get()) && gsf_infile_num_children(GSF_INFILE(child.get())) >= 0) {
            readStorage(GSF_INFILE(child.get()), childEntry, limit, depth + 1);
        } else {
            readStream(child.get(), childEntry, limit);
        }
        entry.children.push_back(std::move(childEntry));
    }
}

void check(gboolean ok) {
    if (!ok) {
        throw std::runtime_error("the compound file could not be built");
    }
}

void writeChildren(GsfOutfile* storage, const Ole2Entry& entry) {
    for (const Ole2Entry& child : entry.children) {
        GObjectPtr<GsfOutput> output(
            gsf_outfile_new_child(storage, child.name.c_str(), child.isStorage ? TRUE : FALSE));
        if (!output) {
            throw std::runtime_error("the compound file could not be built");
        }
        if (child.isStorage) {
            check(gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(output.get()),
                                                 child.classId.data()));
            writeChildren(GSF_OUTFILE(output.get()), child);
        } else if (!child.data.empty()) {
            check(gsf_output_write(output.get(), child.data.size(), child.data.data()));
        }
        check(gsf_output_close(output.get()));
    }
}

} // namespace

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
    initGsf();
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
    GObjectPtr<GsfInput> input(
        gsf_input_memory_new(file.data(), static_cast<gsf_off_t>(file.size()), FALSE));
    GError* rawError = nullptr;
    GObjectPtr<GsfInfile> infile(gsf_infile_msole_new(input.get(), &rawError));
    const std::unique_ptr<GError, GErrorFree> error(rawError);
    if (!infile) {
        throw biff8::FormatError(kNotACompoundFile);
    }
    Ole2Entry root;
    readStorage(infile.get(), root, file.size(), 0);
    return root;
}

biff8::Bytes writeOle2(const Ole2Entry& root) {
    initGsf();
    GObjectPtr<GsfOutput> sink(gsf_output_memory_new());
    {
        GObjectPtr<GsfOutfile> outfile(gsf_outfile_msole_new(sink.get()));
        if (!outfile) {
            throw std::runtime_error("the compound file could not be built");
        }
        check(
            gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(outfile.get()), root.classId.data()));
        writeChildren(outfile.get(), root);
        check(gsf_output_close(GSF_OUTPUT(outfile.get())));
    }
    const gsf_off_t size = gsf_output_size(sink.get());
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    if (size <= 0 || bytes == nullptr) {
        throw std::runtime_error("the compound file could not be built");
    }
    return biff8::Bytes(bytes, bytes + size);
}

} // namespace zarvo::files
