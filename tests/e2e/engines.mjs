// The two engines beside Chromium, each driven the way its own project drives it, from Debian's
// packages and nothing downloaded: Firefox ESR over WebDriver BiDi (puppeteer-core), WebKitGTK
// through its WebDriver (WebKitWebDriver starts MiniBrowser for automation, in a virtual X
// display of Xvfb's, since it has no headless mode). Both offer the same few moves to the smoke tests.
import { spawn } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import net from 'node:net';
import puppeteer from 'puppeteer-core';
import { Builder } from 'selenium-webdriver';
import { Command, Name } from 'selenium-webdriver/lib/command.js';

// A landscape phone's window, as the Chromium suite has it.
export const WINDOW = { width: 844, height: 390 };

// Nothing outside this machine is reached: every address but loopback goes to a proxy that is
// not there. Loopback itself never goes through a proxy.
const NOWHERE = '127.0.0.1:9';

// What the page does wrong, from the moment the tests can listen: uncaught errors, rejected
// promises, console errors and breaches of the page's own policy.
function listenForErrors() {
  if (window.__pageErrors) return;
  window.__pageErrors = [];
  const note = (what) => window.__pageErrors.push(String(what));
  window.addEventListener('error', (e) => note(e.message || e));
  window.addEventListener('unhandledrejection', (e) => note(`unhandled rejection: ${e.reason}`));
  document.addEventListener('securitypolicyviolation', (e) => note(`policy: ${e.violatedDirective} ${e.blockedURI}`));
  const error = console.error.bind(console);
  console.error = (...args) => { note(args.join(' ')); error(...args); };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.on('error', reject);
    s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
  });
}

// Firefox ESR, headless, on a profile of its own that puppeteer makes and removes.
export async function launchFirefox() {
  const executablePath = process.env.FIREFOX || '/usr/bin/firefox-esr';
  if (!existsSync(executablePath)) throw new Error(`no Firefox at ${executablePath}: install it (scripts/setup browsers)`);
  const [host, port] = NOWHERE.split(':');
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath,
    headless: true,
    env: { ...process.env, MOZ_CRASHREPORTER_DISABLE: '1' },
    extraPrefsFirefox: {
      'network.proxy.type': 1,
      'network.proxy.http': host, 'network.proxy.http_port': Number(port),
      'network.proxy.ssl': host, 'network.proxy.ssl_port': Number(port),
      'network.proxy.share_proxy_settings': true,
      'network.proxy.no_proxies_on': '127.0.0.1,localhost',
    },
  });
  const page = await browser.newPage();
  await page.setViewport(WINDOW);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.evaluateOnNewDocument(listenForErrors);
  return {
    name: 'Firefox ESR',
    version: await browser.version(),
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    // A finger: down and up at one point of the window, in CSS pixels.
    touch: (x, y) => page.touchscreen.tap(x, y),
    errors: async () => [...errors, ...(await page.evaluate(() => window.__pageErrors ?? ['no error listener']))],
    close: () => browser.close(),
  };
}

// WebKitGTK's MiniBrowser, through WebKitWebDriver in a display of its own. Now and then, with
// the other browsers starting beside it, MiniBrowser never answers its driver: it is started
// once more before the tests give up on it.
export async function launchWebKit() {
  // Debian keeps it in the folder of the machine's architecture.
  const browserPath = process.env.MINIBROWSER || readdirSync('/usr/lib')
    .map((arch) => `/usr/lib/${arch}/webkit2gtk-4.1/MiniBrowser`).find((p) => existsSync(p));
  if (!browserPath) throw new Error('no MiniBrowser found: install webkit2gtk-driver (scripts/setup browsers) or set MINIBROWSER');
  try {
    return await startWebKit(browserPath);
  } catch (e) {
    if (!e.message.startsWith('MiniBrowser did not start')) throw e;
    process.stderr.write(`${e.message}; starting it again\n`);
    return startWebKit(browserPath);
  }
}

async function startWebKit(browserPath) {
  // A virtual X display of its own: Xvfb picks a free one and names it, so that runs side by
  // side never share one.
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x800x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  let log = '';
  xvfb.stderr.on('data', (chunk) => { log = (log + chunk).slice(-4000); });
  const display = await new Promise((resolve, reject) => {
    let out = '';
    xvfb.stdio[3].on('data', (chunk) => {
      out += chunk;
      if (out.includes('\n')) resolve(`:${out.trim()}`);
    });
    xvfb.on('error', reject);
    xvfb.on('exit', (code) => reject(new Error(`Xvfb stopped (exit ${code}): ${log}`)));
  });
  const port = await freePort();
  // Its own process group, so that ending it ends the browser it started too.
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    detached: true, stdio: ['ignore', 'ignore', 'pipe'],
    // No desktop session here: no session bus, no accessibility bus to wait for.
    env: { ...process.env, DISPLAY: display, DBUS_SESSION_BUS_ADDRESS: 'disabled:', NO_AT_BRIDGE: '1' },
  });
  driver.stderr.on('data', (chunk) => { log = (log + chunk).slice(-4000); });
  const stop = () => {
    try { process.kill(-driver.pid, 'SIGTERM'); } catch { /* gone already */ }
    xvfb.kill();
  };
  const server = `http://127.0.0.1:${port}`;
  try {
    for (const until = Date.now() + 15000; ;) {
      if (driver.exitCode !== null) throw new Error(`WebKitWebDriver stopped: ${log}`);
      try {
        if ((await fetch(`${server}/status`)).ok) break;
      } catch {
        // not listening yet
      }
      if (Date.now() > until) throw new Error(`WebKitWebDriver did not start: ${log}`);
      await new Promise((r) => setTimeout(r, 50));
    }
    const session = new Builder().usingServer(server).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: browserPath, args: ['--automation'] },
      proxy: { proxyType: 'manual', httpProxy: NOWHERE, sslProxy: NOWHERE, noProxy: ['127.0.0.1', 'localhost'] },
    }).build();
    // A browser that never comes up fails the tests rather than holding them up.
    let timer;
    const wd = await Promise.race([session, new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Error(`MiniBrowser did not start in 20 s ${log}`)), 20000);
    })]).finally(() => clearTimeout(timer));
    // The window's outer size: the page gets the window less the browser's own bars.
    await wd.manage().window().setRect({ ...WINDOW, x: 0, y: 0 });
    const evaluate = (fn, ...args) => wd.executeScript(`return (${fn}).apply(null, arguments)`, ...args);
    // The driver may answer a reload before the old page has gone: the page left is marked, and
    // the move is over once a page without the mark has been parsed.
    const arrive = async (move) => {
      await evaluate(() => { window.__left = true; });
      await move();
      for (const end = Date.now() + 15000; ;) {
        try {
          if (await evaluate(() => !window.__left && document.readyState !== 'loading')) break;
        } catch {
          // between two pages
        }
        if (Date.now() > end) throw new Error('the page did not load');
        await new Promise((r) => setTimeout(r, 20));
      }
      await evaluate(listenForErrors);
    };
    const caps = await wd.getCapabilities();
    return {
      name: 'WebKitGTK',
      version: `${caps.get('browserName')} ${caps.get('browserVersion')}`,
      // No script runs ahead of the page's here: the errors are listened for once it has loaded.
      goto: (url) => arrive(() => wd.get(url)),
      reload: () => arrive(() => wd.navigate().refresh()),
      evaluate,
      // WebKitGTK's driver turns a touch into mouse events anyway, and is surer of a mouse: the
      // page hears a pointer either way.
      touch: (x, y) => wd.execute(new Command(Name.ACTIONS).setParameter('actions', [{
        type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
        actions: [
          { type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y) },
          { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 },
        ],
      }])),
      errors: () => evaluate(() => window.__pageErrors ?? ['no error listener']),
      close: async () => { try { await wd.quit(); } finally { stop(); } },
    };
  } catch (e) {
    stop();
    throw e;
  }
}
