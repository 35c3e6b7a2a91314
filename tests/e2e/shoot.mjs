// Pictures of chosen screens as a phone shows them, for looking at art while drawing it:
//   node shoot.mjs 10 11 12        screens 10, 11 and 12
//   node shoot.mjs 10-28           a range
//   WIDTH=700 HEIGHT=420 node shoot.mjs 10   another phone (CSS pixels; 844 x 390 by default)
// Each screen is called up directly, as first entered: items in the bar and close-ups are not
// shown, and widgets stand in their first state. PNGs go to build/screenshots/screen_NNN.png.
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { launchBrowser, openGame, phone, root, startServer, waitScreen } from './helpers.mjs';

const screens = process.argv.slice(2).flatMap((a) => {
  const m = a.match(/^(\d+)-(\d+)$/);
  if (!m) return [Number(a)];
  const out = [];
  for (let n = Number(m[1]); n <= Number(m[2]); n++) out.push(n);
  return out;
});
if (!screens.length || screens.some((n) => !Number.isInteger(n))) {
  console.error('usage: node shoot.mjs SCREEN|FROM-TO ...');
  process.exit(2);
}
const out = path.join(root, 'build/screenshots');
mkdirSync(out, { recursive: true });

const server = await startServer();
const browser = await launchBrowser();
try {
  const { page, errors } = await phone(browser);
  if (process.env.WIDTH) await page.setViewportSize({ width: Number(process.env.WIDTH), height: Number(process.env.HEIGHT || 390) });
  await openGame(page, server.url);
  for (const n of screens) {
    if (!(await page.evaluate((s) => window.__fourteenRooms.hasScreen(s), n))) continue;
    await page.evaluate((s) => window.__fourteenRooms.showScreen(s), n);
    await waitScreen(page, n);
    await page.waitForTimeout(30);
    const file = path.join(out, `screen_${String(n).padStart(3, '0')}.png`);
    // Drawn again, to time a redraw of the screen once its looks are read.
    const drawn = await page.evaluate(() => {
      window.dispatchEvent(new Event('resize'));
      return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(window.__fourteenRooms.timing.draw))));
    });
    await page.screenshot({ path: file });
    console.log(`${path.relative(root, file)}  drawn in ${drawn.toFixed(2)} ms`);
  }
  if (errors.length) throw new Error(`errors in the page:\n${errors.join('\n')}`);
} finally {
  await browser.close();
  server.close();
}
