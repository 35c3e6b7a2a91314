  // ---- what the browser tests look at -------------------------------------------------------------
  window.__fourteenRooms = {
    scene: function () {
      return {
        screen: scene.screen,
        caption: scene.caption,
        things: scene.things.map(function (t) {
          var r = t.def.rect;
          return {
            name: t.def.name, kind: KINDS[t.def.kind], visible: t.visible, tappable: t.tappable, tint: t.tint,
            rect: onScreen({ x: r.x + t.dx, y: r.y + t.dy, w: r.w, h: r.h }),
          };
        }),
      };
    },
    sounds: sounds,
    audio: function () { return audio ? audio.state : null; },
    volume: function () { return gain ? gain.gain.value : volume; },
    pages: pages,
    store: function () { var s = storage(); try { return s ? s.getItem('myStuff') : null; } catch (err) { return null; } },
    iframe: function () {
      if (!frame) return null;
      var shown = frame.style.display !== 'none';
      var r = frame.getBoundingClientRect();
      return { src: frame.getAttribute('src'), rect: shown ? { x: r.left, y: r.top, w: r.width, h: r.height } : null };
    },
    hasScreen: function (n) { return game(function () { return _fr_has_screen(n); }) === 1; },
    // Every text of the scene (the looks' texts, the background's, the text displays'), measured
    // with the font and the line breaking the page draws it with. Hidden things count too.
    texts: function () {
      var out = [];
      function measure(owner, text, size, bold, box) {
        setFont(size, bold);
        var lines = wrap(text, box.w, size), widest = 0;
        for (var k = 0; k < lines.length; k++) widest = Math.max(widest, textWidth(lines[k]));
        out.push({ owner: owner, text: text, size: size, box: { x: box.x, y: box.y, w: box.w, h: box.h }, lines: lines.length, widest: widest });
      }
      function ofLook(owner, look) {
        for (var k = 0; k < look.length; k++) {
          var p = look[k];
          if (p.kind === PRIM_KIND.Text && p.text) measure(owner, p.text, p.fontSize, p.bold, p);
        }
      }
      if (scene.background) ofLook('background', scene.background);
      scene.things.forEach(function (t) {
        ofLook(t.def.name, lookOf(t));
        if (t.def.kind === KIND.Text && t.text) measure(t.def.name, t.text, t.def.style.fontSize, t.def.style.bold, t.def.rect);
      });
      return out;
    },
    // The widgets of the scene, by their index in it: how many states each has and which is on.
    widgets: function () {
      var out = [];
      scene.things.forEach(function (t, i) {
        var n = game(function () { return _fr_thing_states(i); });
        if (n > 0) out.push({ index: i, name: t.def.name, states: n, state: game(function () { return _fr_thing_state(i); }) });
      });
      return out;
    },
    showState: function (index, k) { game(function () { _fr_show_thing_state(index, k); }); refresh(); },
    showScreen: function (n) { game(function () { _fr_show_screen(n); }); refresh(); },
    timing: timing,
    draws: function () { return draws; },
    fault: function () { return fault; },
  };

