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
    var below = view.h - (view.oy + STAGE.height * view.scale), w = Math.min(BANNER_W, view.w);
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

