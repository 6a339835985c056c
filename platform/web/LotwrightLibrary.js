// JavaScript the game's C++ calls in the browser build (linked in with --js-library).
mergeInto(LibraryManager.library, {
  // SDL's browser audio calls these two helpers of emscripten's, which a build that does not use
  // emscripten's own SDL port leaves out unless something asks for them.
  lw_web_page_start__deps: ['$autoResumeAudioContext', '$dynCall'],
  lw_web_page_start: function () {},
});
