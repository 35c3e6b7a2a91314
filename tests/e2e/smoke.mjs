// The smoke tests each engine beside Chromium passes: the main menu drawn from one compressed
// download of the game file, level 1 played from its walkthrough by pointer at the places things
// are drawn, the store kept over a reload, and no error in the page. Each test's title names its
// engine. What the Chromium suite checks besides (sound, the video frame, every level ...) it
// checks once, for all.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { centre, startServer, topmostAt } from './helpers.mjs';
import { readWalkthrough } from './walkthrough.mjs';

const GAME_FILE = '/fourteen_rooms.wasm';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Asks the page until `fn` returns something true; fails with `what` and the last answer.
async function until(engine, what, fn, arg, timeout = 5000) {
  let last;
  for (const end = Date.now() + timeout; ;) {
    last = await engine.evaluate(fn, arg);
    if (last) return last;
    if (Date.now() > end) throw new Error(`${what}: still not so after ${timeout} ms`);
    await sleep(20);
  }
}
const screenIs = (engine, n, timeout) => until(engine, `screen ${n}`,
  (want) => window.__fourteenRooms?.scene().screen === want, n, timeout);

// Once nothing is being drawn any more, whatever the game does by itself after a touch is done.
async function settled(engine) {
  let draws = -1;
  for (let still = 0, end = Date.now() + 5000; still < 2 && Date.now() < end; await sleep(40)) {
    const now = await engine.evaluate(() => window.__fourteenRooms.draws());
    still = now === draws ? still + 1 : 0;
    draws = now;
  }
}

// An interstitial advert takes every touch until its own button closes it, as a player would.
async function closeAdvert(engine) {
  const button = await engine.evaluate(() => {
    const panel = document.getElementById('advert-interstitial');
    if (!panel || getComputedStyle(panel).display === 'none') return null;
    const r = panel.querySelector('button').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  if (!button) return;
  await engine.touch(button.x, button.y);
  await until(engine, 'the advert closed',
    () => getComputedStyle(document.getElementById('advert-interstitial')).display === 'none');
}

// A walkthrough's moves by pointer; what only the game holds (flags, opacity, sounds ...) is
// left to the headless player and the Chromium suite.
async function play(engine, name) {
  for (const move of readWalkthrough(name)) {
    for (const step of move.steps) {
      try {
        await playStep(engine, step);
      } catch (e) {
        e.message = `${step.where} (${step.text}): ${e.message}`;
        throw e;
      }
    }
  }
}

async function playStep(engine, { cmd, args }) {
  switch (cmd) {
    case 'tap': case 'press': {
      const s = await engine.evaluate(() => window.__fourteenRooms.scene());
      const t = s.things.find((x) => x.name === args[0]);
      if (!t?.visible) throw new Error(`${args[0]} is not on show on screen ${s.screen}`);
      const c = centre(t);
      const top = topmostAt(s, c);
      if (top?.name !== t.name) throw new Error(`a touch on ${t.name} lands on ${top ? top.name : 'nothing'}`);
      await engine.touch(c.x, c.y);
      await settled(engine);
      await closeAdvert(engine);
      return;
    }
    case 'restart':
      await engine.reload();
      await screenIs(engine, 5);
      return;
    case 'expect':
      switch (args[0]) {
        case 'screen': await screenIs(engine, Number(args[1]), 3000); return;
        case 'visible':
          await until(engine, `${args[1]} ${args[2] === 'true' ? 'on show' : 'hidden'}`, ([name, want]) =>
            Boolean(window.__fourteenRooms.scene().things.find((x) => x.name === name)?.visible) === want,
          [args[1], args[2] === 'true'], 3000);
          return;
        case 'store':
          await until(engine, `store ${args[1]} ${args[2]}`, ([key, want]) => {
            const v = JSON.parse(window.__fourteenRooms.store() || '{}')[key];
            return (v === true ? 'true' : v === undefined ? 'absent' : String(v)) === want;
          }, [args[1], args[2]], 3000);
          return;
        default: return;
      }
    default:
      throw new Error(`the smoke tests cannot play '${cmd}'`);
  }
}

// The game file's downloads the server has answered since `from` (an index in its log).
const downloads = (server, from) => server.requests.slice(from).filter((r) => r.path === GAME_FILE && r.method === 'GET');

export function smokeSuite(launch, engineName) {
  describe(`${engineName}: smoke tests, each free of page errors`, () => {
    let server;
    let engine;
    before(async () => {
      server = await startServer({ logged: true });
      engine = await launch();
    });
    after(async () => {
      await engine?.close();
      server?.close();
    });

    // Every load: the main menu, drawn from one download of the game file.
    async function load(how) {
      const from = server.requests.length;
      await how();
      await screenIs(engine, 5, 15000);
      const fetched = downloads(server, from);
      assert.equal(fetched.length, 1, `the game file was fetched ${fetched.length} times: ${JSON.stringify(fetched)}`);
      assert.ok([200, 304].includes(fetched[0].status), `the game file answered ${fetched[0].status}`);
    }
    async function clean() {
      assert.equal(await engine.evaluate(() => window.__fourteenRooms.fault()), null, 'the game stopped');
      assert.deepEqual(await engine.errors(), [], 'errors in the page');
    }

    test(`${engineName}: the main menu is drawn, from the game file fetched once and compressed`, async (t) => {
      await load(() => engine.goto(server.url));
      const menu = await engine.evaluate(() => {
        const s = window.__fourteenRooms.scene();
        const play = s.things.find((x) => x.name === 'play_btn');
        const canvas = document.getElementById('stage');
        const k = canvas.width / canvas.getBoundingClientRect().width;
        const x = Math.round((play.rect.x + play.rect.w / 2) * k), y = Math.round((play.rect.y + play.rect.h / 2) * k);
        const [r, g, b] = canvas.getContext('2d').getImageData(x, y, 1, 1).data;
        const [entry] = performance.getEntriesByName(new URL('fourteen_rooms.wasm', location.href).href);
        return {
          shown: ['play_btn', 'levelselect_btn', 'options_btn', 'walkthroughs_btn']
            .filter((n) => s.things.find((th) => th.name === n)?.visible),
          ink: r + g + b,
          ms: window.__fourteenRooms.timing.menu,
          encoded: entry?.encodedBodySize, decoded: entry?.decodedBodySize,
        };
      });
      assert.deepEqual(menu.shown, ['play_btn', 'levelselect_btn', 'options_btn', 'walkthroughs_btn']);
      assert.ok(menu.ink > 0, 'the play button is not drawn on the canvas');
      assert.ok(menu.encoded > 0 && menu.encoded < menu.decoded / 2,
        `the game file did not arrive compressed: ${menu.encoded} bytes for ${menu.decoded}`);
      t.diagnostic(`${engine.version}: main menu drawn ${menu.ms.toFixed(0)} ms after navigation; ` +
        `the game file arrived as ${menu.encoded} bytes for ${menu.decoded}`);
      await clean();
    });

    test(`${engineName}: level 1 plays by pointer from its walkthrough to the next level's screen`, async () => {
      await play(engine, 'level01.txt');
      await clean();
    });

    test(`${engineName}: the store survives a reload`, async () => {
      await load(() => engine.reload());
      const stored = JSON.parse(await engine.evaluate(() => window.__fourteenRooms.store()));
      assert.equal(stored.level2, true, `level 2 is not stored: ${JSON.stringify(stored)}`);
      const button = await engine.evaluate(() => window.__fourteenRooms.scene().things.find((x) => x.name === 'levelselect_btn'));
      const c = centre(button);
      await engine.touch(c.x, c.y);
      await screenIs(engine, 6);
      const locks = await engine.evaluate(() => Object.fromEntries(window.__fourteenRooms.scene().things
        .filter((x) => /^xlevel[23]_btn$/.test(x.name)).map((x) => [x.name, x.visible])));
      assert.deepEqual(locks, { xlevel2_btn: false, xlevel3_btn: true }, 'the level select after a reload');
      await clean();
    });
  });
}
