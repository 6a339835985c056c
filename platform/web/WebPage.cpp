/*
 * Passes the game's moments to the page's script and Emscripten's loop; the save calls do nothing
 * while Module.lwSave is unset.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

extern "C" void lw_web_page_start();

namespace lw::web {

void StartPage() {
    lw_web_page_start();
}

double FixedStep() {
    return EM_ASM_DOUBLE({ return Module.lwFixedStep || 0; });
}

void AfterFrame() {
    EM_ASM({
        if (Module.lwSave) Module.lwSave.afterFrame();
    });
}

void EndPage(int exitCode) {
    EM_ASM({
        if (Module.lwSave) Module.lwSave.flush("the game ended");
    });
    // The save's flush must be asked for before the exit.
    emscripten_cancel_main_loop();
    emscripten_force_exit(exitCode);
    __builtin_unreachable();
}

}  // namespace lw::web
