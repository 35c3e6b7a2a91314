  // ---- running the game ------------------------------------------------------------------------
  var fault = null;

  function fail(what) {
    if (fault) return;
    // A C++ throw arrives as a bare value: exception catching is not built in, to stay small.
    fault = what && what.message ? String(what.message) : 'an error inside the game (' + String(what) + ')';
    console.error('Fourteen Rooms stopped:', what);
    css(faultPanel, { display: 'flex' });
  }

  // Calls into the game; a fault stops the game for good rather than leaving it half done.
  function game(fn) {
    if (fault) return undefined;
    try { return fn(); } catch (err) { fail(err); return undefined; }
  }

  function refresh() {
    if (game(readScene)) draw();
  }

  var framePending = false;
  function tick() {
    framePending = false;
    var stopped = game(_fr_frame);
    refresh();
    if (stopped === 0) wantFrames(); else makeInIdleTime();  // drawn and waiting for the player
  }
  function wantFrames() {
    if (framePending || fault) return;
    framePending = true;
    requestAnimationFrame(tick);
  }

  function start() {
    game(learnTheHeap);
    layout();
    game(_fr_start);
    running = true;
    tellShape();
    refresh();
    if (game(_fr_stopped) === 0) wantFrames(); else makeInIdleTime();
  }

