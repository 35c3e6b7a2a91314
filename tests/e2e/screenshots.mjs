// Pictures of the menus and room 1 as a phone shows them, reached by touch, into build/screenshots/.
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { launchBrowser, openGame, phone, root, scene, startServer, tap, waitScreen } from './helpers.mjs';
import { countLifts, readWalkthrough, WalkthroughPlayer } from './walkthrough.mjs';

const out = path.join(root, 'build/screenshots');
mkdirSync(out, { recursive: true });

const server = await startServer();
const browser = await launchBrowser();
try {
  const { context, page, errors } = await phone(browser);
  await countLifts(context);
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
  await page.goto(server.url);
  await waitScreen(page, 5);

  // Room 1 as the level-1 walkthrough plays it: each picture once the move named reaches its screen.
  const rooms = [
    { after: 'play_btn', screen: 10, name: 'room01_main' },
    { after: 'picsbtn_1', screen: 11, name: 'room01_pictures' },
    { after: 'num8_1', screen: 21, name: 'room01_keypad' },
    { after: 'boxbtn_1', screen: 22, name: 'room01_box' },
    { after: 'box1btn_7', screen: 25, name: 'room01_grid' },
    { after: 'box1btn_23', screen: 23, name: 'room01_box_open' },
  ];
  const player = new WalkthroughPlayer(page);
  for (const move of readWalkthrough('level01.txt')) {
    await player.play(move);
    const i = rooms.findIndex((r) => r.after === move.tap);
    if (i >= 0 && (await scene(page)).screen === rooms[i].screen) await shot(rooms.splice(i, 1)[0].name);
  }
  if (rooms.length) throw new Error(`the walkthrough never showed ${rooms.map((r) => r.name).join(', ')}`);
  // The rate prompt follows level 4 and the end screen level 14: called up directly, then
  // touched as a player would.
  await page.evaluate(() => window.__fourteenRooms.showScreen(113));
  await waitScreen(page, 113);
  await tap(page, 'star4_btn');
  await shot('rate_prompt');
  await page.evaluate(() => window.__fourteenRooms.showScreen(310));
  await waitScreen(page, 310);
  await shot('end_screen');
  if (errors.length) throw new Error(`errors in the page:\n${errors.join('\n')}`);
} finally {
  await browser.close();
  server.close();
}
