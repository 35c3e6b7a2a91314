  // ---- what the game placed: records read once per def and look ---------------------------------
  var defs = new Map();   // def address -> {kind, name, rect, style, look}
  var looks = new Map();  // look address -> [prim], with .tintable when any prim takes a tint

  function rgba(rgb, a) {
    return 'rgba(' + ((rgb >> 16) & 255) + ',' + ((rgb >> 8) & 255) + ',' + (rgb & 255) + ',' + a + ')';
  }

  function gradientAt(base, k) {
    var G = GRADIENT, o = base + k * G.size, a = G.a(o), b = G.b(o);
    return {
      radial: G.kind(o) === GRADIENT_KIND.Radial, ax: a.x, ay: a.y, bx: b.x, by: b.y,
      from: rgba(G.from(o), G.fromAlpha(o)), to: rgba(G.to(o), G.toAlpha(o)), paint: null,
    };
  }

  function shadowAt(base, k) {
    var S = SHADOW, o = base + k * S.size;
    return { colour: rgba(S.colour(o), S.alpha(o)), blur: S.blur(o), dx: S.dx(o), dy: S.dy(o) };
  }

  // A polygon's corners as x, y pairs.
  function cornersAt(base, first, count) {
    var out = new Float32Array(2 * count);
    for (var k = 0; k < count; k++) {
      var c = base + (first + k) * POINT.size;
      out[2 * k] = POINT.x(c);
      out[2 * k + 1] = POINT.y(c);
    }
    return out;
  }

  function lookAt(ptr) {
    var look = looks.get(ptr);
    if (look) return look;
    var r = _fr_look(ptr), L = LOOK, P = PRIM;  // first: the call may grow the heap and renew its views
    var prims = L.prims(r), n = L.primCount(r), chars = L.chars(r), gradients = [], shadows = [];
    look = [];
    look.tintable = false;
    for (var k = 0; k < n; k++) {
      var o = prims + k * P.size, box = P.box(o), kind = P.kind(o), first = P.first(o), count = P.count(o);
      var g = P.gradient(o), sh = P.shadow(o);
      var p = {
        kind: kind, align: P.align(o), filled: P.filled(o), bold: P.bold(o), tintable: P.tintable(o),
        x: box.x, y: box.y, w: box.w, h: box.h, fill: colour(P.fill(o)), stroke: colour(P.stroke(o)),
        strokeWidth: P.strokeWidth(o), radius: P.radius(o), alpha: P.alpha(o), fontSize: P.fontSize(o),
        text: kind === PRIM_KIND.Text ? str(chars + first, count) : '',
        points: kind === PRIM_KIND.Polygon && count ? cornersAt(L.points(r), first, count) : null,
        gradient: g ? gradients[g - 1] || (gradients[g - 1] = gradientAt(L.gradients(r), g - 1)) : null,
        shadow: sh ? shadows[sh - 1] || (shadows[sh - 1] = shadowAt(L.shadows(r), sh - 1)) : null, lines: null,
      };
      if (p.tintable) look.tintable = true;
      look.push(p);
    }
    looks.set(ptr, look);
    return look;
  }

  function defAt(ptr) {
    var d = defs.get(ptr);
    if (d) return d;
    var q = _fr_def(ptr), D = DEF;
    d = {
      kind: D.kind(q), name: str(D.name(q), D.nameLength(q)), rect: D.rect(q),
      style: { fontSize: D.fontSize(q), ink: colour(D.ink(q)), align: D.align(q), bold: D.bold(q) }, ptr: ptr, look: null,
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
    var q = _fr_scene(), S = SCENE, T = THING;
    if (!q) return false;
    var screen = S.screen(q), caption = str(S.caption(q), S.captionLength(q)), bg = S.background(q);
    var t = S.things(q), n = S.thingCount(q), raw = new Array(n);
    for (var k = 0; k < n; k++, t += T.size) {
      raw[k] = {
        def: T.def(t), index: k, visible: T.visible(t), tappable: T.tappable(t), tint: T.tinted(t) ? colour(T.tint(t)) : null,
        opacity: T.opacity(t), rotation: T.rotation(t), text: str(T.text(t), T.textLength(t)), dx: T.dx(t), dy: T.dy(t),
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

