// Pictures of the menus as a phone shows them, reached by touch, into build/screenshots/.
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { launchBrowser, openGame, phone, root, startServer, tap, waitScreen } from './helpers.mjs';

const out = path.join(root, 'build/screenshots');
mkdirSync(out, { recursive: true });

const server = await startServer();
const browser = await launchBrowser();
try {
  const { page, errors } = await phone(browser);
  const shot = async (name) => {
    await page.waitForTimeout(50);  // the frame that was drawn is on show
    await page.screenshot({ path: path.join(out, `${name}.png`) });
    console.log(`screenshots: ${path.relative(root, path.join(out, name))}.png`);
  };
  await openGame(page, server.url);
  await shot('main_menu');
  await tap(page, 'levelselect_btn');
  await waitScreen(page, 6);
  await shot('level_select');
  await tap(page, 'menu2_btn');
  await waitScreen(page, 5);
  await tap(page, 'options_btn');
  await waitScreen(page, 7);
  await tap(page, 'howtoplay_btn');
  await page.waitForFunction(() => window.__fourteenRooms.scene().things.some((t) => t.name === 'closehtp_btn' && t.visible));
  await shot('options_how_to_play');
  await tap(page, 'closehtp_btn');
  await tap(page, 'menu2_btn');
  await waitScreen(page, 5);
  await tap(page, 'walkthroughs_btn');
  await waitScreen(page, 9);
  await shot('walkthroughs');
  await tap(page, 'wth1_btn');
  await page.waitForFunction(() => window.__fourteenRooms.iframe()?.rect);
  await shot('walkthrough_video');
  if (errors.length) throw new Error(`errors in the page:\n${errors.join('\n')}`);
} finally {
  await browser.close();
  server.close();
}
