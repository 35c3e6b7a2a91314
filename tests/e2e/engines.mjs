// The two engines beside Chromium, each driven the way its own project drives it, from Debian's
// packages and nothing downloaded: Firefox ESR over WebDriver BiDi (puppeteer-core), WebKitGTK
// through its WebDriver (WebKitWebDriver starts MiniBrowser for automation, in a virtual X
// display, since it has no headless mode). Both offer the same few moves to the smoke tests.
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

// WebKitGTK's MiniBrowser, through WebKitWebDriver in a display of its own (xvfb-run).
export async function launchWebKit() {
  // Debian keeps it in the folder of the machine's architecture.
  const browserPath = process.env.MINIBROWSER || readdirSync('/usr/lib')
    .map((arch) => `/usr/lib/${arch}/webkit2gtk-4.1/MiniBrowser`).find((p) => existsSync(p));
  if (!browserPath) throw new Error('no MiniBrowser found: install webkit2gtk-driver (scripts/setup browsers) or set MINIBROWSER');
  const port = await freePort();
  // Its own process group, so that ending it ends the X server and the browser it started too.
  const driver = spawn('xvfb-run', ['-a', '-s', '-screen 0 1280x800x24', 'WebKitWebDriver', `--port=${port}`], {
    detached: true, stdio: ['ignore', 'ignore', 'pipe'],
    env: { ...process.env, DBUS_SESSION_BUS_ADDRESS: 'disabled:' },
  });
  let log = '';
  driver.stderr.on('data', (chunk) => { log = (log + chunk).slice(-4000); });
  const stop = () => { try { process.kill(-driver.pid, 'SIGTERM'); } catch { /* gone already */ } };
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
      timer = setTimeout(() => reject(new Error(`MiniBrowser did not start: ${log}`)), 30000);
    })]).finally(() => clearTimeout(timer));
    // The window's outer size: the page gets the window less the browser's own bars.
    await wd.manage().window().setRect({ ...WINDOW, x: 0, y: 0 });
    const evaluate = (fn, ...args) => wd.executeScript(`return (${fn}).apply(null, arguments)`, ...args);
    const caps = await wd.getCapabilities();
    return {
      name: 'WebKitGTK',
      version: `${caps.get('browserName')} ${caps.get('browserVersion')}`,
      // No script runs ahead of the page's here: the errors are listened for once it has loaded.
      goto: async (url) => { await wd.get(url); await evaluate(listenForErrors); },
      reload: async () => { await wd.navigate().refresh(); await evaluate(listenForErrors); },
      evaluate,
      touch: (x, y) => wd.execute(new Command(Name.ACTIONS).setParameter('actions', [{
        type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' },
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
