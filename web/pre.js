// Runs inside the game's module before main: the save's folder lives in the browser's IndexedDB.
// The store is read at start-up, so main waits until the folder is filled from IndexedDB; after
// each save the game asks for it to be written back (Module.hexholdPersist). IDBFS writes all
// changed files in one IndexedDB transaction, so a save reaches the browser's storage whole or not
// at all, as the store's rename gives on a desktop's disk.
(function() {
  // The store's default folder: $HOME/.local/share/hexhold, HOME being /home/web_user here.
  var folder = '/home/web_user/.local/share/hexhold';
  var readFailed = false, syncing = false, again = false;

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function() {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('hexhold-save');
    FS.syncfs(true, function(error) {
      if (error) {
        // Writing this run's save back would replace the one the browser could not give us.
        readFailed = true;
        console.error('Hexhold: the saved game could not be read from the browser (' + error +
                      '); this run plays without saving, and the saved game is left as it is');
      }
      removeRunDependency('hexhold-save');
    });
  });

  Module['hexholdPersist'] = function persist() {
    if (readFailed) return;
    // One write-back at a time; a save made meanwhile is written by one more after it.
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function(error) {
      syncing = false;
      if (error) console.error('Hexhold: the game could not be saved in the browser (' + error + ')');
      if (again) {
        again = false;
        persist();
      }
    });
  };
})();
