// The browser host: draws the game's scene on a canvas letterboxed to the 800 x 480 stage,
// turns fingers into stage taps, and serves the platform: WebAudio sound, localStorage
// progress, the walkthrough video frame, the system browser and two advert placeholders.
//
// Built into the same script as the Emscripten glue (it runs inside that script's module
// function), so the heap views and the game's exported functions are plain names here.
// Nothing runs while the player does nothing: the canvas is redrawn only when the stage's
// revision moved on or the page was resized, and display refreshes are asked for only while
// the game is passing through screens that move on by themselves.
var FR = (function () {
  'use strict';

  var STAGE_W = 800, STAGE_H = 480;
  var BLEED = 160;  // how far the scenery goes past either side of the stage (rt::kBleed)
  var BANNER_AREA = { x: 240, y: 430, w: 320, h: 50 };  // kept free of hotspots by the game
  var BANNER_W = 320, BANNER_H = 50;                    // the banner's size on a device, CSS px
  var KINDS = ['hotspot', 'text', 'picture', 'widget'];
  var KIND_TEXT = 1;
  var PRIM_RECT = 0, PRIM_ROUND = 1, PRIM_ELLIPSE = 2, PRIM_POLYGON = 3, PRIM_LINE = 4, PRIM_TEXT = 5;
  var ALIGNS = ['left', 'center', 'right'];
  var FONT = 'system-ui, -apple-system, "Segoe UI", Roboto, Arial, sans-serif';
  var SOUNDS_KEPT = 16;

  var decoder = new TextDecoder();
  function str(ptr, len) { return len ? decoder.decode(HEAPU8.subarray(ptr, ptr + len)) : ''; }
  function colour(rgb) { return '#' + (0x1000000 | (rgb & 0xffffff)).toString(16).slice(1); }
  function css(el, props) { Object.assign(el.style, props); return el; }
  function div(id, props, text) {
    var el = css(document.createElement('div'), props);
    el.id = id;
    if (text) el.textContent = text;
    document.body.appendChild(el);
    return el;
  }

  // ---- the page ------------------------------------------------------------------------------
  // Styles are set through the CSS object model: the page's policy allows no inline style.
  var noTouchFuss = {
    margin: '0', padding: '0', overflow: 'hidden', background: '#000', touchAction: 'none',
    userSelect: 'none', webkitUserSelect: 'none', webkitTouchCallout: 'none',
    webkitTapHighlightColor: 'transparent', overscrollBehavior: 'none', height: '100%',
  };
  css(document.documentElement, noTouchFuss);
  css(document.body, noTouchFuss);
  var canvas = document.getElementById('stage');
  css(canvas, { position: 'fixed', left: '0', top: '0', display: 'block', touchAction: 'none' });
  var ctx = canvas.getContext('2d');

  var banner = div('advert-banner', {
    position: 'fixed', display: 'none', boxSizing: 'border-box', zIndex: '2', background: '#e9e9e9',
    border: '1px solid #9a9a9a', color: '#555', font: '600 12px ' + FONT, letterSpacing: '0.08em',
    alignItems: 'center', justifyContent: 'center',
  }, 'Advert');
  var interstitial = div('advert-interstitial', {
    position: 'fixed', left: '0', top: '0', right: '0', bottom: '0', display: 'none', zIndex: '5',
    background: '#1d1f27', color: '#ddd', font: '16px ' + FONT, flexDirection: 'column',
    alignItems: 'center', justifyContent: 'center', touchAction: 'none',
  }, 'Advert');
  var closeAdvert = document.createElement('button');
  closeAdvert.type = 'button';
  closeAdvert.textContent = 'Close';
  closeAdvert.setAttribute('aria-label', 'Close the advert');
  css(closeAdvert, {
    position: 'absolute', top: '12px', right: '12px', minWidth: '88px', minHeight: '44px',
    font: '600 16px ' + FONT, color: '#1d1f27', background: '#f1f1f1', border: '0', borderRadius: '8px',
  });
  interstitial.appendChild(closeAdvert);
  var faultPanel = div('fault', {
    position: 'fixed', left: '0', top: '0', right: '0', bottom: '0', display: 'none', zIndex: '9',
    background: 'rgba(0,0,0,0.85)', color: '#fff', font: '18px ' + FONT, alignItems: 'center',
    justifyContent: 'center', textAlign: 'center', padding: '24px', boxSizing: 'border-box',
  }, 'Fourteen Rooms stopped. Reload the page to play again.');

  // Held upright, the phone shows the stage across its width; this asks the player to turn it.
  var turnNote = div('turn-note', {
    position: 'fixed', left: '0', right: '0', top: '0', display: 'none', zIndex: '3', boxSizing: 'border-box',
    padding: '20px 16px', textAlign: 'center', color: '#f3e6d2', font: '600 18px ' + FONT, pointerEvents: 'none',
  }, 'Turn your phone sideways to play');
  turnNote.setAttribute('role', 'status');

  // ---- layout: the stage letterboxed into the window -------------------------------------------
  var view = { w: 1, h: 1, dpr: 1, scale: 1, ox: 0, oy: 0 };

  // The start-up cards stand for one display refresh each: they are drawn at one canvas pixel
  // to a CSS pixel, which a phone's browser fills and shows in a fraction of the time of its
  // full ratio. From the main menu on, everything is drawn at the device's own ratio.
  var startingUp = true;
  function layout() {
    var w = window.innerWidth, h = window.innerHeight, dpr = startingUp ? 1 : window.devicePixelRatio || 1;
    view.w = w; view.h = h; view.dpr = dpr;
    view.scale = Math.min(w / STAGE_W, h / STAGE_H);
    view.ox = (w - STAGE_W * view.scale) / 2;
    view.oy = (h - STAGE_H * view.scale) / 2;
    css(canvas, { width: w + 'px', height: h + 'px' });
    canvas.width = Math.max(1, Math.round(w * dpr));
    canvas.height = Math.max(1, Math.round(h * dpr));
    placeFrame();
    placeBanner();
    css(turnNote, { display: h > w ? 'block' : 'none' });
    if (h > w) css(turnNote, { top: Math.max(0, view.oy - turnNote.offsetHeight - 8) + 'px' });  // just above the stage
  }

  // A rectangle of the stage in CSS pixels of the window.
  function onScreen(r) {
    var s = view.scale;
    return { x: view.ox + r.x * s, y: view.oy + r.y * s, w: r.w * s, h: r.h * s };
  }
  function toStage(e) {
    return { x: (e.clientX - view.ox) / view.scale, y: (e.clientY - view.oy) / view.scale };
  }
  function place(el, r) {
    css(el, { left: r.x + 'px', top: r.y + 'px', width: r.w + 'px', height: r.h + 'px' });
  }

  var layoutPending = false;
  function onResize() {
    if (layoutPending) return;
    layoutPending = true;
    requestAnimationFrame(function () {
      layoutPending = false;
      layout();
      draw();
    });
  }
  window.addEventListener('resize', onResize);
  window.addEventListener('orientationchange', onResize);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', onResize);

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
  // A def's look is asked for only when the thing is first drawn: a scene lists every hidden
  // item and close-up too, and the game makes a look when it is first asked for.
  function lookOf(d) {
    if (!d.look) d.look = lookAt(_fr_def_look(d.ptr));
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
        def: u[q], visible: !!(flags & 1), tappable: !!(flags & 2),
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

  // ---- drawing -----------------------------------------------------------------------------------
  function roundRectPath(x, y, w, h, r) {
    r = Math.max(0, Math.min(r, w / 2, h / 2));
    ctx.beginPath();
    ctx.moveTo(x + r, y);
    ctx.arcTo(x + w, y, x + w, y + h, r);
    ctx.arcTo(x + w, y + h, x, y + h, r);
    ctx.arcTo(x, y + h, x, y, r);
    ctx.arcTo(x, y, x + w, y, r);
    ctx.closePath();
  }

  // At most how wide a text can be at a size, in any sans face a phone has (bold W is the widest
  // letter, just under an em): most labels clearly fit, and need no measuring on first draw.
  function widthAtMost(text, size) {
    var em = 0;
    for (var k = 0; k < text.length; k++) {
      var c = text.charCodeAt(k);
      em += c === 32 || c === 46 || c === 44 || c === 58 ? 0.35 : c >= 48 && c <= 57 ? 0.68 : 1.0;
    }
    return em * size;
  }

  // Lines of a text that fit a width, breaking at spaces (and always at '\n').
  function wrap(text, width, size) {
    var out = [];
    text.split('\n').forEach(function (para) {
      if (width <= 0 || widthAtMost(para, size) <= width || textWidth(para) <= width) {
        out.push(para);
        return;
      }
      var line = '';
      para.split(' ').forEach(function (word) {
        var next = line ? line + ' ' + word : word;
        if (line && textWidth(next) > width) { out.push(line); line = word; } else { line = next; }
      });
      out.push(line);
    });
    return out;
  }

  // Every text is set in one size of each face, scaled to the size it stands at: the first use
  // of a face at a new size costs the browser half a millisecond, and the art has some eighty
  // sizes. The glyphs are still rasterised at the size they are seen.
  var FONT_SIZE = 32, fontScale = 1;
  function setFont(size, bold) {
    ctx.font = (bold ? 'bold ' : '') + FONT_SIZE + 'px ' + FONT;
    fontScale = size / FONT_SIZE;
  }
  function textWidth(text) { return ctx.measureText(text).width * fontScale; }

  function drawLines(lines, x, y, w, h, size, align) {
    ctx.textAlign = ALIGNS[align] || 'center';
    ctx.textBaseline = 'middle';
    var tx = align === 0 ? x : align === 2 ? x + w : x + w / 2;
    var lh = size * 1.2, ty = y + h / 2 - (lines.length - 1) * lh / 2;
    for (var k = 0; k < lines.length; k++) {
      ctx.save();
      ctx.translate(tx, ty + k * lh);
      ctx.scale(fontScale, fontScale);
      ctx.fillText(lines[k], 0, 0);
      ctx.restore();
    }
  }

  // The gradient of a primitive as a canvas paint, made once: it is in stage units, and the
  // canvas applies the stage's transform when it fills.
  function paintOf(g) {
    if (g.paint) return g.paint;
    if (g.radial) {
      // Drawn round the origin and stretched into the ellipse when used (see fillShape).
      g.paint = ctx.createRadialGradient(0, 0, 0, 0, 0, Math.max(g.bx, 0.001));
    } else {
      g.paint = ctx.createLinearGradient(g.ax, g.ay, g.bx, g.by);
    }
    g.paint.addColorStop(0, g.from);
    g.paint.addColorStop(1, g.to);
    return g.paint;
  }

  // A tinted shape is its tint all over; otherwise its own gradient, or its fill.
  function fillShape(p, fill, tinted) {
    var g = p.gradient;
    if (!g || tinted) { ctx.fillStyle = fill; ctx.fill(); return; }
    ctx.fillStyle = paintOf(g);
    if (!g.radial) { ctx.fill(); return; }
    // The path stays where it was laid; the paint is drawn in a frame centred on the ellipse.
    ctx.save();
    ctx.translate(g.ax, g.ay);
    if (g.bx > 0) ctx.scale(1, g.by / g.bx);
    ctx.fill();
    ctx.restore();
  }

  // A canvas shadow is measured in device pixels, whatever the transform.
  function castShadow(sh) {
    var k = view.dpr * view.scale;
    ctx.shadowColor = sh.colour;
    ctx.shadowBlur = sh.blur * k;
    ctx.shadowOffsetX = sh.dx * k;
    ctx.shadowOffsetY = sh.dy * k;
  }
  function noShadow() {
    ctx.shadowColor = 'rgba(0,0,0,0)';
    ctx.shadowBlur = 0;
    ctx.shadowOffsetX = 0;
    ctx.shadowOffsetY = 0;
  }

  function fillAndStroke(p, fill, tinted) {
    if (p.filled) fillShape(p, fill, tinted);
    if (p.strokeWidth > 0) { ctx.strokeStyle = p.stroke; ctx.lineWidth = p.strokeWidth; ctx.stroke(); }
  }

  function drawLook(look, opacity, tint) {
    var tintAll = tint && !look.tintable;
    for (var k = 0; k < look.length; k++) {
      var p = look[k], alpha = opacity * p.alpha;
      if (alpha <= 0) continue;
      ctx.globalAlpha = Math.min(1, alpha);
      var tinted = !!tint && (p.tintable || tintAll), fill = tinted ? tint : p.fill;
      if (p.shadow) castShadow(p.shadow);
      switch (p.kind) {
        case PRIM_RECT:
          ctx.beginPath();
          ctx.rect(p.x, p.y, p.w, p.h);
          fillAndStroke(p, fill, tinted);
          break;
        case PRIM_ROUND:
          roundRectPath(p.x, p.y, p.w, p.h, p.radius);
          fillAndStroke(p, fill, tinted);
          break;
        case PRIM_ELLIPSE:
          ctx.beginPath();
          ctx.ellipse(p.x + p.w / 2, p.y + p.h / 2, Math.max(0, p.w / 2), Math.max(0, p.h / 2), 0, 0, 2 * Math.PI);
          fillAndStroke(p, fill, tinted);
          break;
        case PRIM_POLYGON:
          if (!p.points) break;
          ctx.beginPath();
          ctx.moveTo(p.points[0], p.points[1]);
          for (var j = 2; j < p.points.length; j += 2) ctx.lineTo(p.points[j], p.points[j + 1]);
          ctx.closePath();
          fillAndStroke(p, fill, tinted);
          break;
        case PRIM_LINE:
          if (p.strokeWidth <= 0) break;
          ctx.beginPath();
          ctx.moveTo(p.x, p.y);
          ctx.lineTo(p.x + p.w, p.y + p.h);
          ctx.strokeStyle = p.stroke;
          ctx.lineWidth = p.strokeWidth;
          ctx.lineCap = 'round';
          ctx.stroke();
          break;
        case PRIM_TEXT:
          if (!p.text) break;
          setFont(p.fontSize, p.bold);
          if (!p.lines) p.lines = wrap(p.text, p.w, p.fontSize);  // a look never changes: wrap it once
          ctx.fillStyle = fill;
          drawLines(p.lines, p.x, p.y, p.w, p.h, p.fontSize, p.align);
          break;
      }
      if (p.shadow) noShadow();
    }
  }

  function drawThing(t) {
    var d = t.def, r = d.rect;
    var turned = t.rotation !== 0, moved = t.dx !== 0 || t.dy !== 0;
    if (moved) {
      ctx.save();
      ctx.translate(t.dx, t.dy);
    }
    if (turned) {
      var cx = r.x + r.w / 2, cy = r.y + r.h / 2;
      ctx.save();
      ctx.translate(cx, cy);
      ctx.rotate(t.rotation * Math.PI / 180);
      ctx.translate(-cx, -cy);
    }
    var look = lookOf(d);
    drawLook(look, t.opacity, t.tint);
    if (d.kind === KIND_TEXT && t.text) {
      ctx.globalAlpha = Math.min(1, t.opacity);
      setFont(d.style.fontSize, d.style.bold);
      ctx.fillStyle = t.tint && !look.tintable ? t.tint : d.style.ink;
      drawLines(wrap(t.text, r.w, d.style.fontSize), r.x, r.y, r.w, r.h, d.style.fontSize, d.style.align);
    }
    if (turned) ctx.restore();
    if (moved) ctx.restore();
  }

  var draws = 0;
  // What the browser tests print: when the main menu was first drawn, the last tap from press
  // to redraw and the last redraw alone (ms); then what is paid after a draw, never before one:
  // making the audio context, and after the menu the slowest piece made ahead, the slowest effect
  // and the longest slice, with when all were made ahead and all the sounds made ready.
  var timing = {
    menu: null, tap: null, draw: null, audio: null,
    ahead: 0, aheadReady: null, soundEffect: 0, slice: 0, soundsReady: null,
  };

  function draw() {
    draws++;
    var began = performance.now();
    if (startingUp && scene.screen >= 5) {
      startingUp = false;
      layout();
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    if (!scene.screen) return;
    var k = view.dpr * view.scale;
    ctx.setTransform(k, 0, 0, k, view.ox * view.dpr, view.oy * view.dpr);
    ctx.save();
    // The scenery goes on past the stage's sides as far as it is drawn, so a wide phone shows
    // the room, not black bars.
    ctx.beginPath();
    ctx.rect(-BLEED, 0, STAGE_W + 2 * BLEED, STAGE_H);
    ctx.clip();
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, STAGE_W, STAGE_H);
    if (scene.background) drawLook(scene.background, 1, null);
    for (var n = 0; n < scene.things.length; n++) {
      var t = scene.things[n];
      if (t.visible && t.opacity > 0) drawThing(t);
    }
    ctx.restore();
    timing.draw = performance.now() - began;
    if (scene.screen === 5 && timing.menu === null) timing.menu = performance.now();
  }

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
    layout();
    game(_fr_start);
    refresh();
    if (game(_fr_stopped) === 0) wantFrames(); else makeInIdleTime();
  }

  // ---- the finger ------------------------------------------------------------------------------
  var finger = null;  // the one pointer followed; others are ignored until it lifts

  // A tap's time is its finger-down and finger-up handlers' together, each with its redraw.
  var downTook = 0;
  function afterInput(since, lifted) {
    refresh();
    var took = performance.now() - since;
    if (lifted) timing.tap = downTook + took; else downTook = took;
    if (game(_fr_stopped) === 0) wantFrames(); else if (lifted) makeInIdleTime();
  }

  canvas.addEventListener('pointerdown', function (e) {
    var since = performance.now();
    e.preventDefault();
    if (finger !== null || e.button !== 0 || fault || advertShown) return;
    finger = e.pointerId;
    try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* lifts are still seen */ }
    var p = toStage(e);
    game(function () { _fr_pointer_down(p.x, p.y); });
    afterInput(since, false);
  });
  canvas.addEventListener('pointerup', function (e) {
    var since = performance.now();
    if (e.pointerId !== finger) return;
    finger = null;
    var p = toStage(e);
    game(function () { _fr_pointer_up(p.x, p.y); });
    afterInput(since, true);
    // The lift of a finger is what lets a page start sound (for a mouse, its press was).
    wantAudio();
  });
  // The system took the finger (a scroll, a call): no tap comes of it.
  function cancelFinger() {
    if (finger === null) return;
    finger = null;
    game(_fr_pointer_cancel);
  }
  canvas.addEventListener('pointercancel', function (e) {
    if (e.pointerId === finger) cancelFinger();
  });
  ['contextmenu', 'selectstart', 'dblclick', 'gesturestart'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); });
  });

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
          drawThing({ def: d, opacity: 1, tint: null, rotation: 0, dx: 0, dy: 0, text: d.kind === KIND_TEXT ? '0123456789' : '' });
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

  // ---- progress: one localStorage key per store, a JSON object of key -> boolean -------------------
  var stores = [];

  function storage() {
    try { return window.localStorage || null; } catch (err) { return null; }  // SecurityError
  }

  // Everything that can still be read: a whole object, or failing that every "key": bool pair.
  function parseStore(text, into) {
    var obj;
    try { obj = JSON.parse(text); } catch (err) { obj = undefined; }
    if (obj && typeof obj === 'object' && !Array.isArray(obj)) {
      Object.keys(obj).forEach(function (k) { into[k] = obj[k]; });
      return;
    }
    var pair = /"((?:[^"\\\n]|\\.)*)"\s*:\s*(true|false)\b/g, m;
    while ((m = pair.exec(text))) {
      var key;
      try { key = JSON.parse('"' + m[1] + '"'); } catch (err) { continue; }
      into[key] = m[2] === 'true';
    }
  }

  function storeOpen(name) {
    var s = { name: name, data: Object.create(null), text: null, storage: storage(), warned: false };
    if (s.storage) {
      try { s.text = s.storage.getItem(name); } catch (err) { s.storage = null; }
    }
    if (s.text) parseStore(s.text, s.data);
    stores.push(s);
    return stores.length - 1;
  }
  function storeSize(h) { var t = stores[h].text; return t ? t.length : 0; }
  function storeRead(h, key) {
    var v = stores[h].data[key];
    return v === true ? 1 : v === false ? 0 : -1;
  }
  function storeWrite(h, key, value) { stores[h].data[key] = value; }
  // One write of the whole text: it is there or the old one is. A browser that refuses keeps the
  // progress in memory for this visit.
  function storeFlush(h) {
    var s = stores[h], text = JSON.stringify(s.data);
    s.text = text;
    if (!s.storage) return;
    try {
      s.storage.setItem(s.name, text);
    } catch (err) {
      if (!s.warned) console.warn('Fourteen Rooms: progress cannot be saved in this browser; it is kept until the page closes.');
      s.warned = true;
    }
  }

  // ---- the walkthrough video frame ----------------------------------------------------------------
  var videoHost = null;
  var frame = null, frameRect = null, frameWanted = null;

  function allowedVideo(address) {
    if (!videoHost) return false;
    var prefix = 'https://' + videoHost + '/embed/';
    // Levels 11 to 14 have no video: their address ends in /embed/.
    return address.indexOf(prefix) === 0 && /^[A-Za-z0-9._~-]*$/.test(address.slice(prefix.length));
  }

  function webAttach() {
    if (frame) return;
    frame = document.createElement('iframe');
    frame.id = 'walkthrough-video';
    frame.title = 'Walkthrough video';
    frame.setAttribute('sandbox', 'allow-scripts allow-same-origin allow-presentation');
    frame.setAttribute('allow', 'autoplay; fullscreen; encrypted-media; picture-in-picture');
    frame.setAttribute('referrerpolicy', 'strict-origin-when-cross-origin');
    frame.setAttribute('allowfullscreen', '');
    frame.setAttribute('src', 'about:blank');
    css(frame, { position: 'fixed', display: 'none', border: '0', zIndex: '1', background: '#000' });
    document.body.appendChild(frame);
  }
  // A hidden frame would go on playing the video's sound: emptied whenever it leaves.
  function emptyFrame() {
    if (frame && frame.getAttribute('src') !== 'about:blank') frame.setAttribute('src', 'about:blank');
  }
  function webReady() {
    frameWanted = null;
    emptyFrame();
  }
  function placeFrame() {
    if (!frame) return;
    if (!frameRect) { css(frame, { display: 'none' }); return; }
    place(frame, onScreen(frameRect));
    css(frame, { display: 'block' });
  }
  function webPlace(rect) {
    webAttach();
    frameRect = rect;
    if (!rect) { frameWanted = null; emptyFrame(); }
    placeFrame();
    if (rect && frameWanted && frame.getAttribute('src') !== frameWanted) frame.setAttribute('src', frameWanted);
  }
  function webLoad(address) {
    if (!allowedVideo(address)) { console.warn('Fourteen Rooms: refused to load', address); return; }
    webAttach();
    frameWanted = address;
    if (frameRect) frame.setAttribute('src', address);
  }

  // ---- the system browser -----------------------------------------------------------------------
  var pages = [];
  function browserOpen(address) {
    pages.push(address);
    try { window.open(address, '_blank', 'noopener,noreferrer'); } catch (err) { /* the game reads no result */ }
  }

  // ---- adverts: no network is connected, so honest placeholders ---------------------------------
  var bannerOn = false, advertShown = false;

  // At the bottom of the screen, centred: below the stage where the letterbox leaves room for
  // it, else over the strip of the stage that the game keeps free for it.
  function placeBanner() {
    if (!bannerOn) return;
    var below = view.h - (view.oy + STAGE_H * view.scale), w = Math.min(BANNER_W, view.w);
    place(banner, below >= BANNER_H ? { x: (view.w - w) / 2, y: view.h - BANNER_H, w: w, h: BANNER_H }
      : onScreen(BANNER_AREA));
  }
  function bannerShow() {
    bannerOn = true;
    css(banner, { display: 'flex' });
    placeBanner();
  }
  function interstitialShow() {
    if (advertShown) return;
    advertShown = true;
    cancelFinger();
    css(interstitial, { display: 'flex' });
  }
  closeAdvert.addEventListener('click', function () {
    advertShown = false;
    css(interstitial, { display: 'none' });
  });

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
          if (p.kind === PRIM_TEXT && p.text) measure(owner, p.text, p.fontSize, p.bold, p);
        }
      }
      if (scene.background) ofLook('background', scene.background);
      scene.things.forEach(function (t) {
        ofLook(t.def.name, lookOf(t.def));
        if (t.def.kind === KIND_TEXT && t.text) measure(t.def.name, t.text, t.def.style.fontSize, t.def.style.bold, t.def.rect);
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

  // The canvas is sized when the game starts, not as this script runs: a phone-sized canvas
  // sized now asks for a display refresh that holds up the start of the game's code.
  Module['onRuntimeInitialized'] = start;
  Module['onAbort'] = fail;

  return {
    str: str,
    configure: function (host) { videoHost = host; },
    soundCreate: soundCreate, soundPlay: soundPlay, soundVolume: soundVolume,
    storeOpen: storeOpen, storeSize: storeSize, storeRead: storeRead, storeWrite: storeWrite, storeFlush: storeFlush,
    webReady: webReady, webAttach: webAttach, webPlace: webPlace, webLoad: webLoad,
    browserOpen: browserOpen,
    bannerInit: function () {}, bannerShow: bannerShow,
    interstitialStart: function () {}, interstitialShow: interstitialShow,
  };
})();
