// Runs inside the game's module. The saves live in browser storage (IndexedDB), which the game
// sees as the folder /saves: it is read before the game starts, and the whole folder is pushed
// back as one set each time the game has finished a save (Module.persistSaves) and again when
// the page is hidden.
//
// A push is one IndexedDB transaction that replaces every entry of the folder with the folder as
// it is at that moment, read at once, in the call: the store holds the old set or the new one,
// never a mix, and never a file the game has since removed. The transaction is committed at
// once, so a tab closed right after still lands it. A push that fails (the storage is full,
// blocked, or the transaction is aborted) clears the way for the next and is tried again; the
// game tells the player, with the notice the desktop shows for a failed save.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('saves');
  FS.syncfs(true, function (err) {
    if (err) {
      console.error('cakecafe: could not read the saves from browser storage', err);
      Module.savesProblem = err;
    }
    Module.savesLoaded = true;
    removeRunDependency('saves');
  });
  // Browser storage that the browser may clear when space is short is asked to stay.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then(function (granted) {
      Module.savesPersistent = granted;
    }, function () {
      Module.savesPersistent = false;
    });
  }
});

(function () {
  var FOLDER = '/saves';
  var STORE = 'FILE_DATA';            // IDBFS's own store and entry format, so it reads them back
  var RETRY_MS = [1000, 2000, 5000, 10000, 30000];
  var WATCHDOG_MS = 20000;            // a push not answered by then counts as failed

  var pushing = null;                 // the push under way: its number
  var pushes = 0;
  var again = false;                  // the folder changed during the push
  var failures = 0;                   // pushes failed in a row
  var retryTimer = null;
  var told = false;                   // the player was told of the failures in a row

  // The fault the game names for the player: 1 full, 2 not allowed (blocked, private), 3 other.
  function faultOf(error) {
    var name = error && error.name;
    if (name === 'QuotaExceededError') return 1;
    if (name === 'SecurityError' || name === 'InvalidStateError' || name === 'NotAllowedError')
      return 2;
    return 3;
  }

  function tellGame(error) {
    if (told) return;
    told = true;
    try {
      Module.ccall('cakecafe_save_failed', null, ['number'], [faultOf(error)]);
    } catch (e) {
      console.error('cakecafe: could not tell the game of the failed save', e);
    }
  }
  Module.tellSavesProblem = function () {
    if (Module.savesProblem) tellGame(Module.savesProblem);
  };

  // Every entry of the folder now, in IDBFS's format: {timestamp, mode[, contents]}.
  function snapshot() {
    var entries = {};
    var check = [FOLDER];
    while (check.length) {
      var folder = check.pop();
      FS.readdir(folder).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = folder + '/' + name;
        var stat = FS.stat(path);
        if (FS.isDir(stat.mode)) {
          check.push(path);
          entries[path] = { timestamp: stat.mtime, mode: stat.mode };
        } else if (FS.isFile(stat.mode)) {
          entries[path] = { timestamp: stat.mtime, mode: stat.mode,
                            contents: FS.readFile(path) };
        }
      });
    }
    return entries;
  }

  function finished(number, error) {
    if (pushing !== number) return;   // answered after the watchdog gave up on it
    pushing = null;
    if (error) {
      failures += 1;
      console.error('cakecafe: could not save to browser storage', error);
      tellGame(error);
      // Tried again later, the folder whole, whatever happens meanwhile.
      if (!retryTimer) {
        retryTimer = setTimeout(function () {
          retryTimer = null;
          Module.persistSaves();
        }, RETRY_MS[Math.min(failures, RETRY_MS.length) - 1]);
      }
    } else {
      failures = 0;
      told = false;
    }
    if (Module.savesPersisted) Module.savesPersisted(error || null);
    if (again) push();
  }

  function push() {
    var number = ++pushes;
    pushing = number;
    again = false;
    var entries;
    try {
      entries = snapshot();
    } catch (e) {
      return finished(number, e);
    }
    var watchdog = setTimeout(function () {
      finished(number, new Error('browser storage did not answer'));
    }, WATCHDOG_MS);
    function done(error) {
      clearTimeout(watchdog);
      finished(number, error);
    }
    IDBFS.getDB(FOLDER, function (err, db) {
      if (err) return done(err);
      var tx = null;
      try {
        tx = db.transaction([STORE], 'readwrite');
        tx.oncomplete = function () { done(null); };
        tx.onabort = function () {
          done(tx.error || new Error('the save to browser storage was aborted'));
        };
        tx.onerror = function (e) { e.preventDefault(); };  // the abort that follows tells
        var store = tx.objectStore(STORE);
        // The folder's entries all go, and come back as they are now: one step for the reader.
        store.delete(IDBKeyRange.bound(FOLDER + '/', FOLDER + '/\uffff'));
        Object.keys(entries).sort().forEach(function (path) {
          store.put(entries[path], path);
        });
        if (tx.commit) tx.commit();
      } catch (e) {
        // Never half a push: the removal above must not land without the files.
        if (tx) {
          try { tx.abort(); } catch (ignored) { /* ended already */ }
        }
        done(e);
      }
    });
  }

  Module.persistSaves = function () {
    if (pushing !== null) again = true;
    else push();
  };

  // A hidden page may be closed or killed without another word: its saves go now.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.savesLoaded) Module.persistSaves();
  });
})();
