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

