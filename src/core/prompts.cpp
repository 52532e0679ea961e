#include "core/prompts.h"

#include "core/errors.h"

#include <exception>
#include <new>

namespace zarvo {

bool runHandler(Prompts& prompts, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const UserError& e) {
        prompts.error(e.what());
    } catch (const std::bad_alloc&) {
        prompts.error("Out of memory");
    } catch (const std::exception& e) {
        // Nothing else is expected; still the user hears of it, and no
        // state is lost beyond what the handler had not yet written.
        prompts.error(e.what());
    }
    return false;
}

} // namespace zarvo
