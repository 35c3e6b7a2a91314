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

