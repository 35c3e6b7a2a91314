  // ---- what the game placed: records read once per def and look ---------------------------------
  var defs = new Map();   // def address -> {kind, name, rect, style, look}
  var looks = new Map();  // look address -> [prim], with .tintable when any prim takes a tint

  function rgba(rgb, a) {
    return 'rgba(' + ((rgb >> 16) & 255) + ',' + ((rgb >> 8) & 255) + ',' + (rgb & 255) + ',' + a + ')';
  }

  function gradientAt(base, k) {
    var g = read(GRADIENT, base + k * GRADIENT.size);
    return {
      radial: g.kind === RADIAL, ax: g.a.x, ay: g.a.y, bx: g.b.x, by: g.b.y,
      from: rgba(g.from, g.fromAlpha), to: rgba(g.to, g.toAlpha), paint: null,
    };
  }

  function shadowAt(base, k) {
    var s = read(SHADOW, base + k * SHADOW.size);
    s.colour = rgba(s.colour, s.alpha);
    return s;
  }

  // A polygon's corners as x, y pairs.
  function cornersAt(base, first, count) {
    var out = new Float32Array(2 * count);
    for (var k = 0; k < count; k++) {
      var c = read(POINT, base + (first + k) * POINT.size);
      out[2 * k] = c.x;
      out[2 * k + 1] = c.y;
    }
    return out;
  }

  function lookAt(ptr) {
    var look = looks.get(ptr);
    if (look) return look;
    var r = read(LOOK, _fr_look(ptr));  // first: the call may grow the heap and renew its views
    var gradients = [], shadows = [];
    look = [];
    look.tintable = false;
    for (var k = 0; k < r.primCount; k++) {
      var p = read(PRIM, r.prims + k * PRIM.size), g = p.gradient, sh = p.shadow;
      p.x = p.box.x;
      p.y = p.box.y;
      p.w = p.box.w;
      p.h = p.box.h;
      p.fill = colour(p.fill);
      p.stroke = colour(p.stroke);
      p.text = p.kind === PRIM_TEXT ? str(r.chars + p.first, p.count) : '';
      p.points = p.kind === PRIM_POLYGON && p.count ? cornersAt(r.points, p.first, p.count) : null;
      p.gradient = g ? gradients[g - 1] || (gradients[g - 1] = gradientAt(r.gradients, g - 1)) : null;
      p.shadow = sh ? shadows[sh - 1] || (shadows[sh - 1] = shadowAt(r.shadows, sh - 1)) : null;
      p.lines = null;
      if (p.tintable) look.tintable = true;
      look.push(p);
    }
    looks.set(ptr, look);
    return look;
  }

  function defAt(ptr) {
    var d = defs.get(ptr);
    if (d) return d;
    var q = read(DEF, _fr_def(ptr));
    d = {
      kind: q.kind, name: str(q.name, q.nameLength), rect: q.rect,
      style: { fontSize: q.fontSize, ink: colour(q.ink), align: q.align, bold: q.bold }, ptr: ptr, look: null,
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
    var q = _fr_scene();
    if (!q) return false;
    var s = read(SCENE, q), caption = str(s.caption, s.captionLength), raw = new Array(s.thingCount);
    for (var k = 0; k < s.thingCount; k++) {
      var t = read(THING, s.things + k * THING.size);
      raw[k] = {
        def: t.def, index: k, visible: t.visible, tappable: t.tappable, tint: t.tinted ? colour(t.tint) : null,
        opacity: t.opacity, rotation: t.rotation, text: str(t.text, t.textLength), dx: t.offset.x, dy: t.offset.y,
      };
    }
    // Only now may the game be called again: a call can grow the heap and move the buffer.
    for (k = 0; k < raw.length; k++) raw[k].def = defAt(raw[k].def);
    if (s.screen !== scene.screen) nameThePlace(caption);
    scene = { screen: s.screen, caption: caption, background: s.background ? lookAt(s.background) : null, things: raw };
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

