  // ---- what the game placed: records read once per def and look ---------------------------------
  var defs = new Map();   // def address -> {kind, name, rect, style, look}
  var looks = new Map();  // look address -> [prim], with .tintable when any prim takes a tint

  // A primitive's fields at their byte offsets (web_main.cpp holds the layout to these).
  var PRIM_SIZE = 60, GRADIENT_SIZE = 36, SHADOW_SIZE = 20;

  function rgba(rgb, a) {
    return 'rgba(' + ((rgb >> 16) & 255) + ',' + ((rgb >> 8) & 255) + ',' + (rgb & 255) + ',' + a + ')';
  }

  function gradientAt(base, k) {
    var q = (base + k * GRADIENT_SIZE) >>> 2, u = HEAPU32, f = HEAPF32;
    return {
      radial: (u[q] & 0xff) === 1, ax: f[q + 1], ay: f[q + 2], bx: f[q + 3], by: f[q + 4],
      from: rgba(u[q + 5], f[q + 7]), to: rgba(u[q + 6], f[q + 8]), paint: null,
    };
  }

  function shadowAt(base, k) {
    var q = (base + k * SHADOW_SIZE) >>> 2, u = HEAPU32, f = HEAPF32;
    return { colour: rgba(u[q], f[q + 1]), blur: f[q + 2], dx: f[q + 3], dy: f[q + 4] };
  }

  function lookAt(ptr) {
    var look = looks.get(ptr);
    if (look) return look;
    var r = _fr_look(ptr) >>> 2;  // first: the call may grow the heap and renew its views
    var u = HEAPU32, f = HEAPF32, b = HEAPU8;
    var prims = u[r], n = u[r + 1], pts = u[r + 2], chars = u[r + 3], grads = u[r + 4], shades = u[r + 5];
    var gradients = [], shadows = [];
    look = [];
    look.tintable = false;
    for (var k = 0; k < n; k++) {
      var o = prims + k * PRIM_SIZE, q = o >>> 2;
      var kind = b[o + 4], first = u[q + 13], count = u[q + 14];
      var g = HEAPU16[o >>> 1], sh = HEAPU16[(o >>> 1) + 1];
      var p = {
        kind: kind, align: b[o + 5], filled: b[o + 6] !== 0, bold: b[o + 7] !== 0, tintable: b[o + 8] !== 0,
        x: f[q + 3], y: f[q + 4], w: f[q + 5], h: f[q + 6],
        fill: colour(u[q + 7]), stroke: colour(u[q + 8]), strokeWidth: f[q + 9], radius: f[q + 10],
        alpha: f[q + 11], fontSize: f[q + 12],
        text: kind === PRIM_TEXT ? str(chars + first, count) : '',
        points: kind === PRIM_POLYGON && count ? f.slice((pts >>> 2) + 2 * first, (pts >>> 2) + 2 * (first + count)) : null,
        gradient: null, shadow: null, lines: null,
      };
      if (g) p.gradient = gradients[g - 1] || (gradients[g - 1] = gradientAt(grads, g - 1));
      if (sh) p.shadow = shadows[sh - 1] || (shadows[sh - 1] = shadowAt(shades, sh - 1));
      if (p.tintable) look.tintable = true;
      look.push(p);
    }
    looks.set(ptr, look);
    return look;
  }

  function defAt(ptr) {
    var d = defs.get(ptr);
    if (d) return d;
    var q = _fr_def(ptr) >>> 2;
    var u = HEAPU32, f = HEAPF32;
    d = {
      kind: u[q], name: str(u[q + 1], u[q + 2]),
      rect: { x: f[q + 3], y: f[q + 4], w: f[q + 5], h: f[q + 6] },
      style: { fontSize: f[q + 7], ink: colour(u[q + 8]), align: u[q + 9] & 0xff, bold: !!(u[q + 9] & 0x100) },
      ptr: ptr, look: null,
    };
    defs.set(ptr, d);
    return d;
  }
  // A thing's look is asked for only when the thing is first drawn: a scene lists every hidden
  // item and close-up too, and the game makes a look when it is first asked for. A thing of the
  // scene is asked for by its place in it; one drawn ahead came with its screen, made.
  function lookOf(t) {
    var d = t.def;
    if (!d.look) d.look = lookAt(t.index >= 0 ? _fr_thing_look(t.index) : _fr_def_look(d.ptr));
    return d.look;
  }

  var scene = { screen: 0, caption: '', background: null, things: [] };

  // Reads a new scene when the stage changed; true when it did.
  function readScene() {
    var ptr = _fr_scene();
    if (!ptr) return false;
    var u = HEAPU32, i = HEAP32, f = HEAPF32, q = ptr >>> 2;
    var screen = i[q], caption = str(u[q + 1], u[q + 2]), bg = u[q + 3], n = u[q + 4];
    q += 5;
    var raw = new Array(n);
    for (var k = 0; k < n; k++, q += 9) {
      var flags = u[q + 1];
      raw[k] = {
        def: u[q], index: k, visible: !!(flags & 1), tappable: !!(flags & 2),
        tint: flags & 4 ? colour(u[q + 4]) : null, opacity: f[q + 2], rotation: i[q + 3],
        text: str(u[q + 5], u[q + 6]), dx: f[q + 7], dy: f[q + 8],
      };
    }
    // Only now may the game be called again: a call can grow the heap and move the buffer.
    for (k = 0; k < n; k++) raw[k].def = defAt(raw[k].def);
    if (screen !== scene.screen) nameThePlace(caption);
    scene = { screen: screen, caption: caption, background: bg ? lookAt(bg) : null, things: raw };
    return true;
  }

  // The caption is a note for the script player and is never drawn; a screen reader hears the
  // place it names, without the state in brackets ("Sofa (left pillow up, key)" is the sofa).
  function placeName(caption) {
    return caption.replace(/\s*\([^()]*\)$/, '') || 'Fourteen Rooms';
  }
  function nameThePlace(caption) {
    canvas.setAttribute('aria-label', placeName(caption));
  }

