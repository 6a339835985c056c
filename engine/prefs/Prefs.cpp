/*
 * Routes calls to the store handed over, or to a fallback built on first use.
 */
#include "engine/prefs/Prefs.h"

namespace lw {
namespace {
PrefsStore* g_store = nullptr;

PrefsStore& Detached() {
    static PrefsStore store;
    return store;
}
}  // namespace

void Prefs::Use(PrefsStore* store) {
    g_store = store;
}

PrefsStore& Prefs::Store() {
    return g_store ? *g_store : Detached();
}

}  // namespace lw
