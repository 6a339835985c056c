#pragma once
// The page around the game in the browser build: what the window loop asks of the browser beyond SDL. The
// page's own script (LotwrightPre.js, run before the game starts) mounts the save folder on the browser's
// persistent store and reads it back before the first read, starts the audio on the first touch, click or
// key (browsers keep it suspended until then) and writes the save folder to the store when the page is
// hidden; these calls hand it the moments only the game knows.
namespace lw::web {

// Before the first frame: links in what SDL's browser audio needs of the page.
void StartPage();

// The game time one frame advances when the page's address fixes it (?step=SECONDS, above 0 and at most
// 1), as the headless --dt does: a scripted run then plays as it does headless however slowly the page
// draws. 0 when not fixed: frames advance by the real time between them.
double FixedStep();

// After every frame: writes the save folder to the browser's store when the frame's commit changed it
// (one write at a time; a change made during a write is written after it).
void AfterFrame();

// The game has ended (a script finished, or the player quit): the save is written to the store, the page
// is told the exit code (Module.onExit) and the page's loop stops. Does not return.
[[noreturn]] void EndPage(int exitCode);

}  // namespace lw::web
