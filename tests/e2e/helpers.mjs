// What the browser tests and the screenshot script share: the game's own server, Debian's
// Chromium driven by playwright-core, a landscape touch phone, and taps by the name of the
// thing tapped, made as real touches at the place the thing is drawn.
import { spawn, execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const webDir = process.env.FR_WEB_DIR || path.join(root, 'build/web');

// The walkthrough videos' service, answered here: the tests never reach the network.
export const videoHost = 'www.youtube.com';
const STAND_IN_VIDEO = '<!doctype html><title>video</title><body style="margin:0;height:100vh;display:grid;' +
  'place-items:center;background:#222;color:#ddd;font:24px sans-serif">A walkthrough video plays here</body>';

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium found: install it (scripts/setup web) or set CHROMIUM');
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: [
      '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync',
      // Nothing but the game's own server resolves, so no test can reach outside the machine.
      '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    ],
  });
}

// The game's own server on a free loopback port. With `logged`, the requests it answers are
// kept, as {method, path, status}, in `requests`, instead of being printed.
export async function startServer({ logged = false } = {}) {
  if (!existsSync(path.join(webDir, 'index.html'))) throw new Error(`no web build in ${webDir}: run make web`);
  const args = [path.join(root, 'hosts/web/serve.py'), '--dir', webDir, '--port', '0'];
  const child = spawn('python3', logged ? args : [...args, '--quiet'], {
    stdio: ['ignore', 'pipe', logged ? 'pipe' : 'inherit'],
  });
  const requests = [];
  if (logged) {
    let rest = '';
    child.stderr.on('data', (chunk) => {
      const lines = (rest + chunk).split('\n');
      rest = lines.pop();
      for (const line of lines) {
        const m = line.match(/"(\w+) (\S+) HTTP\/[\d.]+" (\d+)/);
        if (m) requests.push({ method: m[1], path: m[2], status: Number(m[3]) });
        else process.stderr.write(`${line}\n`);
      }
    });
  }
  const url = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const m = out.match(/http:\/\/\S+\//);
      if (m) resolve(m[0]);
    });
    child.on('exit', (code) => reject(new Error(`the server stopped (exit ${code})`)));
  });
  return { url, requests, close: () => child.kill() };
}

// A landscape phone with touch. `seed` is put in localStorage before the page's own script runs
// (a string for the myStuff key, or a function run in the page).
export async function phone(browser, { seed } = {}) {
  const context = await browser.newContext({
    viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
  });
  await context.route(`https://${videoHost}/**`, (route) =>
    route.fulfill({ status: 200, contentType: 'text/html', body: STAND_IN_VIDEO }));
  await context.addInitScript(() => {
    // The system browser: record what the game opens instead of opening it.
    window.__opened = [];
    window.open = (...args) => { window.__opened.push(args); return null; };
    window.__violations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.__violations.push(`${e.violatedDirective} ${e.blockedURI}`));
  });
  if (typeof seed === 'string') {
    await context.addInitScript((text) => {
      if (!sessionStorage.getItem('seeded')) { // once: a reload must find what the game left
        localStorage.setItem('myStuff', text);
        sessionStorage.setItem('seeded', '1');
      }
    }, seed);
  } else if (typeof seed === 'function') {
    await context.addInitScript(seed);
  }
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  return { context, page, errors };
}

export async function scene(page) {
  return page.evaluate(() => window.__fourteenRooms.scene());
}

export async function waitScreen(page, n, timeout = 5000) {
  await page.waitForFunction((want) => window.__fourteenRooms && window.__fourteenRooms.scene().screen === want, n, {
    timeout,
  });
}

export async function thing(page, name) {
  const s = await scene(page);
  const t = s.things.find((x) => x.name === name);
  if (!t) throw new Error(`${name} is not placed on screen ${s.screen}`);
  return t;
}

export function centre(t) {
  return { x: t.rect.x + t.rect.w / 2, y: t.rect.y + t.rect.h / 2 };
}

// The topmost thing that would take a touch at a point: the last tappable one drawn there.
export function topmostAt(s, p) {
  let top = null;
  for (const t of s.things) {
    const r = t.rect;
    if (t.tappable && p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h) top = t;
  }
  return top;
}

// A real touch at the centre of where the thing is drawn; it must be on show.
export async function tap(page, name) {
  const t = await thing(page, name);
  if (!t.visible) throw new Error(`${name} is hidden`);
  const c = centre(t);
  await page.touchscreen.tap(c.x, c.y);
}

export async function openGame(page, url) {
  const response = await page.goto(url);
  await waitScreen(page, 5);
  return response;
}
