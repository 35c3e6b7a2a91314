// The headless walkthrough scripts (tests/walkthroughs/*.txt) played in the browser: every tap
// a real touch where the thing is drawn. What the page can show is checked as the script says
// (screens, sounds, what is on show, the stored progress, the adverts, the video frame, the
// pages opened); what lives only inside the game (flags, opacity, text, widget states) is left
// to the headless player, which checks it all.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { centre, root, scene, topmostAt, waitScreen } from './helpers.mjs';

// Effect name -> the asset name the page records when it plays.
const soundAssets = new Map(
  [...readFileSync(path.join(root, 'src/shell/sounds.def'), 'utf8').matchAll(/^SOUND\((\w+),\s*"([^"]+)"\)/gm)]
    .map((m) => [m[1], m[2]]));

const HIDDEN_FROM_THE_PAGE = new Set(['flag', 'state', 'opacity', 'text', 'rotation', 'tint', 'enabled']);
const INPUTS = new Set(['tap', 'press', 'tapat', 'pressat', 'restart']);

// A comment starts with '#' at the line's start, or after a space and followed by a space or
// the end, as the headless player reads it: a tint such as #FF0000 is a value.
function uncommented(raw) {
  for (let i = 0; i < raw.length; i++) {
    if (raw[i] !== '#') continue;
    const startsWord = i === 0 || raw[i - 1] === ' ' || raw[i - 1] === '\t';
    const endsWord = i + 1 === raw.length || raw[i + 1] === ' ' || raw[i + 1] === '\t';
    if (startsWord && (i === 0 || endsWord)) return raw.slice(0, i);
  }
  return raw;
}

// The script as moves: an input (a touch or a restart) and the expectations that follow it,
// each step with its line number for the failure message.
export function readWalkthrough(name) {
  const file = path.join(root, 'tests/walkthroughs', name);
  const moves = [{ steps: [] }];
  readFileSync(file, 'utf8').split('\n').forEach((raw, i) => {
    const text = uncommented(raw).trim();
    if (!text) return;
    const [cmd, ...args] = text.split(/\s+/);
    const step = { where: `${name}:${i + 1}`, cmd, args, text };
    if (INPUTS.has(cmd)) moves.push({ steps: [] });
    moves.at(-1).steps.push(step);
  });
  if (!moves[0].steps.length) moves.shift();
  return moves.map((m) => ({ ...m, tap: m.steps[0].cmd === 'tap' ? m.steps[0].args[0] : null }));
}

// Counts the lifts the page has handled (its own listener on the canvas runs before this one)
// and the display refreshes asked for and not yet run: none left means the game has stopped
// moving by itself.
export async function countLifts(context) {
  await context.addInitScript(() => {
    window.__lifts = 0;
    window.addEventListener('pointerup', () => { window.__lifts++; });
    const raf = window.requestAnimationFrame.bind(window);
    window.__framesPending = 0;
    window.__framesRun = 0;
    window.requestAnimationFrame = (fn) => {
      window.__framesPending++;
      return raf((t) => {
        try { fn(t); } finally { window.__framesPending--; window.__framesRun++; }
      });
    };
  });
}

// The stage point (x, y) in CSS pixels of the window: the stage letterboxed, centred.
function stagePointOnScreen(page, x, y) {
  return page.evaluate(([sx, sy]) => {
    const w = window.innerWidth, h = window.innerHeight, s = Math.min(w / 800, h / 480);
    return { x: (w - 800 * s) / 2 + sx * s, y: (h - 480 * s) / 2 + sy * s };
  }, [x, y]);
}

// As many frames as the headless player runs at most after a launch: a screen that never stops
// moving must not hold the walkthrough up.
const MOST_FRAMES = 16;

export class WalkthroughPlayer {
  constructor(page) {
    this.page = page;
    this.unseen = 0;        // expectations only the headless player can check
    this.soundsFrom = 0;
    this.openedFrom = 0;
    this.interstitials = 0; // advert panels shown (and closed) since the last launch
    this.advertsClosed = 0; // ... and in the whole walkthrough
    this.slowestTap = null; // {ms, what}: the page's own time from press to redraw done
  }

  async soundsSinceInput() {
    return this.page.evaluate((from) => {
      const s = window.__fourteenRooms.sounds;
      const n = s.count - from;
      return { n, names: n > 0 ? s.last.slice(-n) : [] };
    }, this.soundsFrom);
  }

  // A touch at a point of the window, answered by the page, with whatever the game then does
  // by itself played out. `what` names it if it turns out the slowest.
  async touch(at, what) {
    const { page } = this;
    const [lifts, sounds, opened, frames] = await page.evaluate(() => [
      window.__lifts, window.__fourteenRooms.sounds.count, window.__opened.length, window.__framesRun]);
    // Whatever the page lays over the stage there (the video frame, an advert) takes the finger
    // instead, and the game never hears of it.
    const over = await page.evaluate(({ x, y }) => {
      const el = document.elementFromPoint(x, y);
      return el?.id === 'stage' ? null : el ? `${el.tagName.toLowerCase()}#${el.id}` : 'nothing';
    }, at);
    if (over) throw new Error(`the touch lands on the page's ${over}, not on the game`);
    this.soundsFrom = sounds;
    this.openedFrom = opened;
    await page.touchscreen.tap(at.x, at.y);
    await page.waitForFunction((n) => window.__lifts > n, lifts, { polling: 5, timeout: 2000 });
    await page.waitForFunction(
      ([f0, most]) => window.__framesPending === 0 || window.__framesRun - f0 >= most, [frames, MOST_FRAMES],
      { polling: 5 });
    const ms = await page.evaluate(() => window.__fourteenRooms.timing.tap);
    if (ms !== null && (!this.slowestTap || ms > this.slowestTap.ms)) this.slowestTap = { ms, what };
    await this.closeAdvert();
  }

  // An interstitial advert takes every touch until it is closed: a player closes it with its
  // own button before going on, and so does the walkthrough, counting it as shown.
  async closeAdvert() {
    const { page } = this;
    const panel = page.locator('#advert-interstitial');
    if (!(await panel.isVisible())) return;
    this.interstitials++;
    this.advertsClosed++;
    const box = await panel.getByRole('button', { name: 'Close the advert' }).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    await panel.waitFor({ state: 'hidden', timeout: 2000 });
  }

  async tap(name) {
    const s = await scene(this.page);
    const t = s.things.find((x) => x.name === name);
    if (!t) throw new Error(`${name} is not placed on screen ${s.screen}`);
    if (!t.visible) throw new Error(`${name} is hidden on screen ${s.screen}`);
    const c = centre(t);
    const top = topmostAt(s, c);
    if (top?.name !== name) throw new Error(`a touch on ${name} lands on ${top ? top.name : 'nothing'}`);
    await this.touch(c, `${name} on screen ${s.screen}`);
  }

  async tapAt(args) {
    const [x, y] = args.map(Number);
    if (args.length !== 2 || !Number.isFinite(x) || !Number.isFinite(y)) throw new Error('needs two numbers X Y');
    await this.touch(await stagePointOnScreen(this.page, x, y), `the stage at ${x},${y}`);
  }

  // The store as an earlier visit would have left it; the next restart reads it.
  async seed([key, value]) {
    if (!key || (value !== 'true' && value !== 'false')) throw new Error('needs KEY true|false');
    await this.page.evaluate(([k, v]) => {
      let data = {};
      try {
        const parsed = JSON.parse(localStorage.getItem('myStuff'));
        if (parsed && typeof parsed === 'object' && !Array.isArray(parsed)) data = parsed;
      } catch {
        // nothing readable: a fresh store
      }
      data[k] = v;
      localStorage.setItem('myStuff', JSON.stringify(data));
    }, [key, value === 'true']);
  }

  async restart() {
    await this.page.reload();
    await waitScreen(this.page, 5);
    // What the launch played counts, as it does for the headless player after a restart.
    this.soundsFrom = 0;
    this.openedFrom = 0;
    this.interstitials = 0;
  }

  async expect(what, args) {
    const { page } = this;
    if (HIDDEN_FROM_THE_PAGE.has(what)) { this.unseen++; return; }
    switch (what) {
      case 'screen': {
        const want = Number(args[0]);
        try {
          await waitScreen(page, want, 2000);
        } catch {
          throw new Error(`expected screen ${want}, found screen ${(await scene(page)).screen}`);
        }
        return;
      }
      case 'sound': {
        const asset = soundAssets.get(args[0]);
        if (!asset) throw new Error(`no sound effect named '${args[0]}'`);
        const { names } = await this.soundsSinceInput();
        if (!names.includes(asset)) throw new Error(`expected sound ${asset} from the last tap, found ${names.join(', ') || 'none'}`);
        return;
      }
      case 'nosound': {
        const { names } = await this.soundsSinceInput();
        if (names.length) throw new Error(`expected no sound from the last tap, found ${names.join(', ')}`);
        return;
      }
      case 'visible': {
        const s = await scene(page);
        const t = s.things.find((x) => x.name === args[0]);
        const want = args[1] === 'true';
        const found = Boolean(t?.visible);
        if (found !== want) throw new Error(`expected ${args[0]} ${want ? 'on show' : 'hidden'} on screen ${s.screen}`);
        return;
      }
      case 'store': {
        const text = await page.evaluate(() => window.__fourteenRooms.store());
        const v = text ? JSON.parse(text)[args[0]] : undefined;
        const found = v === true ? 'true' : v === undefined ? 'absent' : String(v);
        if (found !== args[1]) throw new Error(`expected store ${args[0]} ${args[1]}, found ${found}`);
        return;
      }
      case 'interstitials': {
        const want = Number(args[0]);
        if (this.interstitials !== want) {
          throw new Error(`expected ${want} interstitials shown, found ${this.interstitials}`);
        }
        return;
      }
      case 'opened': {
        const want = args.join(' ');
        const opened = (await page.evaluate(() => window.__opened.map((o) => o[0]))).slice(this.openedFrom);
        if (!opened.includes(want)) throw new Error(`expected the last tap to open ${want}, found ${opened.join(', ') || 'none'}`);
        return;
      }
      case 'webview': {
        const want = args.join(' ');
        const f = await page.evaluate(() => window.__fourteenRooms.iframe());
        const found = f?.rect ? f.src : 'none';
        if (found !== want) throw new Error(`expected web view ${want}, found ${found}`);
        return;
      }
      default:
        throw new Error(`the browser cannot check 'expect ${what}'`);
    }
  }

  async step({ cmd, args }) {
    switch (cmd) {
      case 'tap': return this.tap(args[0]);
      // A finger that presses lifts again where it pressed: a press is a touch too.
      case 'press': return this.tap(args[0]);
      case 'tapat': case 'pressat': return this.tapAt(args);
      case 'seed': return this.seed(args);
      case 'restart': return this.restart();
      case 'expect': return this.expect(args[0], args.slice(1));
      default: throw new Error(`the browser cannot play '${cmd}'`);
    }
  }

  async play(move) {
    for (const step of move.steps) {
      try {
        await this.step(step);
      } catch (e) {
        e.message = `${step.where} (${step.text}): ${e.message}`;
        throw e;
      }
    }
  }
}
