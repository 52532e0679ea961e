// libgsf, loaded the first time a compound file is written or read through
// it (saving a workbook, adding a sheet to one). Linked in, it and the GLib,
// GIO and XML libraries behind it would be loaded and set up at every start
// of the program, which reads workbooks without it.
#pragma once

#include <gsf/gsf.h>

namespace zarvo::files {

// The functions the program calls, as libgsf declares them.
struct GsfLibrary {
    decltype(&::gsf_init) init;
    decltype(&::g_object_unref) objectUnref;
    decltype(&::g_error_free) errorFree;
    decltype(&::g_type_check_instance_is_a) instanceIsA;
    decltype(&::gsf_infile_get_type) infileType;
    decltype(&::gsf_input_memory_new) inputMemoryNew;
    decltype(&::gsf_input_size) inputSize;
    decltype(&::gsf_input_read) inputRead;
    decltype(&::gsf_infile_msole_new) infileMsoleNew;
    decltype(&::gsf_infile_msole_get_class_id) infileMsoleClassId;
    decltype(&::gsf_infile_num_children) infileChildCount;
    decltype(&::gsf_infile_name_by_index) infileChildName;
    decltype(&::gsf_infile_child_by_index) infileChild;
    decltype(&::gsf_output_memory_new) outputMemoryNew;
    decltype(&::gsf_output_memory_get_bytes) outputMemoryBytes;
    decltype(&::gsf_output_size) outputSize;
    decltype(&::gsf_output_write) outputWrite;
    decltype(&::gsf_output_close) outputClose;
    decltype(&::gsf_outfile_msole_new) outfileMsoleNew;
    decltype(&::gsf_outfile_msole_set_class_id) outfileMsoleSetClassId;
    decltype(&::gsf_outfile_new_child) outfileNewChild;

    // Whether `input` is a storage (it has children) rather than a stream.
    bool isStorage(GsfInput* input) const;

    // The library, loaded and set up on the first call; throws
    // std::runtime_error naming the library when it cannot be loaded.
    static const GsfLibrary& get();
};

} // namespace zarvo::files
