/*
 * Loads libgsf at run time with dlopen and fills a GsfLibrary table with each function the program
 * calls, then runs gsf_init. get() keeps the table in a function-local static, so loading happens
 * on the first call, and any failure throws std::runtime_error from that call. Loader opens the
 * library in its constructor and throws if it cannot. find closes the handle and throws on the
 * first missing symbol. isStorage combines the resolved type check and child count.
 */
#include "files/gsf_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace zarvo::files {

namespace {

// The library's own name, with the version the program was built against.
constexpr const char* kLibrary = ZARVO_GSF_LIBRARY;

class Loader {
public:
    // RTLD_NOW resolves every symbol at load time, so a broken library fails here rather than at a
    // later call; RTLD_LOCAL keeps its symbols out of the global namespace.
    Loader() : handle_(dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL)) {
        if (handle_ == nullptr) {
            throw std::runtime_error(reason());
        }
    }

    // Found through the library, whose dependencies (GLib, GObject) are
    // searched too.
    template <typename Function> void find(Function& function, const char* name) {
        // Clears any earlier error so that reason() reports this lookup's failure.
        dlerror();
        void* symbol = dlsym(handle_, name);
        if (symbol == nullptr) {
            const std::string message = reason();
            // The handle is closed only on failure, because load() then unwinds without it.
            dlclose(handle_);
            throw std::runtime_error(message);
        }
        function = reinterpret_cast<Function>(symbol);
    }

private:
    static std::string reason() {
        const char* error = dlerror();
        return std::string("the library ") + kLibrary +
               " could not be loaded: " + (error != nullptr ? error : "unknown reason");
    }

    // Once loaded in full, never closed: the library stays for the life of
    // the program.
    void* handle_;
};

GsfLibrary load() {
    Loader loader;
    GsfLibrary gsf{};
    loader.find(gsf.init, "gsf_init");
    loader.find(gsf.objectUnref, "g_object_unref");
    loader.find(gsf.errorFree, "g_error_free");
    loader.find(gsf.instanceIsA, "g_type_check_instance_is_a");
    loader.find(gsf.infileType, "gsf_infile_get_type");
    loader.find(gsf.inputMemoryNew, "gsf_input_memory_new");
    loader.find(gsf.inputSize, "gsf_input_size");
    loader.find(gsf.inputRead, "gsf_input_read");
    loader.find(gsf.infileMsoleNew, "gsf_infile_msole_new");
    loader.find(gsf.infileMsoleClassId, "gsf_infile_msole_get_class_id");
    loader.find(gsf.infileChildCount, "gsf_infile_num_children");
    loader.find(gsf.infileChildName, "gsf_infile_name_by_index");
    loader.find(gsf.infileChild, "gsf_infile_child_by_index");
    loader.find(gsf.outputMemoryNew, "gsf_output_memory_new");
    loader.find(gsf.outputMemoryBytes, "gsf_output_memory_get_bytes");
    loader.find(gsf.outputSize, "gsf_output_size");
    loader.find(gsf.outputWrite, "gsf_output_write");
    loader.find(gsf.outputClose, "gsf_output_close");
    loader.find(gsf.outfileMsoleNew, "gsf_outfile_msole_new");
    loader.find(gsf.outfileMsoleSetClassId, "gsf_outfile_msole_set_class_id");
    loader.find(gsf.outfileNewChild, "gsf_outfile_new_child");
    // gsf_init runs only once every symbol has been found.
    gsf.init();
    return gsf;
}

} // namespace

bool GsfLibrary::isStorage(GsfInput* input) const {
    // The cast to GsfInfile is used only after the type check passes, because && stops at the
    // first false.
    return instanceIsA(reinterpret_cast<GTypeInstance*>(input), infileType()) != FALSE &&
           infileChildCount(reinterpret_cast<GsfInfile*>(input)) >= 0;
}

const GsfLibrary& GsfLibrary::get() {
    // A function-local static is initialised once and safely across threads; if load() throws, the
    // next call tries again.
    static const GsfLibrary library = load();
    return library;
}

} // namespace zarvo::files
