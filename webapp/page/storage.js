// Runs inside the game's module. The saves live in browser storage (IndexedDB), which the game
// sees as the folder /saves: it is read before the game starts, and every finished write of
// the game is pushed back at once (the game calls Module.persistSaves after each one).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('saves');
  FS.syncfs(true, function (err) {
    if (err) console.error('cakecafe: could not read the saves from browser storage', err);
    removeRunDependency('saves');
  });
});

// One push at a time; a write made during one is carried by another push right after it.
(function () {
  var pushing = false;
  var again = false;
  function push() {
    pushing = true;
    again = false;
    FS.syncfs(false, function (err) {
      if (err) console.error('cakecafe: could not save to browser storage', err);
      pushing = false;
      if (again) {
        push();
      } else if (Module.savesPersisted) {
        Module.savesPersisted(err);
      }
    });
  }
  Module.persistSaves = function () {
    if (pushing) again = true;
    else push();
  };
})();
