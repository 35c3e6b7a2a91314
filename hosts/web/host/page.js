// The browser host: draws the game's scene on a canvas letterboxed to the 800 x 480 stage,
// turns fingers into stage taps, and serves the platform: WebAudio sound, localStorage
// progress, the walkthrough video frame, the system browser and two advert placeholders.
//
// Built into the same script as the Emscripten glue (it runs inside that script's module
// function), so the heap views and the game's exported functions are plain names here. It
// stands in parts by concern, this one first, joined in the order hosts/web/CMakeLists.txt
// gives into one scope: a part uses what the others define.
// The canvas is redrawn only when the stage's revision moved on or the page was resized, and
// display refreshes are asked for only while the game is passing through screens that move on
// by themselves. While the player does nothing, idle time makes ahead what the next taps will
// want, a slice at a time (idle.js); once that is done, nothing runs.
var FR = (function () {
  'use strict';

  // The game's own numbers, learnt from it as the host starts (heap.js): the stage, how far the
  // scenery goes past either side of it, the main menu's screen, the banner's place (kept free
  // of hotspots by the game), and the kinds of things, primitives, alignments and gradients.
  var STAGE, SCREEN, BANNER_AREA, KIND, PRIM_KIND, ALIGN, GRADIENT_KIND;
  var KINDS, ALIGNS;  // the kinds' names for the tests, the alignments' as the canvas has them
  var BANNER_W = 320, BANNER_H = 50;  // the banner's size on a device, CSS px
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

