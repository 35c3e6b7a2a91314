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
