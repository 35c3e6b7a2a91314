  // ---- sound -------------------------------------------------------------------------------------
  var effects = [];   // {id, name, count, rate, ptr, buffer}
  var audio = null, gain = null, volume = 1;
  var audioAsked = false;  // a context is on its way, made right after the touch that asked
  var waiting = [];        // effects played before there was a context, started once there is one
  var sounds = { count: 0, last: [], started: 0 };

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

