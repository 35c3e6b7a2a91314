  // ---- the heap: what the game hands over, read by the names it gives ---------------------------
  // The game exports the layout of everything the host reads from its heap (fr_layout, from
  // hosts/web/heap_layout.h): each record field's byte offset with the type it is read as, each
  // record's size, and the numbers of the game the host needs. The host keeps no offset or type
  // of its own: it asks for every field, size and number by name as it starts, reads each as the
  // game says, and a name the game does not give stops it there (tests/heap_layout_test.cpp
  // checks the same without a browser).
  var SIZE = 10, NUMBER = 11, NUMBERS = 12;  // the entries that are no field (FieldType in heap_layout.h)
  var given = null;
  function missing(what) { throw new Error('the game gives no ' + what); }
  // The entry of a name: [type, value].
  function entry(name) {
    if (!given) {
      // The table itself, a word each: where the names lie (one after another, each ending in a
      // zero byte), where the entries lie (a word each, the type in the top byte and the value
      // below it), how many there are. A record's fields follow it, named by the member alone,
      // as a group's numbers follow the group.
      given = Object.create(null);
      var q = _fr_layout() >>> 2, at = HEAPU32[q], entries = HEAPU32[q + 1] >>> 2, record = '';
      for (var k = 0; k < HEAPU32[q + 2]; k++) {
        var end = at, e = HEAPU32[entries + k], type = e >>> 24;
        while (HEAPU8[end]) end++;
        var key = str(at, end - at);
        at = end + 1;
        if (type === SIZE || type === NUMBERS) record = key + '.';
        else key = record + key;
        given[key] = [type, e & 0xffffff];
      }
    }
    var g = given[name];
    if (!g) missing(name);
    return g;
  }
  // How a field at `at` in a record at p is read, as the game gives its type: through whichever
  // heap views are current (a call into the game may grow the heap and renew them); a Rect or a
  // Point as an object of its fields.
  function reader(type, at) {
    switch (type) {
      case 1: return function (p) { return HEAPU8[p + at]; };
      case 2: return function (p) { return HEAPU8[p + at] !== 0; };
      case 3: return function (p) { return HEAPU16[(p + at) >>> 1]; };
      case 4: case 7: return function (p) { return HEAPU32[(p + at) >>> 2]; };
      case 5: return function (p) { return HEAP32[(p + at) >>> 2]; };
      case 6: return function (p) { return HEAPF32[(p + at) >>> 2]; };
      case 8: return function (p) { return { x: RECT.x(p + at), y: RECT.y(p + at), w: RECT.w(p + at), h: RECT.h(p + at) }; };
      case 9: return function (p) { return { x: POINT.x(p + at), y: POINT.y(p + at) }; };
    }
    return null;
  }
  // A record's size and a reader of each of its fields by name: record.field(p) reads the field
  // of the record at p.
  function record(name, fields) {
    var size = entry(name);
    if (size[0] !== SIZE) missing('record ' + name);
    var r = { size: size[1] };
    fields.split(' ').forEach(function (f) {
      var g = entry(name + '.' + f);
      if (!(r[f] = reader(g[0], g[1]))) missing('field ' + name + '.' + f);
    });
    return r;
  }
  // Numbers the game gives, by name.
  function numbers(name, names) {
    var r = {};
    names.split(' ').forEach(function (n) {
      var g = entry(name + '.' + n);
      if (g[0] !== NUMBER) missing('number ' + name + '.' + n);
      r[n] = g[1];
    });
    return r;
  }

  // The records' layouts and the game's numbers, learnt as the host starts.
  var SCENE, THING, DEF, LOOK, AHEAD, PLACED, PRIM, GRADIENT, SHADOW, POINT, RECT;
  function learnTheHeap() {
    SCENE = record('Scene', 'screen caption captionLength background things thingCount');
    THING = record('Thing', 'def opacity rotation tint text textLength dx dy visible tappable tinted');
    DEF = record('Def', 'kind name nameLength rect fontSize ink align bold');
    LOOK = record('Look', 'prims primCount points chars gradients shadows');
    AHEAD = record('Ahead', 'screen background things thingCount');
    PLACED = record('SceneThing', 'def');
    PRIM = record('Prim', 'gradient shadow kind align filled bold tintable box fill stroke strokeWidth radius alpha ' +
      'fontSize first count');
    GRADIENT = record('Gradient', 'kind a b from to fromAlpha toAlpha');
    SHADOW = record('Shadow', 'colour alpha blur dx dy');
    POINT = record('Point', 'x y');
    RECT = record('Rect', 'x y w h');

    STAGE = numbers('Stage', 'width height bleed bleedY');
    SCREEN = numbers('Screen', 'mainMenu');
    BANNER_AREA = numbers('BannerArea', 'x y w h');
    KIND = numbers('NodeKind', 'Hotspot Text Picture Widget');
    PRIM_KIND = numbers('PrimKind', 'Rect RoundRect Ellipse Polygon Line Text');
    ALIGN = numbers('Align', 'Left Centre Right');
    GRADIENT_KIND = numbers('GradientKind', 'Radial');
    KINDS = [];
    Object.keys(KIND).forEach(function (k) { KINDS[KIND[k]] = k.toLowerCase(); });
    ALIGNS = [];
    ALIGNS[ALIGN.Left] = 'left';
    ALIGNS[ALIGN.Centre] = 'center';
    ALIGNS[ALIGN.Right] = 'right';
  }
