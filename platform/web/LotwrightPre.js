// The page side of the browser build, run before the game starts (linked in with --pre-js).
//
// - The save folder /save lives in the browser's IndexedDB (IDBFS): it is mounted and read back before the
//   game's first read, written back after every frame whose commit changed it, and when the page is hidden
//   or left.
// - The page's address can carry a console script: ?script=<the script's text> runs it in the game as
//   --script does on the desktop (lines separated by newlines, URL-encoded), and ?step=SECONDS fixes the
//   game time of a frame as --dt does headless.
// - Browsers keep audio suspended until the player touches, clicks or types: the first of those resumes it.
Module['arguments'] = Module['arguments'] || [];
Module['arguments'].push('--data-dir', '/save');
(function () {
  var query = typeof location !== 'undefined' ? new URLSearchParams(location.search) : null;
  var script = query ? query.get('script') : null;
  if (script !== null) Module['arguments'].push('--script', '/tmp/page.lws');
  // ?step=SECONDS: every frame advances the game by exactly that (scripted runs on slow machines).
  var step = query ? Number(query.get('step')) : 0;
  if (step > 0 && step <= 1) Module['lwFixedStep'] = step;

  var save = {
    dir: '/save',
    signature: '',
    writing: false,
    again: false,
    writes: 0,
    // What the folder holds now: every file's name, size and time of change.
    look: function () {
      var text = '';
      try {
        var names = FS.readdir(save.dir);
        for (var i = 0; i < names.length; ++i) {
          if (names[i] === '.' || names[i] === '..') continue;
          var st = FS.stat(save.dir + '/' + names[i]);
          text += names[i] + ':' + st.size + ':' + st.mtime.getTime() + ';';
        }
      } catch (e) {
        return save.signature;
      }
      return text;
    },
    write: function (why) {
      if (save.writing) {
        // Written again once this write is done, under the newest reason (a flush at the game's end
        // must say so even when a commit was still being written).
        save.again = why;
        return;
      }
      save.writing = true;
      save.signature = save.look();
      FS.syncfs(false, function (err) {
        save.writing = false;
        ++save.writes;
        if (err) console.warn('Save: the browser store could not be written (' + why + '): ' + err);
        else console.log('Save: stored in the browser (' + why + ')');
        if (save.again) {
          var next = save.again;
          save.again = false;
          save.write(next);
        }
      });
    },
    afterFrame: function () {
      if (save.look() !== save.signature) save.write('commit');
    },
    flush: function (why) {
      save.write(why);
    },
  };
  Module['lwSave'] = save;

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    if (script !== null) FS.writeFile('/tmp/page.lws', script);
    // The device language is the browser's.
    if (typeof navigator !== 'undefined' && navigator.language)
      ENV['LANG'] = navigator.language.replace('-', '_') + '.UTF-8';
    FS.mkdir(save.dir);
    FS.mount(IDBFS, {}, save.dir);
    addRunDependency('lotwright-save');
    FS.syncfs(true, function (err) {
      if (err) console.warn('Save: the browser store could not be read: ' + err);
      save.signature = save.look();
      removeRunDependency('lotwright-save');
    });
  });

  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') save.flush('page hidden');
    });
    window.addEventListener('pagehide', function () {
      save.flush('page left');
    });
    var resume = function () {
      var sdl = Module['SDL2'];
      var context = sdl && sdl.audioContext;
      if (context && context.state === 'suspended') context.resume();
      if (context && context.state === 'running') {
        ['touchend', 'mousedown', 'keydown'].forEach(function (type) {
          document.removeEventListener(type, resume, true);
        });
      }
    };
    ['touchend', 'mousedown', 'keydown'].forEach(function (type) {
      document.addEventListener(type, resume, true);
    });
  }
})();
