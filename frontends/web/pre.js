// Runs before the module starts: this tab takes the game's lock, the saved files come back from
// IndexedDB, and the page's input goes to the game once it runs.
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  FS.mkdir(advStorage.root);
  addRunDependency("storage");
  var page = function(hook, argument) { if (Module[hook]) Module[hook](argument); };
  var withoutSaving = function(why) {
    console.error("the saved games cannot be kept:", why);
    advStorage.available = false;
    page("onStorageUnavailable");
  };
  advStorage.lock(function() {
    page("onStorageHeld");
    if (!window.indexedDB) {
      withoutSaving("this browser has no IndexedDB");
      return removeRunDependency("storage");
    }
    advStorage.load(function(err) {
      if (err) withoutSaving(err);
      removeRunDependency("storage");
    });
  }, function(takeOver) {
    page("onStorageWaiting", takeOver);
  }, function() {
    // Another tab plays now: this one writes nothing more and stands still.
    if (Module.pauseMainLoop) Module.pauseMainLoop();
    if (Module.gameRunning) _adv_active(0);
    page("onStorageLost");
  });
});

Module.advContext = function() {
  return Module.advCtx || (Module.advCtx = Module.canvas.getContext("2d"));
};

Module.onStarted = function() {
  var canvas = Module.canvas;
  var at = function(x, y) {
    var r = canvas.getBoundingClientRect();
    return [(x - r.left) * canvas.width / r.width, (y - r.top) * canvas.height / r.height];
  };
  var down = false;
  canvas.addEventListener("mousedown", function(e) {
    if (e.button !== 0) return;
    down = true;
    var p = at(e.clientX, e.clientY);
    _adv_pointer(0, p[0], p[1]);
  });
  window.addEventListener("mousemove", function(e) {
    var p = at(e.clientX, e.clientY);
    _adv_pointer(1, p[0], p[1]);
  });
  window.addEventListener("mouseup", function(e) {
    if (e.button !== 0 || !down) return;
    down = false;
    var p = at(e.clientX, e.clientY);
    _adv_pointer(2, p[0], p[1]);
  });
  // One finger is the pointer; the browser's mouse copies of touches are kept out.
  var finger = null;
  var touch = function(e, id) {
    for (var i = 0; i < e.changedTouches.length; i++)
      if (e.changedTouches[i].identifier === id) return e.changedTouches[i];
    return null;
  };
  canvas.addEventListener("touchstart", function(e) {
    e.preventDefault();
    if (finger !== null) return;
    var t = e.changedTouches[0];
    finger = t.identifier;
    var p = at(t.clientX, t.clientY);
    _adv_pointer(0, p[0], p[1]);
  }, {passive: false});
  canvas.addEventListener("touchmove", function(e) {
    e.preventDefault();
    var t = finger === null ? null : touch(e, finger);
    if (!t) return;
    var p = at(t.clientX, t.clientY);
    _adv_pointer(1, p[0], p[1]);
  }, {passive: false});
  var lift = function(e) {
    e.preventDefault();
    var t = finger === null ? null : touch(e, finger);
    if (!t) return;
    finger = null;
    var p = at(t.clientX, t.clientY);
    _adv_pointer(2, p[0], p[1]);
  };
  canvas.addEventListener("touchend", lift, {passive: false});
  canvas.addEventListener("touchcancel", lift, {passive: false});
  window.addEventListener("keydown", function(e) {
    if (e.repeat) return;
    if (e.keyCode) _adv_key(e.keyCode, 1);
    if (e.key && e.key.length === 1 && !e.ctrlKey && !e.metaKey) {
      var size = lengthBytesUTF8(e.key) + 1, text = _malloc(size);
      stringToUTF8(e.key, text, size);
      _adv_text(text);
      _free(text);
    }
    if (e.keyCode === 27 || e.keyCode === 8 || e.keyCode === 32) e.preventDefault();
  });
  window.addEventListener("keyup", function(e) {
    if (e.keyCode) _adv_key(e.keyCode, 0);
  });
  var active = function() {
    if (advStorage.stopped) return;
    _adv_active(document.visibilityState === "visible" && document.hasFocus() ? 1 : 0);
  };
  window.addEventListener("focus", active);
  window.addEventListener("blur", active);
  // A hidden page gets no frames and may be closed without a word: the game is saved at once.
  var leaving = function() { if (!advStorage.stopped) _adv_leaving(); };
  document.addEventListener("visibilitychange", function() {
    _adv_wake();
    if (document.visibilityState === "hidden") leaving();
    else active();
  });
  // A resized canvas is blank until painted: the loop comes back to the animation frames for it.
  window.addEventListener("resize", function() { _adv_wake(); });
  window.addEventListener("pagehide", leaving);
  Module.gameRunning = true;
  if (Module.onGameRunning) Module.onGameRunning();
};
