#include "files/compound_file_writer.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace zarvo::files::xlsread {
namespace {

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T> using GsfRef = std::unique_ptr<T, ObjectUnref>;

void check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("the compound file could not be written (") + what +
                                 ")");
    }
}

} // namespace

void writeCompoundFile(std::FILE* out, const std::string& streamName,
                       std::span<const std::uint8_t> bytes) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { gsf_init(); });

    const GsfRef<GsfOutput> sink(gsf_output_stdio_new_FILE("workbook", out, TRUE));
    check(sink != nullptr, "output");
    const GsfRef<GsfOutfile> ole(gsf_outfile_msole_new(sink.get()));
    check(ole != nullptr, "container");
    const GsfRef<GsfOutput> stream(gsf_outfile_new_child(ole.get(), streamName.c_str(), FALSE));
    check(stream != nullptr, "stream");
    check(gsf_output_write(stream.get(), bytes.size(), bytes.data()), "stream");
    check(gsf_output_close(stream.get()), "stream");
    // Closing the container writes its tables and closes the sink too.
    check(gsf_output_close(GSF_OUTPUT(ole.get())), "container");
}

} // namespace zarvo::files::xlsread
