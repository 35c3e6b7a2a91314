import { launchBrowser, openGame, phone, startServer } from './helpers.mjs';
import { countLifts, readWalkthrough, WalkthroughPlayer } from './walkthrough.mjs';
const server = await startServer();
const browser = await launchBrowser();
const levels = process.argv.slice(2);
for (const lv of levels) {
  const { context, page } = await phone(browser);
  await countLifts(context);
  await openGame(page, server.url);
  const player = new WalkthroughPlayer(page);
  const times = [];
  const orig = player.touch.bind(player);
  player.touch = async (at, what) => { await orig(at, what); times.push([await page.evaluate(() => window.__fourteenRooms.timing.tap), what + JSON.stringify(await page.evaluate(() => [window.__up, window.__ph.slice(-2)])), (await page.evaluate(() => window.__fourteenRooms.scene().screen))]); };
  for (const move of readWalkthrough(lv)) await player.play(move);
  times.sort((a, b) => b[0] - a[0]);
  console.log(lv, times.slice(0, 6).map(([ms, w, s]) => `${ms.toFixed(1)}ms ${w}->${s}`).join(' | '));
  await context.close();
}
await browser.close(); server.close();
