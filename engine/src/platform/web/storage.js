// SPDX-License-Identifier: GPL-3.0-or-later
// The page's lasting files: the per-user data folder (SDL's, /libsdl) is kept in the browser's
// IndexedDB. It is read in before the program starts, and written back after every save the
// engine makes (DurableFiles::SyncFolder calls Module.syncStorage) and when the page is hidden.
// A write-back is one IndexedDB transaction: what lasts is the files before or after it, never
// half of one. The page learns of trouble through Module.onStorageProblem(message).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/libsdl';
  var say = function (message) {
    if (Module.onStorageProblem) Module.onStorageProblem(message);
  };
  FS.mkdir(folder);
  var usable = typeof indexedDB !== 'undefined';
  if (usable) {
    try {
      FS.mount(IDBFS, {}, folder);
    } catch (e) {
      usable = false;
    }
  }
  if (!usable) {
    say('This browser keeps no storage for this page: your progress will not be kept.');
    return;
  }
  var syncing = false;
  var again = false;
  var failed = false;
  // A file removed while a write-back reads the folder (the saves' lock file, let go as the game
  // stops) fails that write-back alone: it is tried once more before anything is said.
  var retried = false;
  Module.syncStorage = function () {
    // One write-back at a time; a save during one is written by the next.
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err && !retried) {
        retried = true;
        again = true;
      } else if (err && !failed) {
        failed = true;
        say('Your progress could not be stored (' + (err.message || err) + '): the browser may be out of space.');
      } else if (!err) {
        retried = false;
      }
      if (again) {
        again = false;
        Module.syncStorage();
      }
    });
  };
  var hidden = function () {
    if (document.visibilityState === 'hidden') Module.syncStorage();
  };
  document.addEventListener('visibilitychange', hidden);
  window.addEventListener('pagehide', function () { Module.syncStorage(); });
  Module.addRunDependency('storage');
  FS.syncfs(true, function (err) {
    if (err) {
      // Private windows and full disks refuse IndexedDB: the game runs, unsaved.
      say('This browser keeps no storage for this page (' + (err.message || err) + '): your progress will not be kept.');
      Module.syncStorage = function () {};
    }
    Module.removeRunDependency('storage');
  });
});
