// Runs inside the game's module before main: the save's folder lives in the browser's IndexedDB.
// The store is read at start-up, so main waits until the folder is filled from IndexedDB; after
// each save the game asks for it to be written back (Module.hexholdPersist). IDBFS writes all
// changed files in one IndexedDB transaction, so a save reaches the browser's storage whole or not
// at all, as the store's rename gives on a desktop's disk.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  // The store's default folder: $HOME/.local/share/hexhold, HOME being /home/web_user here.
  var folder = '/home/web_user/.local/share/hexhold';
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('hexhold-save');
  FS.syncfs(true, function(error) {
    if (error) console.warn('Hexhold: the saved game could not be read from the browser (' + error + '); playing from a new save');
    removeRunDependency('hexhold-save');
  });
});

(function() {
  var syncing = false, again = false;
  Module['hexholdPersist'] = function persist() {
    // One write-back at a time; a save made meanwhile is written by one more after it.
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function(error) {
      syncing = false;
      if (error) console.error('Hexhold: the game could not be saved in the browser (' + error + ')');
      if (again) { again = false; persist(); }
    });
  };
})();
