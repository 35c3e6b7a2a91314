  // ---- sound -------------------------------------------------------------------------------------
  var effects = [];   // {id, name, count, rate, ptr, buffer}
  var audio = null, gain = null, volume = 1;
  var audioAsked = false;  // a context is on its way, made right after the touch that asked
  var waiting = [];        // effects played before there was a context, started once there is one
  var sounds = { count: 0, last: [], started: 0 };
  var SLICE_MS = 1.5;  // a slice starts nothing further after this long: a touch waits little

  // The effect's PCM (synthesised by the game when first asked for) made into an AudioBuffer,
  // once. Buffers need no context, so they are made while the player looks at the menu.
  function makeBuffer(e) {
    if (e.buffer || !e.count) return;
    if (!e.ptr) e.ptr = game(function () { return _fr_sound_samples(e.id); }) || 0;
    if (!e.ptr) return;
    try {
      e.buffer = audio ? audio.createBuffer(1, e.count, e.rate)
        : new AudioBuffer({ length: e.count, sampleRate: e.rate, numberOfChannels: 1 });
    } catch (err) {
      return;  // an old browser without the constructor: made when the context is
    }
    // Read the heap only now: synthesis may have grown it and renewed its views.
    var out = e.buffer.getChannelData(0), pcm = HEAP16.subarray(e.ptr >> 1, (e.ptr >> 1) + e.count);
    for (var k = 0; k < e.count; k++) out[k] = pcm[k] / 32768;
  }

  // What start-up left for later, made a little at a time from the moment the main menu is
  // drawn: first what the game makes ahead (the menus' art, then the rooms, a room at a time),
  // then every effect's buffer. Each slice starts nothing new after SLICE_MS and the next one
  // comes in a later task, so a touch waits for one piece at most; by the time the player
  // reaches a screen, it and the first play of each effect find themselves made. Whatever is
  // wanted sooner is made when it is wanted.
  var prepared = 0, preparing = false, aheadLeft = true;
  function whenIdle(fn) {
    if (window.requestIdleCallback) window.requestIdleCallback(fn, { timeout: 1000 });
    else setTimeout(fn, 0);
  }
  // A screen made ahead is drawn once where no one sees it, so that the fonts, gradients and
  // looks it uses are ready: its first real drawing then costs what any later one does.
  var rehearsal = null;
  function rehearse(n) {
    var q = game(function () { return _fr_screen_defs(n); }) >>> 2;
    if (!q) return;
    var u = HEAPU32, background = u[q], count = u[q + 1], ptrs = [];
    for (var k = 0; k < count; k++) ptrs.push(u[q + 2 + k]);  // before any read reuses the record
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
          drawThing({ def: d, index: -1, opacity: 1, tint: null, rotation: 0, dx: 0, dy: 0, text: d.kind === KIND_TEXT ? '0123456789' : '' });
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
        var screen = game(_fr_make_ahead);
        aheadLeft = screen >= 0;
        if (screen > 0) rehearse(screen);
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

  function startVoice(e) {
    makeBuffer(e);
    if (!e.buffer) return;
    var voice = audio.createBufferSource();
    voice.buffer = e.buffer;
    voice.connect(gain);
    voice.start();
    sounds.started++;
  }

  // Browsers keep sound off until a touch, and making the context takes tens of milliseconds:
  // so the first touch is answered and drawn first, and the context is made in a task of its
  // own that the touch queues. That task still runs within the touch's user activation, which
  // is what lets the context start. A touch that finds the context suspended (a phone call or
  // a locked screen suspends it too) resumes it.
  function wantAudio() {
    if (audio) {
      if (audio.state !== 'running') audio.resume().catch(function () {});
      return;
    }
    if (audioAsked) return;
    audioAsked = true;
    setTimeout(makeAudio, 0);
  }
  function makeAudio() {
    var since = performance.now();
    var Context = window.AudioContext || window.webkitAudioContext;
    try {
      audio = new Context();
      gain = audio.createGain();
      gain.gain.value = volume;
      gain.connect(audio.destination);
    } catch (err) {
      audio = null;  // no sound in this browser; the game plays on without it
      waiting = [];
      return;
    }
    if (audio.state !== 'running') audio.resume().catch(function () {});
    timing.audio = performance.now() - since;
    var played = waiting;
    waiting = [];
    played.forEach(startVoice);
  }

  function soundCreate(count, rate, name) {
    effects.push({ id: effects.length, name: name, ptr: 0, count: count, rate: rate, buffer: null });
    return effects.length - 1;
  }

  function soundPlay(id, ptr) {
    var e = effects[id];
    if (!e) return;
    if (!e.ptr) e.ptr = ptr;
    sounds.count++;
    sounds.last.push(e.name);
    if (sounds.last.length > SOUNDS_KEPT) sounds.last.shift();
    if (audio) startVoice(e);
    else if (waiting.length < SOUNDS_KEPT) waiting.push(e);  // started a moment late, not lost
  }

  function soundVolume(v) {
    volume = v;
    if (gain) gain.gain.value = v;
  }

