  // ---- the heap: what the game hands over, read by the names it gives ---------------------------
  // The game exports the layout of everything the host reads from its heap (fr_layout, from
  // hosts/web/heap_layout.h): each record field's byte offset with the type it is read as, each
  // record's size, and the numbers of the game the host needs. The host keeps no offset or type
  // of its own: it asks for every field, size and number by name as it starts, reads each as the
  // game says, and a name the game does not give stops it there (tests/heap_layout_test.cpp
  // checks the same without a browser).
  // How the game says each entry is read (FieldType in heap_layout.h), by its number; a Rect or
  // a Point is read by its own fields. Reads go through whichever heap views are current: a call
  // into the game may grow the heap and renew them.
  function word(p) { return HEAPU32[p >>> 2]; }
  var READ = [
    null,
    function (p) { return HEAPU8[p]; },
    function (p) { return HEAPU8[p] !== 0; },
    function (p) { return HEAPU16[p >>> 1]; },
    word,
    function (p) { return HEAP32[p >>> 2]; },
    function (p) { return HEAPF32[p >>> 2]; },
    word,  // an address
    function (p) { return read(RECT, p); },
    function (p) { return read(POINT, p); },
  ];
  var SIZE = 10, NUMBER = 11;
  var given = null;
  function missing(what) { throw new Error('the game gives no ' + what); }
  // The entry of a name: [type, value].
  function entry(name) {
    if (!given) {
      // The table itself, two words an entry: the name (ending in a zero byte), then the type in
      // the top byte and the value below it; a null name ends it. A record's fields follow it,
      // named by the member alone.
      given = Object.create(null);
      for (var e = _fr_layout() >>> 2, record = ''; HEAPU32[e]; e += 2) {
        var at = HEAPU32[e], end = at, type = HEAPU32[e + 1] >>> 24;
        while (HEAPU8[end]) end++;
        var key = str(at, end - at);
        if (type === SIZE) record = key + '.';
        given[READ[type] ? record + key : key] = [type, HEAPU32[e + 1] & 0xffffff];
      }
    }
    var g = given[name];
    if (!g) missing(name);
    return g;
  }
  // A record's size and its fields by name, each read as the game says.
  function record(name, fields) {
    var size = entry(name);
    if (size[0] !== SIZE) missing('record ' + name);
    var r = { size: size[1], fields: [] };
    fields.split(' ').forEach(function (f) {
      var g = entry(name + '.' + f);
      if (!READ[g[0]]) missing('field ' + name + '.' + f);
      r.fields.push({ name: f, at: g[1], read: READ[g[0]] });
    });
    return r;
  }
  // The record at p, as an object of its fields.
  function read(r, p) {
    var out = {};
    for (var k = 0; k < r.fields.length; k++) {
      var f = r.fields[k];
      out[f.name] = f.read(p + f.at);
    }
    return out;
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
    THING = record('Thing', 'def opacity rotation tint text textLength offset visible tappable tinted');
    DEF = record('Def', 'kind name nameLength rect fontSize ink align bold');
    LOOK = record('Look', 'prims primCount points chars gradients shadows');
    AHEAD = record('Ahead', 'screen background things thingCount');
    PLACED = record('SceneThing', 'def');
    PRIM = record('Prim', 'gradient shadow kind align filled bold tintable box fill stroke strokeWidth radius ' +
      'alpha fontSize first count');
    GRADIENT = record('Gradient', 'kind a b from to fromAlpha toAlpha');
    SHADOW = record('Shadow', 'colour alpha blur dx dy');
    POINT = record('Point', 'x y');
    RECT = record('Rect', 'x y w h');

    var stage = numbers('Stage', 'width height bleed');
    STAGE_W = stage.width;
    STAGE_H = stage.height;
    BLEED = stage.bleed;
    MAIN_MENU = numbers('Screen', 'mainMenu').mainMenu;
    BANNER_AREA = numbers('BannerArea', 'x y w h');
    var kind = numbers('NodeKind', 'Hotspot Text Picture Widget');
    KINDS = [];
    Object.keys(kind).forEach(function (k) { KINDS[kind[k]] = k.toLowerCase(); });
    KIND_TEXT = kind.Text;
    var prim = numbers('PrimKind', 'Rect RoundRect Ellipse Polygon Line Text');
    PRIM_RECT = prim.Rect;
    PRIM_ROUND = prim.RoundRect;
    PRIM_ELLIPSE = prim.Ellipse;
    PRIM_POLYGON = prim.Polygon;
    PRIM_LINE = prim.Line;
    PRIM_TEXT = prim.Text;
    var align = numbers('Align', 'Left Centre Right');
    ALIGN_LEFT = align.Left;
    ALIGN_RIGHT = align.Right;
    ALIGNS = [];
    ALIGNS[align.Left] = 'left';
    ALIGNS[align.Centre] = 'center';
    ALIGNS[align.Right] = 'right';
    RADIAL = numbers('GradientKind', 'Radial').Radial;
  }
