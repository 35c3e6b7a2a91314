// The platform services the C++ half calls (web_main.cpp declares them). Each hands over to
// the JavaScript host (host/*.js), which shares this file's scope in the built script.
mergeInto(LibraryManager.library, {
  frjs_configure: function (host, hostLen) { FR.configure(FR.str(host, hostLen)); },
  frjs_sound_create: function (count, rate, name, nameLen) { return FR.soundCreate(count, rate, FR.str(name, nameLen)); },
  frjs_sound_play: function (effect, samples) { FR.soundPlay(effect, samples); },
  frjs_sound_volume: function (volume) { FR.soundVolume(volume); },
  frjs_store_open: function (name, nameLen) { return FR.storeOpen(FR.str(name, nameLen)); },
  frjs_store_size: function (store) { return FR.storeSize(store); },
  frjs_store_read: function (store, key, keyLen) { return FR.storeRead(store, FR.str(key, keyLen)); },
  frjs_store_write: function (store, key, keyLen, value) { FR.storeWrite(store, FR.str(key, keyLen), value !== 0); },
  frjs_store_flush: function (store) { FR.storeFlush(store); },
  frjs_web_ready: function () { FR.webReady(); },
  frjs_web_attach: function () { FR.webAttach(); },
  frjs_web_place: function (shown, x, y, w, h) { FR.webPlace(shown ? { x: x, y: y, w: w, h: h } : null); },
  frjs_web_load: function (address, addressLen) { FR.webLoad(FR.str(address, addressLen)); },
  frjs_browser_open: function (address, addressLen) { FR.browserOpen(FR.str(address, addressLen)); },
  frjs_banner_init: function (unit, unitLen) { FR.bannerInit(FR.str(unit, unitLen)); },
  frjs_banner_show: function () { FR.bannerShow(); },
  frjs_interstitial_start: function (app, appLen, sig, sigLen) {
    FR.interstitialStart(FR.str(app, appLen), FR.str(sig, sigLen));
  },
  frjs_interstitial_show: function () { FR.interstitialShow(); },
});
