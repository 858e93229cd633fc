// The saved files. They live in the module's folder /storage while the game runs and are kept in
// the browser's IndexedDB (the database and records the page has always used, so older saves load).
// Only what this tab changed is written, each change in one transaction that must answer (done,
// error, abort or a time-out): a failed one leaves its files to the next try, and the game hears
// of it. One tab at a time plays the game: the others wait, or take it over.
var advStorage = Module.advStorage = {
  root: "/storage",
  dbName: "/storage",
  storeName: "FILE_DATA",
  dbVersion: 21,
  timeoutMs: 10000,
  lockName: "adventure-game",
  dirty: {},          // paths changed since the last transaction that kept them
  sending: null,      // the paths of the transaction under way
  again: false,       // a flush was asked while one ran
  failed: false,      // the last transaction did not keep its files
  failure: "",        // why it did not: "full" (the browser's quota), "unavailable", or "" for another reason
  available: true,    // false: the browser keeps nothing (no IndexedDB); the game plays without saving
  stopped: false,     // another tab took the game over: nothing more is written
  transactions: 0,    // kept transactions, for the tests
  db: null,           // the open database, kept so that a page being left can still write at once
  persistAsked: false, // the browser was asked to keep the saves (after the first save kept)
  takeOverKey: "adventure-take-over",  // sessionStorage: the reload of a tab whose "Play here" takes the game
};

// Why a transaction failed, in the words the page tells the player.
var advFailureKind = function(err) {
  var name = err && err.name;
  if (name === "QuotaExceededError" || (err && /quota/i.test(String(err.message)))) return "full";
  return "";
};

// The database, made on first use; done(error, db). The connection is kept until it fails.
advStorage.open = function(done) {
  if (advStorage.db) return done(null, advStorage.db);
  var request;
  try {
    request = window.indexedDB.open(advStorage.dbName, advStorage.dbVersion);
  } catch (e) {
    return done(e);
  }
  if (!request) return done(new Error("IndexedDB gave no request"));
  request.onupgradeneeded = function(e) {
    var db = e.target.result, tx = e.target.transaction;
    var store = db.objectStoreNames.contains(advStorage.storeName) ? tx.objectStore(advStorage.storeName)
                                                                  : db.createObjectStore(advStorage.storeName);
    if (!store.indexNames.contains("timestamp")) store.createIndex("timestamp", "timestamp", {unique: false});
  };
  request.onsuccess = function() {
    var db = advStorage.db = request.result;
    db.onversionchange = db.onclose = function() { advStorage.drop(db); };
    done(null, db);
  };
  request.onerror = function(e) { e.preventDefault(); done(request.error || new Error("IndexedDB did not open")); };
  request.onblocked = function() { done(new Error("IndexedDB is blocked by another tab")); };
};

advStorage.drop = function(db) {
  if (advStorage.db !== db) return;
  advStorage.db = null;
  try { db.close(); } catch (e) { /* closed already */ }
};

// Reads every kept file into /storage; done(error) (an error leaves the folder as it is).
advStorage.load = function(done) {
  advStorage.open(function(err, db) {
    if (err) return done(err);
    var finish = function(e) {
      if (e) advStorage.drop(db);
      done(e);
    };
    try {
      var tx = db.transaction([advStorage.storeName], "readonly");
      var cursorRequest = tx.objectStore(advStorage.storeName).openCursor();
      cursorRequest.onsuccess = function() {
        var cursor = cursorRequest.result;
        if (!cursor) return;
        var at = String(cursor.primaryKey), entry = cursor.value;
        if (at.indexOf(advStorage.root + "/") === 0 && entry) {
          if (FS.isDir(entry.mode)) {
            FS.mkdirTree(at);
          } else if (entry.contents) {
            FS.mkdirTree(at.substring(0, at.lastIndexOf("/")));
            FS.writeFile(at, new Uint8Array(entry.contents));
          }
        }
        cursor.continue();
      };
      tx.oncomplete = function() { finish(null); };
      tx.onabort = function() { finish(tx.error || new Error("reading IndexedDB was aborted")); };
    } catch (e) {
      finish(e);
    }
  });
};

// A file or folder of /storage was written, moved or deleted.
advStorage.changed = function(at) { advStorage.dirty[at] = true; };

var advStat = function(at) {
  try { return FS.stat(at); } catch (e) { return null; }
};

// What the paths are now, to be put into the store as they are at this moment (the folder may
// change before the database opens): a file, a folder with all it holds, or nothing.
var advSnapshot = function(paths) {
  var records = [];
  var take = function(at) {
    var stat = advStat(at);
    if (!stat) {
      records.push({at: at, gone: true});
    } else if (FS.isDir(stat.mode)) {
      records.push({at: at, entry: {timestamp: stat.mtime, mode: stat.mode}});
      FS.readdir(at).forEach(function(name) { if (name !== "." && name !== "..") take(at + "/" + name); });
    } else {
      records.push({at: at, entry: {timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(at)}});
    }
  };
  paths.forEach(take);
  return records;
};

var advPut = function(store, records) {
  records.forEach(function(r) {
    if (r.gone) {
      store.delete(r.at);
      store.delete(IDBKeyRange.bound(r.at + "/", r.at + "/\uffff"));
    } else {
      store.put(r.entry, r.at);
    }
  });
};

// Writes what changed in one transaction; one at a time, a change made meanwhile goes in the next.
advStorage.flush = function() {
  if (!advStorage.available || advStorage.stopped) return;
  if (advStorage.sending) {
    advStorage.again = true;
    return;
  }
  var paths = Object.keys(advStorage.dirty).sort();
  if (!paths.length) return;
  advStorage.sending = paths;
  advStorage.dirty = {};
  var records = advSnapshot(paths);
  var ended = false, db = null, tx = null;
  var end = function(err, kind) {
    if (ended) return;
    ended = true;
    clearTimeout(timer);
    if (err) {
      if (db) advStorage.drop(db);
      console.error("saving to IndexedDB failed", err);
      paths.forEach(function(at) { advStorage.dirty[at] = true; });
    } else {
      advStorage.transactions++;
      if (paths.some(function(at) { return /\/Player1\//.test(at); })) advStorage.askToPersist();
    }
    advStorage.failed = !!err;
    advStorage.failure = err ? kind || advFailureKind(err) : "";
    advStorage.sending = null;
    if (Module.onStorageSynced) Module.onStorageSynced(err);
    if (advStorage.again) {
      advStorage.again = false;
      advStorage.flush();
    }
  };
  var timer = setTimeout(function() {
    try { if (tx) tx.abort(); } catch (e) { /* already over */ }
    end(new Error("IndexedDB did not answer in " + advStorage.timeoutMs + " ms"));
  }, advStorage.timeoutMs);
  advStorage.open(function(err, opened) {
    if (ended) return;
    if (err) return end(err, advFailureKind(err) || "unavailable");
    db = opened;
    try {
      tx = db.transaction([advStorage.storeName], "readwrite");
      tx.oncomplete = function() { end(null); };
      tx.onerror = function(e) { e.preventDefault(); };  // the abort that follows ends it
      tx.onabort = function() { end(tx.error || new Error("the IndexedDB transaction was aborted")); };
      advPut(tx.objectStore(advStorage.storeName), records);
      if (tx.commit) tx.commit();
    } catch (e) {
      try { if (tx) tx.abort(); } catch (e2) { /* already over */ }
      end(e);
    }
  });
};

// Browsers may clear a site's data when space runs short unless asked to keep it: asked once, after
// the first save is kept (a browser may ask the player, or decide from how the site is used).
advStorage.askToPersist = function() {
  if (advStorage.persistAsked) return;
  advStorage.persistAsked = true;
  if (!navigator.storage || !navigator.storage.persist) return;
  navigator.storage.persist().then(function(kept) {
    console.log(kept ? "the browser keeps the saved games" : "the browser may clear the saved games when short of space");
  }).catch(function() { /* not granted */ });
};

// Why the saves are not kept now: "full", "unavailable", "" (another reason, or they are kept).
advStorage.failureKind = function() {
  if (!advStorage.available) return "unavailable";
  return advStorage.failed ? advStorage.failure : "";
};

// 0: every change is kept; 1: a transaction is under way; 2: the last one failed (or nothing can
// be kept: a save must not look kept when the browser keeps nothing).
advStorage.state = function() {
  if (!advStorage.available) return 2;
  if (advStorage.stopped) return 2;
  if (advStorage.sending) return 1;
  return advStorage.failed ? 2 : 0;
};

// Puts /storage back as IndexedDB holds it and forgets the changes not kept (a game quit without
// saving after a failed save leaves nothing of it behind); done() once the folder is back. Waits
// for a transaction under way. Without IndexedDB the folder is all there is and stays.
advStorage.restore = function(done) {
  if (advStorage.sending) return setTimeout(function() { advStorage.restore(done); }, 20);
  var unkept = advStorage.failed || Object.keys(advStorage.dirty).length > 0;
  advStorage.dirty = {};
  advStorage.again = false;
  advStorage.failed = false;
  advStorage.failure = "";
  if (!advStorage.available || advStorage.stopped || !unkept) return done();
  var clear = function(at) {
    FS.readdir(at).forEach(function(name) {
      if (name === "." || name === "..") return;
      var inside = at + "/" + name;
      if (FS.isDir(FS.stat(inside).mode)) {
        clear(inside);
        FS.rmdir(inside);
      } else {
        FS.unlink(inside);
      }
    });
  };
  clear(advStorage.root);
  advStorage.load(function(err) {
    // The folder is empty then: the title offers no game rather than the one the player dropped.
    if (err) console.error("the saved games could not be read again from IndexedDB", err);
    done();
  });
};

// Holds the game's lock for this tab, then calls onHeld once. Another tab that has it makes this
// one wait (a reload waits a moment for its old page to let go); the player may take it over. A
// tab whose lock is taken calls onLost. Without Web Locks (a page not served securely) the tabs
// ask each other over a BroadcastChannel instead.
advStorage.lock = function(onHeld, onWaiting, onLost) {
  if (!navigator.locks || !window.AbortController) return advStorage.askTabs(onHeld, onWaiting, onLost);
  var started = false, timer = null;
  var start = function() {
    clearTimeout(timer);
    if (started) return;
    started = true;
    onHeld();
  };
  // One request for the lock; its promise fails when it is given up or, once held, taken away.
  var ask = function(options) {
    var mine = false;
    navigator.locks.request(advStorage.lockName, options, function() {
      mine = true;
      start();
      return new Promise(function() {});  // kept as long as the page lives
    }).catch(function(e) {
      if (mine) {
        advStorage.stopped = true;
        onLost(e);
      } else if (!e || e.name !== "AbortError") {
        start();  // a page that may not hold locks (a sandboxed frame) plays without one
      }
    });
  };
  // A tab reloaded by its "Play here" takes the game at once.
  if (advStorage.takingOver()) return ask({steal: true});
  var waiting = new AbortController();
  timer = setTimeout(function() {
    onWaiting(function takeOver() {
      waiting.abort();
      ask({steal: true});
    });
  }, 1500);
  ask({signal: waiting.signal});
};

// The lock's stand-in: a tab asks whether another plays; one that plays answers, and stops when a
// new tab takes over. Without a BroadcastChannel every tab plays, writing only its own changes.
advStorage.askTabs = function(onHeld, onWaiting, onLost) {
  if (!window.BroadcastChannel) return onHeld();
  var channel = new BroadcastChannel(advStorage.lockName), playing = false, answered = false;
  var play = function() {
    playing = true;
    onHeld();
  };
  channel.onmessage = function(e) {
    if (e.data === "anyone playing?" && playing) channel.postMessage("playing");
    else if (e.data === "playing") answered = true;
    else if (e.data === "taking over" && playing) {
      playing = false;
      advStorage.stopped = true;
      onLost();
    }
  };
  if (advStorage.takingOver()) {
    channel.postMessage("taking over");
    return play();
  }
  channel.postMessage("anyone playing?");
  setTimeout(function() {
    if (!answered) return play();
    onWaiting(function takeOver() {
      channel.postMessage("taking over");
      play();
    });
  }, 300);
};

// True once for the page that a tab's "Play here" reloaded (see takeOverOnReload).
advStorage.takingOver = function() {
  try {
    if (!window.sessionStorage || !sessionStorage.getItem(advStorage.takeOverKey)) return false;
    sessionStorage.removeItem(advStorage.takeOverKey);
    return true;
  } catch (e) {
    return false;
  }
};

// A tab another one took the game from reloads to play again: it must not wait for the other.
advStorage.takeOverOnReload = function() {
  try { sessionStorage.setItem(advStorage.takeOverKey, "1"); } catch (e) { /* it waits, and asks */ }
  location.reload();
};
