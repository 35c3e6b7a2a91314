// The headless walkthrough scripts (tests/walkthroughs/*.txt) played in the browser: every tap
// a real touch where the thing is drawn. What the page can show is checked as the script says
// (screens, sounds, what is on show, the stored progress); what lives only inside the game
// (flags, opacity, text, widget states) is left to the headless player, which checks it all.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { centre, root, scene, topmostAt, waitScreen } from './helpers.mjs';

// Effect name -> the asset name the page records when it plays.
const soundAssets = new Map(
  [...readFileSync(path.join(root, 'src/shell/sounds.def'), 'utf8').matchAll(/^SOUND\((\w+),\s*"([^"]+)"\)/gm)]
    .map((m) => [m[1], m[2]]));

const HIDDEN_FROM_THE_PAGE = new Set(['flag', 'state', 'opacity', 'text', 'rotation', 'tint', 'enabled']);

// The script as moves: a tap (or a restart) and the expectations that follow it, each step
// with its line number for the failure message.
export function readWalkthrough(name) {
  const file = path.join(root, 'tests/walkthroughs', name);
  const moves = [{ steps: [] }];
  readFileSync(file, 'utf8').split('\n').forEach((raw, i) => {
    const text = raw.replace(/#.*/, '').trim();
    if (!text) return;
    const [cmd, ...args] = text.split(/\s+/);
    const step = { where: `${name}:${i + 1}`, cmd, args, text };
    if (cmd === 'tap' || cmd === 'restart') moves.push({ steps: [] });
    moves.at(-1).steps.push(step);
  });
  if (!moves[0].steps.length) moves.shift();
  return moves.map((m) => ({ ...m, tap: m.steps[0].cmd === 'tap' ? m.steps[0].args[0] : null }));
}

// Counts the lifts the page has handled: its own listener on the canvas runs before this one.
export async function countLifts(context) {
  await context.addInitScript(() => {
    window.__lifts = 0;
    window.addEventListener('pointerup', () => { window.__lifts++; });
  });
}

const settled = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

export class WalkthroughPlayer {
  constructor(page) {
    this.page = page;
    this.unseen = 0;   // expectations only the headless player can check
    this.soundsFrom = 0;
  }

  async soundsSinceTap() {
    return this.page.evaluate((from) => {
      const s = window.__fourteenRooms.sounds;
      const n = s.count - from;
      return { n, names: n > 0 ? s.last.slice(-n) : [] };
    }, this.soundsFrom);
  }

  async tap(name) {
    const { page } = this;
    const s = await scene(page);
    const t = s.things.find((x) => x.name === name);
    if (!t) throw new Error(`${name} is not placed on screen ${s.screen}`);
    if (!t.visible) throw new Error(`${name} is hidden on screen ${s.screen}`);
    const c = centre(t);
    const top = topmostAt(s, c);
    if (top?.name !== name) throw new Error(`a touch on ${name} lands on ${top ? top.name : 'nothing'}`);
    const [lifts, sounds] = await page.evaluate(() => [window.__lifts, window.__fourteenRooms.sounds.count]);
    this.soundsFrom = sounds;
    await page.touchscreen.tap(c.x, c.y);
    await page.waitForFunction((n) => window.__lifts > n, lifts);
    await settled(page);
  }

  async restart() {
    await this.page.reload();
    await waitScreen(this.page, 5);
    this.soundsFrom = await this.page.evaluate(() => window.__fourteenRooms.sounds.count);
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
        const { names } = await this.soundsSinceTap();
        if (!names.includes(asset)) throw new Error(`expected sound ${asset} from the last tap, found ${names.join(', ') || 'none'}`);
        return;
      }
      case 'nosound': {
        const { names } = await this.soundsSinceTap();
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
      default:
        throw new Error(`the browser cannot check 'expect ${what}'`);
    }
  }

  async step({ cmd, args }) {
    if (cmd === 'tap') return this.tap(args[0]);
    if (cmd === 'restart') return this.restart();
    if (cmd === 'expect') return this.expect(args[0], args.slice(1));
    throw new Error(`the browser cannot play '${cmd}'`);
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
