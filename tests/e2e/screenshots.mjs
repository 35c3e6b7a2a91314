// Pictures of the game as a phone shows them, reached by touch, into build/screenshots/: the
// menus and room 1 by name, then every screen of every level the first time its walkthrough
// reaches it (levelNN/SSS.png), and one contact sheet per level (sheet_levelNN.png) with every
// screen of the level as a labelled thumbnail.
import { mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { launchBrowser, openGame, phone, root, scene, startServer, tap, waitScreen } from './helpers.mjs';
import { countLifts, readWalkthrough, WalkthroughPlayer } from './walkthrough.mjs';

const out = path.join(root, 'build/screenshots');
mkdirSync(out, { recursive: true });
// The moves that leave a level: after them the next level (or the rate prompt, or the end
// screen) is on show, which is not this level's.
const LEVEL_END = /^(golevel\d+_\w+|endlevel_\d+)$/;
// The menus a walkthrough passes through are not the level's screens.
const isRoomScreen = (n) => n >= 10;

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
  await context.close();

  const levels = readdirSync(path.join(root, 'tests/walkthroughs')).filter((f) => /^level\d+\.txt$/.test(f)).sort();
  const started = performance.now();
  await inParallel(levels, 5, (level) => shootLevel(browser, server.url, level));
  console.log(`screenshots: ${levels.length} levels shot in ${((performance.now() - started) / 1000).toFixed(1)} s`);
} finally {
  await browser.close();
  server.close();
}

async function inParallel(items, most, fn) {
  const queue = [...items];
  await Promise.all(Array.from({ length: Math.min(most, queue.length) }, async () => {
    while (queue.length) await fn(queue.shift());
  }));
}

// Plays the level's walkthrough by touch and shoots each of its screens once, then lays the
// shots out on one sheet.
async function shootLevel(browser, url, level) {
  const name = level.replace('.txt', '');
  const dir = path.join(out, name);
  mkdirSync(dir, { recursive: true });
  const { context, page, errors } = await phone(browser);
  await countLifts(context);
  await openGame(page, url);
  const player = new WalkthroughPlayer(page);
  const shots = [];
  for (const move of readWalkthrough(level)) {
    await player.play(move);
    if (move.tap && LEVEL_END.test(move.tap)) break;
    const s = await scene(page);
    if (!isRoomScreen(s.screen) || shots.some((x) => x.screen === s.screen)) continue;
    const png = await page.screenshot({ scale: 'css' });
    writeFileSync(path.join(dir, `${String(s.screen).padStart(3, '0')}.png`), png);
    shots.push({ screen: s.screen, caption: s.caption, png: png.toString('base64') });
  }
  if (errors.length) throw new Error(`${level}: errors in the page:\n${errors.join('\n')}`);
  if (!shots.length) throw new Error(`${level}: the walkthrough reached no screen of its level`);

  // The sheet is drawn by the browser on a page of its own: no image package is needed.
  const sheetPage = await context.newPage();
  const title = `Level ${Number(name.slice(5))}: ${shots.length} screens, in the order the walkthrough reaches them`;
  const data = await sheetPage.evaluate(async ({ shots, title }) => {
    const COLS = 5, W = 400, GAP = 12, LABEL = 28, TOP = 56;
    const images = await Promise.all(shots.map((s) => new Promise((resolve, reject) => {
      const img = new Image();
      img.onload = () => resolve(img);
      img.onerror = () => reject(new Error(`screen ${s.screen} would not load`));
      img.src = `data:image/png;base64,${s.png}`;
    })));
    const H = Math.round(W * images[0].height / images[0].width);
    const rows = Math.ceil(shots.length / COLS);
    const canvas = document.createElement('canvas');
    canvas.width = GAP + COLS * (W + GAP);
    canvas.height = TOP + rows * (H + LABEL + GAP);
    const ctx = canvas.getContext('2d');
    ctx.fillStyle = '#1d1f27';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.fillStyle = '#fff';
    ctx.font = 'bold 26px sans-serif';
    ctx.textBaseline = 'middle';
    ctx.fillText(title, GAP, TOP / 2);
    ctx.font = '18px sans-serif';
    shots.forEach((s, i) => {
      const x = GAP + (i % COLS) * (W + GAP), y = TOP + Math.floor(i / COLS) * (H + LABEL + GAP);
      ctx.drawImage(images[i], x, y, W, H);
      ctx.fillStyle = '#ddd';
      let label = `${s.screen}  ${s.caption}`;
      while (ctx.measureText(label).width > W && label.length > 4) label = `${label.slice(0, -2)}…`;
      ctx.fillText(label, x, y + H + LABEL / 2);
    });
    return canvas.toDataURL('image/png').slice('data:image/png;base64,'.length);
  }, { shots, title });
  const sheet = path.join(out, `sheet_${name}.png`);
  writeFileSync(sheet, Buffer.from(data, 'base64'));
  console.log(`screenshots: ${path.relative(root, sheet)} (${shots.length} screens)`);
  await context.close();
}
