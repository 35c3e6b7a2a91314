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
    var tx = align === ALIGN.Left ? x : align === ALIGN.Right ? x + w : x + w / 2;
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
        case PRIM_KIND.Rect:
          ctx.beginPath();
          ctx.rect(p.x, p.y, p.w, p.h);
          fillAndStroke(p, fill, tinted);
          break;
        case PRIM_KIND.RoundRect:
          roundRectPath(p.x, p.y, p.w, p.h, p.radius);
          fillAndStroke(p, fill, tinted);
          break;
        case PRIM_KIND.Ellipse:
          ctx.beginPath();
          ctx.ellipse(p.x + p.w / 2, p.y + p.h / 2, Math.max(0, p.w / 2), Math.max(0, p.h / 2), 0, 0, 2 * Math.PI);
          fillAndStroke(p, fill, tinted);
          break;
        case PRIM_KIND.Polygon:
          if (!p.points) break;
          ctx.beginPath();
          ctx.moveTo(p.points[0], p.points[1]);
          for (var j = 2; j < p.points.length; j += 2) ctx.lineTo(p.points[j], p.points[j + 1]);
          ctx.closePath();
          fillAndStroke(p, fill, tinted);
          break;
        case PRIM_KIND.Line:
          if (p.strokeWidth <= 0) break;
          ctx.beginPath();
          ctx.moveTo(p.x, p.y);
          ctx.lineTo(p.x + p.w, p.y + p.h);
          ctx.strokeStyle = p.stroke;
          ctx.lineWidth = p.strokeWidth;
          ctx.lineCap = 'round';
          ctx.stroke();
          break;
        case PRIM_KIND.Text:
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
    var look = lookOf(t);
    drawLook(look, t.opacity, t.tint);
    if (d.kind === KIND.Text && t.text) {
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
    if (startingUp && scene.screen && scene.screen >= SCREEN.mainMenu) {  // a resize may draw before the game starts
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
    // The scenery goes on past the stage's edges as far as it is drawn, so a wide phone or a
    // tablet shows the room, not black bars.
    ctx.beginPath();
    ctx.rect(-STAGE.bleed, -STAGE.bleedY, STAGE.width + 2 * STAGE.bleed, STAGE.height + 2 * STAGE.bleedY);
    ctx.clip();
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, STAGE.width, STAGE.height);
    if (scene.background) drawLook(scene.background, 1, null);
    for (var n = 0; n < scene.things.length; n++) {
      var t = scene.things[n];
      if (t.visible && t.opacity > 0) drawThing(t);
    }
    ctx.restore();
    timing.draw = performance.now() - began;
    if (scene.screen === SCREEN.mainMenu && timing.menu === null) timing.menu = performance.now();
  }

