// The web build on a landscape touch phone in headless Chromium: every tap is a real touch
// where the thing is drawn, through the page's own pointer handling and the game's hit-testing.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import {
  centre, launchBrowser, openGame, phone, root, scene, startServer, tap, thing, topmostAt, videoHost, waitScreen,
} from './helpers.mjs';
import { countLifts, readWalkthrough, WalkthroughPlayer } from './walkthrough.mjs';

let server;
let browser;

before(async () => {
  server = await startServer();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.close();
});

// A fresh phone with the game on its main menu; nothing may have gone wrong on the way.
async function game(options) {
  const p = await phone(browser, options);
  await openGame(p.page, server.url);
  return p;
}
async function done({ page, errors, context }) {
  assert.equal(await page.evaluate(() => window.__fourteenRooms.fault()), null, 'the game stopped');
  assert.deepEqual(await page.evaluate(() => window.__violations), [], 'the page broke its own policy');
  assert.deepEqual(errors, [], 'errors in the page');
  await context.close();
}

// Where the stage lies in the window: letterboxed, centred.
function stageBox(vw, vh) {
  const s = Math.min(vw / 800, vh / 480);
  return { s, ox: (vw - 800 * s) / 2, oy: (vh - 480 * s) / 2 };
}
function near(actual, expected, what) {
  for (const k of ['x', 'y', 'w', 'h']) {
    assert.ok(Math.abs(actual[k] - expected[k]) < 1, `${what}.${k}: ${actual[k]} is not ${expected[k]}`);
  }
}
const overlaps = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

describe('start-up', () => {
  test('reaches the main menu, served with its types and policy, and then does nothing', async (t) => {
    const wasm = [];
    const p = await phone(browser);
      p.page.on('response', (r) => {
        if (r.url().endsWith('.wasm')) wasm.push(`${r.headers()['content-type']}, ${r.headers()['content-encoding']}`);
      });
    await p.context.addInitScript(() => {
      const raf = window.requestAnimationFrame.bind(window);
      window.__rafs = 0;
      window.requestAnimationFrame = (fn) => { window.__rafs++; return raf(fn); };
    });
    const response = await openGame(p.page, server.url);
    const { page } = p;

    const csp = response.headers()['content-security-policy'];
    assert.match(csp, /script-src 'self' 'wasm-unsafe-eval'/);
    assert.match(csp, new RegExp(`frame-src https://${videoHost.replaceAll('.', '\\.')}(;|$)`));
    assert.match(csp, /default-src 'self'/);
    // Fetched once, and compressed: brotli, which Chromium accepts.
    assert.deepEqual(wasm, ['application/wasm, br']);

    const s = await scene(page);
    assert.equal(s.screen, 5);
    for (const name of ['play_btn', 'levelselect_btn', 'options_btn', 'walkthroughs_btn']) {
      assert.ok((await thing(page, name)).visible, `${name} on show`);
    }

    // The banner placeholder: at the bottom centre, over nothing that takes a tap.
    const banner = await page.evaluate(() => {
      const r = document.getElementById('advert-banner').getBoundingClientRect();
      return { x: r.left, y: r.top, w: r.width, h: r.height };
    });
    const { s: k, ox, oy } = stageBox(844, 390);
    near(banner, { x: ox + 240 * k, y: oy + 430 * k, w: 320 * k, h: 50 * k }, 'banner');
    for (const th of s.things) {
      if (th.tappable) assert.ok(!overlaps(th.rect, banner), `the banner covers ${th.name}`);
    }

    // Idle: no display refreshes asked for, nothing drawn.
    const idle = await page.evaluate(() => [window.__rafs, window.__fourteenRooms.draws()]);
    await page.waitForTimeout(300);
    assert.deepEqual(await page.evaluate(() => [window.__rafs, window.__fourteenRooms.draws()]), idle);

    const timing = () => page.evaluate(() => window.__fourteenRooms.timing);
    t.diagnostic(`main menu drawn ${(await timing()).menu.toFixed(1)} ms after navigation`);
    await page.waitForFunction(() => window.__fourteenRooms.timing.soundsReady !== null, null, { timeout: 10000 })
      .catch(() => {});  // a build that makes them otherwise has nothing to say here
    const ready = await timing();
    if (ready.soundsReady) {
      t.diagnostic(`after the menu, the menus and rooms made ahead ${ready.aheadReady.toFixed(0)} ms and every sound ` +
        `made ready ${ready.soundsReady.toFixed(0)} ms after navigation: the slowest piece took ${ready.ahead.toFixed(1)} ms, ` +
        `the slowest effect ${ready.soundEffect.toFixed(1)} ms, the longest slice ${ready.slice.toFixed(1)} ms`);
    }
    await tap(page, 'levelselect_btn');
    await waitScreen(page, 6);
    await page.waitForFunction(() => window.__fourteenRooms.audio?.() !== null, null, { timeout: 2000 }).catch(() => {});
    const first = await timing();
    t.diagnostic(`first tap answered and redrawn in ${first.tap.toFixed(2)} ms` +
      (first.audio != null ? `; the audio context was made after it, in ${first.audio.toFixed(1)} ms` : ''));
    await tap(page, 'menu2_btn');
    await waitScreen(page, 5);
    t.diagnostic(`a tap that changes screen answered and redrawn in ${(await timing()).tap.toFixed(2)} ms`);
    await done(p);
  });

  test('main menu drawn after navigation, median of five loads', async (t) => {
    const drawn = [];
    for (let i = 0; i < 5; i++) {
      const p = await phone(browser);
      await openGame(p.page, server.url);
      drawn.push(await p.page.evaluate(() => window.__fourteenRooms.timing.menu));
      await done(p);
    }
    const sorted = [...drawn].sort((a, b) => a - b);
    t.diagnostic(`main menu drawn ${sorted[2].toFixed(1)} ms after navigation, median of five loads ` +
      `(${drawn.map((ms) => ms.toFixed(1)).join(', ')})`);
  });
});

describe('sound', () => {
  // Whatever the test runs in the page counts as a gesture of the user, so until the first touch
  // the page is watched only through what it writes to its console.
  async function watchedGame() {
    const p = await phone(browser);
    const log = [];
    p.page.on('console', (m) => log.push(m.text()));
    await p.context.addInitScript(() => {
      const Context = window.AudioContext;
      window.AudioContext = class extends Context {
        constructor(...args) {
          super(...args);
          console.log(`audio made on screen ${window.__fourteenRooms.scene().screen}`);
          this.addEventListener('statechange', () => console.log(`audio ${this.state}`));
        }
      };
      const drawn = setInterval(() => {
        if (!window.__fourteenRooms?.timing.menu) return;
        clearInterval(drawn);
        // What a context would be now, without a touch: this browser holds sound back until one.
        const control = new Context();
        console.log(`control ${control.state}`);
        control.close();
        console.log('menu drawn');
      }, 5);
    });
    const seen = async (line, timeout = 5000) => {
      for (const until = Date.now() + timeout; !log.includes(line);) {
        if (Date.now() > until) throw new Error(`the page never wrote '${line}': ${log.join(' | ')}`);
        await new Promise((r) => setTimeout(r, 5));
      }
    };
    return { ...p, log, seen };
  }

  test('the first touch is drawn first, then starts the audio, and the next sound is heard', async () => {
    const where = await game();  // the same phone, read freely: where the play button is drawn
    const play = centre(await thing(where.page, 'play_btn'));
    await done(where);

    const p = await watchedGame();
    await p.page.goto(server.url);
    await p.seen('menu drawn');
    assert.ok(p.log.includes('control suspended'), `sound is not held back here: ${p.log.join(' | ')}`);
    assert.ok(!p.log.some((l) => l.startsWith('audio')), 'an audio context was made before any touch');

    await p.page.touchscreen.tap(play.x, play.y);
    await p.seen('audio running');
    assert.ok(p.log.includes('audio made on screen 10'), `made before the touch was answered: ${p.log.join(' | ')}`);

    assert.equal(await p.page.evaluate(() => window.__fourteenRooms.audio()), 'running');
    await tap(p.page, 'sofabtn_1');
    await waitScreen(p.page, 12);
    await tap(p.page, 'pillow2btn_1');
    await waitScreen(p.page, 15);
    const sounds = await p.page.evaluate(() => window.__fourteenRooms.sounds);
    assert.deepEqual([sounds.last, sounds.started], [['sndmoveball'], 1]);
    await done(p);
  });

  test('a sound played before there is an audio context starts once there is one', async () => {
    const p = await game();
    const { page } = p;
    await page.evaluate(() => window.__fourteenRooms.showScreen(12));  // no touch yet: no context
    assert.equal(await page.evaluate(() => window.__fourteenRooms.audio()), null);
    await tap(page, 'pillow2btn_1');
    await waitScreen(page, 15);
    await page.waitForFunction(() => window.__fourteenRooms.sounds.started === 1);
    assert.deepEqual(await page.evaluate(() => window.__fourteenRooms.sounds.last), ['sndmoveball']);
    assert.equal(await page.evaluate(() => window.__fourteenRooms.audio()), 'running');
    await done(p);
  });
});

describe('what a screen reader hears', () => {
  test('the canvas names the place on show, without its state; no caption is drawn', async () => {
    const p = await phone(browser);
    await p.context.addInitScript(() => {
      window.__drawnTexts = new Set();
      const fillText = CanvasRenderingContext2D.prototype.fillText;
      CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
        window.__drawnTexts.add(String(text));
        return fillText.call(this, text, ...rest);
      };
    });
    await openGame(p.page, server.url);
    const { page } = p;
    const label = () => page.locator('#stage').getAttribute('aria-label');
    const moves = [
      [null, 5, 'Main menu', 'Main menu'],
      ['play_btn', 10, 'Living room', 'Living room'],
      ['sofabtn_1', 12, 'Sofa', 'Sofa'],
      ['pillow1btn_1', 13, 'Sofa (left pillow up, key)', 'Sofa'],
      ['back_btn1', 10, 'Living room', 'Living room'],
    ];
    for (const [move, screen, caption, name] of moves) {
      if (move) await tap(page, move);
      await waitScreen(page, screen);
      assert.equal((await scene(page)).caption, caption, `the caption of ${screen} is still there for the script player`);
      assert.equal(await label(), name, `screen ${screen}`);
      assert.equal(await page.getByRole('img', { name, exact: true }).count(), 1);
    }
    const drawn = await page.evaluate(() => [...window.__drawnTexts]);
    assert.ok(drawn.length > 0, 'the page draws its texts with fillText');
    // A state note is never part of the art.
    for (const [, , caption] of moves) {
      if (caption.includes('(')) assert.ok(!drawn.includes(caption), `"${caption}" is drawn on the screen`);
    }
    await done(p);
  });
});

describe('level select', () => {
  test("a locked level's overlay takes the tap", async () => {
    const p = await game();
    await tap(p.page, 'levelselect_btn');
    await waitScreen(p.page, 6);
    const s = await scene(p.page);
    const lock = s.things.find((x) => x.name === 'xlevel3_btn');
    assert.ok(lock.visible);
    assert.equal(topmostAt(s, centre(await thing(p.page, 'lvl3_btn'))).name, 'xlevel3_btn');
    await tap(p.page, 'lvl3_btn');  // a real touch where level 3's button is drawn
    await p.page.waitForTimeout(100);
    assert.equal((await scene(p.page)).screen, 6);
    await done(p);
  });

  test('an unlocked level takes the tap on its own button and starts its level', async () => {
    const p = await game({ seed: '{"level2":true}' });
    await tap(p.page, 'levelselect_btn');
    await waitScreen(p.page, 6);
    const s = await scene(p.page);
    assert.equal(s.things.find((x) => x.name === 'xlevel2_btn').visible, false);
    assert.ok(s.things.find((x) => x.name === 'xlevel3_btn').visible);
    assert.equal(topmostAt(s, centre(await thing(p.page, 'lvl2_btn'))).name, 'lvl2_btn');
    await tap(p.page, 'lvl2_btn');
    await waitScreen(p.page, 31);
    await done(p);
  });
});

describe('options', () => {
  test('the sound toggle silences and restores sound', async () => {
    const p = await game();
    const volume = () => p.page.evaluate(() => window.__fourteenRooms.volume());
    assert.equal(await volume(), 1);
    await tap(p.page, 'options_btn');
    await waitScreen(p.page, 7);
    await tap(p.page, 'soundfxoff_btn');
    await p.page.waitForFunction(() => window.__fourteenRooms.volume() === 0);
    await tap(p.page, 'soundfxon_btn');
    await p.page.waitForFunction(() => window.__fourteenRooms.volume() === 1);
    await done(p);
  });

  test('the developer page opens in the system browser', async () => {
    const p = await game();
    await tap(p.page, 'options_btn');
    await waitScreen(p.page, 7);
    await tap(p.page, 'othergames_btn');
    await p.page.waitForFunction(() => window.__opened.length > 0);
    assert.deepEqual(await p.page.evaluate(() => window.__opened), [
      ['https://play.google.com/store/apps/developer?id=Fourteen+Rooms+Studio', '_blank', 'noopener,noreferrer'],
    ]);
    await done(p);
  });
});

describe('walkthroughs', () => {
  test('a video plays over the video rectangle, follows a turn of the phone and goes with the close button', async () => {
    const p = await game();
    const frame = () => p.page.evaluate(() => window.__fourteenRooms.iframe());
    await tap(p.page, 'walkthroughs_btn');
    await waitScreen(p.page, 9);
    assert.equal((await thing(p.page, 'close_button')).visible, false);

    await tap(p.page, 'wth1_btn');
    await p.page.waitForFunction(() => window.__fourteenRooms.iframe()?.rect);
    let f = await frame();
    assert.equal(f.src, `https://${videoHost}/embed/fr-level-01`);
    let { s, ox, oy } = stageBox(844, 390);
    near(f.rect, { x: ox + 70 * s, y: oy + 45 * s, w: 640 * s, h: 360 * s }, 'video');
    const attrs = await p.page.evaluate(() => {
      const el = document.getElementById('walkthrough-video');
      return [el.getAttribute('sandbox'), el.getAttribute('allow'), el.getAttribute('referrerpolicy')];
    });
    assert.deepEqual(attrs, [
      'allow-scripts allow-same-origin allow-presentation',
      'autoplay; fullscreen; encrypted-media; picture-in-picture',
      'strict-origin-when-cross-origin',
    ]);

    await p.page.setViewportSize({ width: 390, height: 844 });
    await p.page.waitForFunction(() => Math.abs(window.__fourteenRooms.iframe().rect.w - 390 * 0.8) < 1);
    ({ s, ox, oy } = stageBox(390, 844));
    near((await frame()).rect, { x: ox + 70 * s, y: oy + 45 * s, w: 640 * s, h: 360 * s }, 'turned video');

    await tap(p.page, 'close_button');
    await p.page.waitForFunction(() => window.__fourteenRooms.iframe().rect === null);
    f = await frame();
    assert.equal(f.src, 'about:blank');  // a hidden frame must not go on playing
    await done(p);
  });
});

describe('walkthroughs by touch', () => {
  // A touch where the thing is drawn, which the game must get: not the video frame over it.
  async function touch(page, name) {
    const c = centre(await thing(page, name));
    const over = await page.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.id, c);
    assert.equal(over, 'stage', `a touch on ${name} lands on #${over}, not on the game`);
    await page.touchscreen.tap(c.x, c.y);
  }
  const src = (page) => page.evaluate(() => window.__fourteenRooms.iframe()?.rect && window.__fourteenRooms.iframe().src);

  test("level 3's button, touched while level 1's video plays, loads level 3's page in its place", async () => {
    const p = await game();
    const { page } = p;
    await tap(page, 'walkthroughs_btn');
    await waitScreen(page, 9);
    await touch(page, 'wth1_btn');
    await page.waitForFunction((want) => window.__fourteenRooms.iframe()?.src === want, `https://${videoHost}/embed/fr-level-01`);
    const placed = (await page.evaluate(() => window.__fourteenRooms.iframe())).rect;
    assert.ok((await thing(page, 'close_button')).visible);

    await touch(page, 'wth3_btn');
    await page.waitForFunction((want) => window.__fourteenRooms.iframe()?.src === want, `https://${videoHost}/embed/fr-level-03`);
    assert.deepEqual((await page.evaluate(() => window.__fourteenRooms.iframe())).rect, placed, 'the same place');
    assert.ok((await thing(page, 'close_button')).visible, 'the close button stays');

    await touch(page, 'close_button');
    await page.waitForFunction(() => window.__fourteenRooms.iframe().rect === null);
    assert.equal(await src(page), null);
    assert.equal((await thing(page, 'close_button')).visible, false);
    await touch(page, 'menuw_btn');
    await waitScreen(page, 5);
    await done(p);
  });
});

describe('the whole screen', () => {
  // Phones from 16:9 to 21:9 and tablets of 16:10 and 4:3: the scenery goes on past the stage's
  // edges, so no edge of any screen is a bar of one flat colour (nor black anywhere), and the
  // item bar stands wholly on the screen at its right edge.
  test('every screen fills every shape to its edges, the item bar at the right edge', async () => {
    const p = await game();
    const faults = [];
    for (const [width, height] of [[667, 375], [844, 390], [915, 412], [1280, 800], [1024, 768]]) {
      await p.page.setViewportSize({ width, height });
      await p.page.waitForFunction(([w, h]) => {
        const c = document.getElementById('stage');
        return c.width === w * window.devicePixelRatio && c.height === h * window.devicePixelRatio;
      }, [width, height]);
      faults.push(...(await p.page.evaluate((shape) => {
        const g = window.__fourteenRooms;
        const canvas = document.getElementById('stage');
        const ctx = canvas.getContext('2d', { willReadFrequently: true });
        const W = canvas.width, H = canvas.height, out = [];
        // A strip along each edge, 3% of the screen deep: a flat band fills it with one colour
        // (a vertical gradient still has as many colours as rows). Along the edge itself, black
        // runs no further than a drawn outline does.
        const dx = Math.ceil(W * 0.03), dy = Math.ceil(H * 0.03);
        const edges = { left: [0, 0, dx, H], right: [W - dx, 0, dx, H], top: [0, 0, W, dy], bottom: [0, H - dy, W, dy] };
        for (let n = 1; n <= 444; n++) {
          if (!g.hasScreen(n)) continue;
          g.showScreen(n);  // drawn at once; the start-up screens are drawn before they move on
          for (const [edge, [x, y, w, h]] of Object.entries(edges)) {
            const d = ctx.getImageData(x, y, w, h).data, first = d[0] << 16 | d[1] << 8 | d[2];
            let flat = true;
            for (let i = 4; i < d.length && flat; i += 4) flat = (d[i] << 16 | d[i + 1] << 8 | d[i + 2]) === first;
            // The outermost line: a column for a side, a row for the top or bottom.
            const across = edge === 'left' || edge === 'right', length = across ? H : W;
            const line = ctx.getImageData(edge === 'right' ? W - 1 : 0, edge === 'bottom' ? H - 1 : 0, across ? 1 : W, across ? H : 1).data;
            let run = 0, longest = 0;
            for (let i = 0; i < line.length; i += 4) {
              run = line[i] + line[i + 1] + line[i + 2] === 0 ? run + 1 : 0;
              longest = Math.max(longest, run);
            }
            if (flat || longest > length / 10) out.push(`${shape}, screen ${n}, ${edge} edge: ${flat ? 'one flat colour' : `black for ${longest} px`}`);
          }
          const bar = g.scene().things.find((t) => t.name === 'itembar');
          if (bar?.visible) {
            const r = bar.rect;
            if (Math.abs(r.x + r.w - innerWidth) > 1 || r.x < 0 || r.y < -1 || r.y + r.h > innerHeight + 1)
              out.push(`${shape}, screen ${n}: the bar at ${JSON.stringify(r)}`);
          }
        }
        return out;
      }, `${width} x ${height}`)));
    }
    assert.deepEqual(faults, []);
    await done(p);
  });
});

describe('colour tiles', () => {
  // A tinted tile is its tint all over, transparency and shape kept; an untinted one comes to
  // solid black on its eighth tap.
  for (const { room, screen, tile } of [
    { room: 10, screen: 274, tile: 'boxbtn1_mc' },
    { room: 14, screen: 442, tile: 'boxmc14_1' },
  ]) {
    test(`room ${room}'s tile is drawn in its tint all over, black included`, async () => {
      const p = await game();
      await p.page.evaluate((n) => window.__fourteenRooms.showScreen(n), screen);
      await waitScreen(p.page, screen);
      const colours = async () => {
        const t = await thing(p.page, tile);
        return p.page.evaluate((r) => {
          const canvas = document.getElementById('stage');
          const k = window.devicePixelRatio;
          const ctx = canvas.getContext('2d', { willReadFrequently: true });
          const seen = new Set();
          // A cross through the tile, clear of its rounded corners and its antialiased edge.
          for (let f = 0.15; f <= 0.851; f += 0.05) {
            for (const [x, y] of [[r.x + r.w * f, r.y + r.h / 2], [r.x + r.w / 2, r.y + r.h * f]]) {
              const d = ctx.getImageData(Math.round(x * k), Math.round(y * k), 1, 1).data;
              seen.add('#' + [d[0], d[1], d[2]].map((v) => v.toString(16).padStart(2, '0')).join(''));
            }
          }
          return [...seen];
        }, t.rect);
      };
      const tint = async () => (await thing(p.page, tile)).tint;
      for (let taps = 0; (await tint()) !== '#000000'; taps++) {
        assert.ok(taps < 8, 'the tile comes round to black within eight taps');
        await tap(p.page, tile);
      }
      assert.deepEqual(await colours(), ['#000000'], 'a black tile is black all over');
      await tap(p.page, tile);
      assert.deepEqual(await colours(), [await tint()], 'the next colour all over too');
      await done(p);
    });
  }
});

describe('text fits', () => {
  test('every text of every screen, in every state of its widgets, fits its box in the canvas font', async () => {
    const p = await game();
    const texts = await p.page.evaluate(() => {
      const g = window.__fourteenRooms;
      const found = new Map();
      const explored = new Set();
      const collect = (screen) => {
        for (const t of g.texts()) {
          const key = `${t.owner === 'background' ? `screen ${screen}` : t.owner}: ${t.text}`;
          if (!found.has(key)) found.set(key, { key, screen, ...t, wide: false });
          // A text wider than its box: a line that stays wider after breaking at spaces, or more
          // lines than the box has room for (a text of one line fits any box height).
          const room = Math.max(1, Math.floor((t.box.h + 0.5) / (t.size * 1.2)));
          const given = t.text.split('\n').length;
          if (t.widest > t.box.w + 0.5 || (t.lines > given && t.lines > room)) found.get(key).wide = true;
        }
      };
      // Every state of every widget once (the item bar's and the close-ups' stand on every screen),
      // the widgets inside a state too; each is put back as it was.
      const explore = (screen, depth) => {
        for (const w of g.widgets()) {
          if (explored.has(w.name)) continue;
          explored.add(w.name);
          const find = () => g.widgets().find((x) => x.name === w.name);
          for (let k = 1; k <= w.states && find(); k++) {
            g.showState(find().index, k);
            collect(screen);
            if (depth < 3) explore(screen, depth + 1);
          }
          if (find()) g.showState(find().index, w.state);
        }
      };
      for (let n = 1; n <= 444; n++) {
        if (!g.hasScreen(n)) continue;
        g.showScreen(n);
        collect(n);
        explore(n, 0);
      }
      return [...found.values()];
    });
    assert.ok(texts.length > 500, `only ${texts.length} texts found`);
    const wide = texts.filter((t) => t.wide)
      .map((t) => `${t.key} (screen ${t.screen}: ${t.widest.toFixed(1)} wide in ${t.lines} lines, box ${t.box.w.toFixed(1)} x ${t.box.h.toFixed(1)})`);
    assert.deepEqual(wide, [], 'texts wider than their boxes');
    await done(p);
  });
});

describe('progress store', () => {
  test('a reload keeps the store and its unlocks', async () => {
    const p = await game({ seed: '{"level2":true}' });
    await p.page.reload();
    await waitScreen(p.page, 5);
    assert.deepEqual(JSON.parse(await p.page.evaluate(() => window.__fourteenRooms.store())), { level2: true });
    await tap(p.page, 'levelselect_btn');
    await waitScreen(p.page, 6);
    assert.equal((await thing(p.page, 'xlevel2_btn')).visible, false);
    await done(p);
  });

  test('a damaged store keeps the unlocks that can still be read', async () => {
    const p = await game({ seed: '{"level2":true,"level3":"yes","level4":true,"level5":tr' });
    await tap(p.page, 'levelselect_btn');
    await waitScreen(p.page, 6);
    const hidden = (await scene(p.page)).things.filter((x) => /^xlevel\d+_btn$/.test(x.name) && !x.visible);
    assert.deepEqual(hidden.map((x) => x.name), ['xlevel2_btn', 'xlevel4_btn']);
    await done(p);
  });

  test('a browser that refuses storage still plays', async () => {
    const p = await game({
      seed: () => {
        Object.defineProperty(window, 'localStorage', {
          get() { throw new DOMException('storage is off', 'SecurityError'); },
        });
      },
    });
    await tap(p.page, 'levelselect_btn');
    await waitScreen(p.page, 6);
    await tap(p.page, 'menu2_btn');
    await waitScreen(p.page, 5);
    await done(p);
  });
});

describe('the phone turned', () => {
  test('taps land where things are drawn after a resize, and the banner moves below the stage', async () => {
    const p = await game();
    const wide = (await thing(p.page, 'levelselect_btn')).rect;
    await p.page.setViewportSize({ width: 390, height: 844 });
    const { s, oy } = stageBox(390, 844);
    const ratio = s / stageBox(844, 390).s;
    await p.page.waitForFunction(
      (w) => Math.abs(window.__fourteenRooms.scene().things.find((x) => x.name === 'levelselect_btn').rect.w - w) < 0.5,
      wide.w * ratio);
    const banner = await p.page.evaluate(() => {
      const r = document.getElementById('advert-banner').getBoundingClientRect();
      return { x: r.left, y: r.top, w: r.width, h: r.height };
    });
    near(banner, { x: 35, y: 844 - 50, w: 320, h: 50 }, 'banner');  // at the bottom, centred
    assert.ok(banner.y >= oy + 480 * s, 'below the stage');
    // Upright, a note asks to turn the phone, above the stage and clear of it; turned, it goes.
    const note = () => p.page.evaluate(() => {
      const el = document.getElementById('turn-note');
      const r = el.getBoundingClientRect();
      return { shown: getComputedStyle(el).display !== 'none', text: el.textContent, bottom: r.bottom };
    });
    const upright = await note();
    assert.ok(upright.shown && /turn/i.test(upright.text), 'the note shows upright');
    assert.ok(upright.bottom <= oy, 'the note lies above the stage');
    await tap(p.page, 'levelselect_btn');
    await waitScreen(p.page, 6);
    await p.page.setViewportSize({ width: 844, height: 390 });
    await p.page.waitForFunction(() => getComputedStyle(document.getElementById('turn-note')).display === 'none');
    await done(p);
  });
});

// Every level's walkthrough, each on its own phone, several phones at once to keep the run short.
const levels = readdirSync(path.join(root, 'tests/walkthroughs')).filter((f) => /^level\d+\.txt$/.test(f)).sort();

// The screen a level starts on when its button on the level select is touched, as its own
// walkthrough has it.
function firstScreen(level) {
  const moves = readWalkthrough(level);
  const start = moves.find((m) => /^lvl\d+_btn$/.test(m.tap ?? ''));
  const screen = start?.steps.find((st) => st.cmd === 'expect' && st.args[0] === 'screen');
  return screen ? Number(screen.args[1]) : null;
}

describe('the item bar', () => {
  test("every item's name stands inside its card with a margin, measured in the canvas's own font", async () => {
    const p = await game();
    // Every state of every item widget (all stand in the scene, hidden or not): each line of
    // its tile's texts, measured as the page sets it.
    const lines = await p.page.evaluate(() => {
      const g = window.__fourteenRooms;
      const out = [];
      for (const w of g.widgets()) {
        if (!/^[A-Z][A-Za-z0-9]*_\d+b?$/.test(w.name)) continue;
        for (let k = 1; k <= w.states; k++) {
          g.showState(w.index, k);
          // (An icon's own small print, "INK" on the bottle, stands in a box of its own.)
          out.push(...g.texts().filter((t) => /_(foc|dis)$/.test(t.owner) && t.box.w > 40));
        }
        g.showState(w.index, w.state);
      }
      return out;
    });
    const names = new Set(lines.map((l) => l.owner.replace(/_(foc|dis)$/, '')));
    assert.ok(names.size >= 100, `only ${names.size} item stages found`);
    // The bar's tiles are its column, 730 to 800, each card 1 in from either side; 11 CSS
    // pixels at 14 stage units on this phone, and a label may be set down to 10.
    const margin = 4, left = 730 + 1 + margin, right = 800 - 1 - margin;
    const bad = lines.filter((l) => {
      const x = l.box.x + (l.box.w - l.widest) / 2;
      return l.lines !== 1 || l.size < 12.3 || x < left - 0.5 || x + l.widest > right + 0.5;
    }).map((l) => `${l.owner} '${l.text}' (${l.widest.toFixed(1)} wide at ${l.size.toFixed(1)} in ${l.lines} lines)`);
    assert.deepEqual([...new Set(bad)], [], 'labels that reach their card\'s edge');
    await done(p);
  });
});

// The slowest tap of each level, for the figure printed once all have been played.
const slowestTaps = new Map();

describe('every level by touch', { concurrency: 5 }, () => {
  test('a walkthrough for each of the fourteen levels', () => {
    assert.deepEqual(levels, Array.from({ length: 14 }, (_, i) => `level${String(i + 1).padStart(2, '0')}.txt`));
  });
  for (const [i, level] of levels.entries()) {
    const next = levels[i + 1];
    test(`${level}${next ? ", and the next level's own button then starts it" : ''}`, async (t) => {
      const started = performance.now();
      const p = await phone(browser);
      await countLifts(p.context);
      await openGame(p.page, server.url);
      const player = new WalkthroughPlayer(p.page);
      const moves = readWalkthrough(level);
      for (const move of moves) await player.play(move);
      t.diagnostic(`${moves.length} moves played in ${((performance.now() - started) / 1000).toFixed(1)} s, ` +
        `${player.advertsClosed} adverts closed; ` +
        `${player.unseen} expectations on what only the game holds left to the headless player`);
      if (player.slowestTap) {
        slowestTaps.set(level, player.slowestTap);
        t.diagnostic(`slowest tap ${player.slowestTap.ms.toFixed(2)} ms (${player.slowestTap.what})`);
      }

      if (next) {
        // What this level unlocked takes a touch on the level select after a reload: its own
        // button, not the lock drawn over it, and it starts the level.
        const n = i + 2;
        await p.page.reload();
        await waitScreen(p.page, 5);
        await tap(p.page, 'levelselect_btn');
        await waitScreen(p.page, 6);
        const s = await scene(p.page);
        assert.equal(topmostAt(s, centre(await thing(p.page, `lvl${n}_btn`))).name, `lvl${n}_btn`);
        await tap(p.page, `lvl${n}_btn`);
        await waitScreen(p.page, firstScreen(next));
        assert.equal(JSON.parse(await p.page.evaluate(() => window.__fourteenRooms.store()))[`level${n}`], true);
      }
      await done(p);
    });
  }
});

describe('figures', () => {
  test('the slowest tap of all fourteen walkthroughs, first visits of screens included', (t) => {
    const all = [...slowestTaps].sort((a, b) => b[1].ms - a[1].ms);
    if (all.length < levels.length) t.diagnostic(`only ${all.length} of ${levels.length} walkthroughs were played to the end`);
    if (!all.length) return;
    const [level, { ms, what }] = all[0];
    t.diagnostic(`slowest tap from press to redraw done: ${ms.toFixed(2)} ms, ${what} in ${level} ` +
      '(the walkthroughs play five at a time)');
  });
});
