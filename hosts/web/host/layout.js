  // ---- layout: the stage letterboxed into the window -------------------------------------------
  // barShift: how far right of the stage's edge the item bar stands, in stage units (see
  // GameRoot::setItemBarShift): at the screen's right edge, inside its safe area.
  var view = { w: 1, h: 1, dpr: 1, scale: 1, ox: 0, oy: 0, barShift: 0 };
  var running = false;  // the game has started, and takes the screen's shape

  // The safe area's right inset (a notch or a rounded corner, in landscape), as the browser
  // gives it to the page's CSS.
  var safeRight = div('safe-right', {
    position: 'fixed', top: '0', right: '0', height: '0', visibility: 'hidden', pointerEvents: 'none',
    width: 'env(safe-area-inset-right, 0px)',
  });
  function tellShape() {
    game(function () { _fr_set_item_bar_shift(view.barShift); });
  }

  // The start-up cards stand for one display refresh each: they are drawn at one canvas pixel
  // to a CSS pixel, which a phone's browser fills and shows in a fraction of the time of its
  // full ratio. From the main menu on, everything is drawn at the device's own ratio.
  var startingUp = true;
  function layout() {
    if (!STAGE) return;  // not before the host has learnt the stage from the game
    var w = window.innerWidth, h = window.innerHeight, dpr = startingUp ? 1 : window.devicePixelRatio || 1;
    view.w = w; view.h = h; view.dpr = dpr;
    view.scale = Math.min(w / STAGE.width, h / STAGE.height);
    view.ox = (w - STAGE.width * view.scale) / 2;
    view.oy = (h - STAGE.height * view.scale) / 2;
    // No further than the scenery goes past the stage's edge.
    var shift = Math.min(STAGE.bleed, Math.max(0, (w - safeRight.offsetWidth - view.ox) / view.scale - STAGE.width));
    if (shift !== view.barShift) {
      view.barShift = shift;
      if (running) tellShape();
    }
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
      if (running) game(readScene);  // the bar may have moved
      draw();
    });
  }
  window.addEventListener('resize', onResize);
  window.addEventListener('orientationchange', onResize);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', onResize);

