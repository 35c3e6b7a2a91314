  // ---- idle time: what is made ahead, and the sounds' buffers ------------------------------------
  // What start-up left for later, made a little at a time from the moment the main menu is
  // drawn: first what the game makes ahead (the menus' art, then the rooms, a room at a time),
  // then every effect's buffer. Each slice starts nothing new after SLICE_MS and the next one
  // comes in a later task, so a touch waits for one piece at most; by the time the player
  // reaches a screen, it and the first play of each effect find themselves made. Whatever is
  // wanted sooner is made when it is wanted.
  var SLICE_MS = 1.5;  // a slice starts nothing further after this long: a touch waits little
  var prepared = 0, preparing = false, aheadLeft = true;
  function whenIdle(fn) {
    if (window.requestIdleCallback) window.requestIdleCallback(fn, { timeout: 1000 });
    else setTimeout(fn, 0);
  }
  // A screen made ahead is drawn once where no one sees it, so that the fonts, gradients and
  // looks it uses are ready: its first real drawing then costs what any later one does. The
  // game hands over what to draw (fr_make_ahead): the screen, its background, its things.
  var rehearsal = null;
  function rehearse(q) {
    var background = AHEAD.background(q), things = AHEAD.things(q), ptrs = [];
    for (var k = 0, n = AHEAD.thingCount(q); k < n; k++) ptrs.push(PLACED.def(things + k * PLACED.size));
    if (!rehearsal) {
      var c = document.createElement('canvas');
      c.width = c.height = 1;
      rehearsal = c.getContext('2d');
    }
    var shown = ctx;
    ctx = rehearsal;
    try {
      game(function () {
        drawLook(lookAt(background), 1, null);
        ptrs.forEach(function (ptr) {
          var d = defAt(ptr);
          drawThing({ def: d, index: -1, opacity: 1, tint: null, rotation: 0, dx: 0, dy: 0, text: d.kind === KIND.Text ? '0123456789' : '' });
        });
      });
    } finally {
      ctx = shown;
    }
  }
  function makeSome(deadline) {
    if (fault) return;
    var sliceFrom = performance.now();
    for (var made = 0; aheadLeft || prepared < effects.length; made++) {
      var since = performance.now();
      // At least one per slice, even when the browser ran the slice late with no time left.
      if (made > 0 && (since - sliceFrom > SLICE_MS || (deadline && deadline.timeRemaining() < SLICE_MS))) break;
      if (aheadLeft) {
        var record = game(_fr_make_ahead) || 0;
        aheadLeft = record !== 0;
        if (aheadLeft) rehearse(record);
        timing.ahead = Math.max(timing.ahead, performance.now() - since);
        if (!aheadLeft && timing.aheadReady === null) timing.aheadReady = performance.now();
        if (fault) return;
      } else {
        makeBuffer(effects[prepared++]);
        timing.soundEffect = Math.max(timing.soundEffect, performance.now() - since);
        if (prepared === effects.length) timing.soundsReady = performance.now();
      }
    }
    timing.slice = Math.max(timing.slice, performance.now() - sliceFrom);
    // An idle callback asked for now would wait for the next idle period (up to 50 ms away).
    if (aheadLeft || prepared < effects.length) setTimeout(makeSome, 0); else preparing = false;
  }
  // After the main menu and after every tap: a room entered has screens to make ahead.
  function makeInIdleTime() {
    aheadLeft = true;
    if (preparing) return;
    preparing = true;
    whenIdle(makeSome);
  }

