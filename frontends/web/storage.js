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
  available: true,    // false: the browser keeps nothing (no IndexedDB); the game plays without saving
  stopped: false,     // another tab took the game over: nothing more is written
  transactions: 0,    // kept transactions, for the tests
  db: null,           // the open database, kept so that a page being left can still write at once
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
  var end = function(err) {
    if (ended) return;
    ended = true;
    clearTimeout(timer);
    if (err) {
      if (db) advStorage.drop(db);
      console.error("saving to IndexedDB failed", err);
      paths.forEach(function(at) { advStorage.dirty[at] = true; });
    } else {
      advStorage.transactions++;
    }
    advStorage.failed = !!err;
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
    if (err) return end(err);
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

// 0: every change is kept; 1: a transaction is under way; 2: the last one failed.
advStorage.state = function() {
  if (!advStorage.available) return 0;
  if (advStorage.stopped) return 2;
  if (advStorage.sending) return 1;
  return advStorage.failed ? 2 : 0;
};

// Holds the game's lock for this tab, then calls onHeld once. Another tab that has it makes this
// one wait (a reload waits a moment for its old page to let go); the player may take it over. A
// tab whose lock is taken calls onLost. Without Web Locks (a page not served securely) the tabs
// ask each other over a BroadcastChannel instead.
advStorage.lock = function(onHeld, onWaiting, onLost) {
  if (!navigator.locks || !window.AbortController) return advStorage.askTabs(onHeld, onWaiting, onLost);
  var started = false;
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
  var waiting = new AbortController();
  var timer = setTimeout(function() {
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
  channel.postMessage("anyone playing?");
  setTimeout(function() {
    if (!answered) return play();
    onWaiting(function takeOver() {
      channel.postMessage("taking over");
      play();
    });
  }, 300);
};
