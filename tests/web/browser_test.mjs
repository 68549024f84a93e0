// The site in a real browser: Debian's Chromium, headless, driven through the DevTools
// protocol. It serves the built site on 127.0.0.1, opens it on a fresh profile, waits for the
// menu to rest (no animation frames while its picture stands still), taps New game with the
// mouse, plays the intro, the work assignment and a day up to one served customer with
// touches and keys, leaves the tab and comes back to the pause window, reloads and finds
// Continue, and finally stops the server and opens the game again from the offline copy.
// Prints what it measured (first menu frame, download, frames per second of the day).
//
// usage: node browser_test.mjs SITE_DIR [SCREENSHOT_DIR]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

import {
  check, click, failureCount, labelText, openGame, rect, shown, showsText, sleep, startServer,
  touch, until, view,
} from './game_page.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.argv[2] || join(here, '../../build-web/site'));
const shots = process.argv[3] ? resolve(process.argv[3]) : null;
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

// What the server sent: one entry per response (path, bytes of the body as sent, gzipped).
const served = [];

// --- Talking to the game ---------------------------------------------------------------------

// Touches `path` every few seconds until the first waiter's status reads `status`.
async function touchUntil(page, path, status, timeoutMs) {
  await until(`${path} to set the waiter to "${status}"`, async () => {
    await touch(page, path);
    for (let i = 0; i < 10; i += 1) {
      if ((await labelText(page, 'waiterTabsFull0/tWaiterStatus')) === status) return true;
      await sleep(200);
    }
    return false;
  }, timeoutMs);
}

async function key(page, name) {
  await page.keyboard.press(name, { delay: 50 });
  await sleep(150);
}

async function shot(page, name) {
  if (shots) await page.screenshot({ path: join(shots, name) });
}

// --- The run ---------------------------------------------------------------------------------

const { server, url } = await startServer(site, {
  onSent: (path, bytes) => served.push({ path, bytes }),
});
const profile = mkdtempSync(join(tmpdir(), 'cakecafe-chromium-'));
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,
  protocolTimeout: 180000,
  // The game speaks the browser's language: this run checks the Chinese texts.
  args: ['--lang=zh-CN', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--autoplay-policy=no-user-gesture-required', '--no-first-run',
         '--disable-background-timer-throttling', '--disable-renderer-backgrounding'],
});
let serverStopped = false;
try {
  const page = await browser.newPage();
  await page.setViewport({ ...view, hasTouch: true });
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'language', { get: () => 'zh-CN' });
    Object.defineProperty(navigator, 'languages', { get: () => ['zh-CN', 'zh'] });
  });
  // Counts the animation frames the page asks for, from before its own scripts run.
  await page.evaluateOnNewDocument(() => {
    window.framesAsked = 0;
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => {
      window.framesAsked += 1;
      return request(callback);
    };
  });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));

  // First visit: the menu, how long it took, what came down the wire.
  const first = await openGame(page, url + '?debug');
  console.log(`measure: first menu frame ${Math.round(first.shownAt)} ms after navigation ` +
              `(${first.wallMs} ms wall)`);
  // Up to the first frame of the menu (the offline copy installs after it).
  const firstStart = served.splice(0);
  const total = firstStart.reduce((a, e) => a + e.bytes, 0);
  console.log(`measure: first start transferred ${(total / 1e6).toFixed(2)} MB (gzip bodies): ` +
              firstStart.sort((a, b) => b.bytes - a.bytes)
                .map((e) => `${e.path} ${(e.bytes / 1e3).toFixed(1)} kB`).join(', '));
  check(await page.evaluate(() => !!document.createElement('canvas').getContext('webgl2')),
        'the browser offers WebGL 2');
  check(await rect(page, 'bNewGame') !== null, 'the main menu shows New game');
  check(await rect(page, 'bQuit') === null, 'a page has no Quit');
  await shot(page, 'web_menu.png');

  // Once its opening animation has played, the menu rests: the page asks for no animation
  // frames (the browser composes nothing), and the press below still reaches the game.
  const framesAskedIn = async (ms) => {
    const before = await page.evaluate(() => window.framesAsked);
    await sleep(ms);
    return (await page.evaluate(() => window.framesAsked)) - before;
  };
  await until('the menu to rest', async () => (await framesAskedIn(1000)) === 0, 30000)
    .catch(() => {});
  check(await framesAskedIn(3000) === 0, 'the menu at rest asks for no animation frames');
  // At rest the menu's music plays and the effects' context sleeps; from here on the page
  // counts the times an effect wakes it.
  const rest = await page.evaluate(() => {
    const [music, effects] = Module.ccAudio.contexts;
    window.effectsWoke = 0;
    effects.addEventListener('statechange', () => {
      if (effects.state === 'running') window.effectsWoke += 1;
    });
    return { music: music.state, effects: effects.state, playing: Module.ccAudio.playing !== null };
  });
  check(rest.music === 'running' && rest.playing && rest.effects === 'suspended',
        `at rest the menu's music plays and the effects sleep (${JSON.stringify(rest)})`);

  // New game with the mouse; the intro played to its end.
  await click(page, 'bNewGame');
  await shown(page, 'IntroManager/bContinue', 60000);
  await shot(page, 'web_intro.png');
  await touch(page, 'IntroManager/bContinue');
  await shown(page, 'Tutorial/bClose', 90000);
  await touch(page, 'Tutorial/bClose');

  // The work assignment by touch: one friend a slot.
  await shown(page, 'wInitWnd', 30000);
  for (let i = 0; i < 6; i += 1) {
    await touch(page, `bPositions${i}`);
    await touch(page, `bNeedAssign${i}`);
    await touch(page, 'bConfirm');
  }
  await shot(page, 'web_assign.png');
  await touch(page, 'bStartGame');

  // The day: waiter 1 by key, then the line, a table, the kitchen and the table by touch.
  await shown(page, 'waiterTabs0', 30000);
  await key(page, 'Digit1');
  check(await rect(page, 'waiterTabsFull0') !== null, 'the 1 key steers the first waiter');
  await touchUntil(page, 'waitLine', '领位中', 120000);
  await touchUntil(page, 'table0', '空闲中', 60000);
  await touchUntil(page, 'kitchen', '送餐中', 180000);
  await touch(page, 'table0');
  await showsText(page, 'customerNum', '1', 60000);
  check(true, 'one customer served with touches, in a real browser');

  // The sound plays through the page's own Web Audio: the day's music, the effects decoded
  // ahead and heard, and no script node of SDL's mixing on the page's thread.
  const sound = await page.evaluate(() => {
    const audio = Module.ccAudio;
    return {
      running: !!audio && audio.contexts[0].state === 'running',
      woke: window.effectsWoke,
      music: !!audio && audio.playing !== null,
      effects: !!audio && audio.clips.filter((c) => c.buffer).length,
      mixing: !!(Module.SDL2 && Module.SDL2.audio && Module.SDL2.audio.scriptProcessorNode),
    };
  });
  check(sound.running && sound.music, "the day's music plays through the page's Web Audio");
  check(sound.effects >= 5 && !sound.mixing,
        `the effects are decoded ahead (${sound.effects}) and nothing mixes on the page's thread`);
  check(sound.woke > 0, `the day's effects woke the effects' context (${sound.woke} times)`);

  // Frames per second while the day goes on.
  const fps = await page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const start = performance.now();
    function tick() {
      frames += 1;
      if (performance.now() - start < 5000) requestAnimationFrame(tick);
      else done(frames / ((performance.now() - start) / 1000));
    }
    requestAnimationFrame(tick);
  }));
  console.log(`measure: ${fps.toFixed(1)} frames per second during the day (headless, software WebGL)`);
  await shot(page, 'web_shop.png');

  // A hidden tab pauses the day and silences it: the pause window waits on return, and the
  // music plays again.
  const soundStates = () => page.evaluate(() => Module.ccAudio.contexts.map((c) => c.state));
  const other = await browser.newPage();
  await other.bringToFront();
  await sleep(1000);
  const hidden = await soundStates();
  check(hidden.every((state) => state === 'suspended'), `a hidden tab is silent (${hidden})`);
  await page.bringToFront();
  await sleep(500);
  check(await rect(page, 'pauseWnd') !== null, 'leaving the tab opened the pause window');
  const back = await soundStates();
  check(back[0] === 'running', `back in the tab the music plays again (${back})`);
  await other.close();

  // The day ended (the debug button) is saved to browser storage: a reload offers Continue.
  await touch(page, 'bResume');
  await touch(page, 'bComplete');
  await shown(page, 'wSummary', 30000);
  await shot(page, 'web_summary.png');
  await openGame(page, url);
  check(await shown(page, 'bContinue', 20000).catch(() => null) !== null,
        'after a reload the menu offers Continue');

  // Offline: the worker serves the whole game with the server gone.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await until('the page to be served by the offline copy',
              () => page.evaluate(() => !!navigator.serviceWorker.controller), 30000);
  server.kill();
  serverStopped = true;
  await sleep(500);
  await openGame(page, url);
  check(await shown(page, 'bNewGame', 20000).catch(() => null) !== null,
        'with the server stopped the game opens offline');

  // A phone: landscape shows the game, upright asks to turn it.
  {
    const phone = await browser.newPage();
    await phone.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, 'language', { get: () => 'zh-CN' });
      Object.defineProperty(navigator, 'languages', { get: () => ['zh-CN', 'zh'] });
    });
    await phone.emulate({ userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
                          viewport: { width: 844, height: 390, deviceScaleFactor: 2,
                                      isMobile: true, hasTouch: true, isLandscape: true } });
    await openGame(phone, url);
    await sleep(1500);
    check(await rect(phone, 'bContinue') !== null, 'a phone in landscape shows the menu');
    await shot(phone, 'web_phone_menu.png');
    await phone.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true,
                              hasTouch: true, isLandscape: false });
    await sleep(1000);
    check(await phone.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none'),
          'a phone held upright is asked to turn');
    await shot(phone, 'web_phone_turn.png');
    await phone.close();
  }

  check(errors.length === 0, `no errors on the page${errors.length ? ': ' + errors.join('; ') : ''}`);
} catch (e) {
  check(false, e.stack || String(e));
  const pages = await browser.pages();
  if (pages.length) await pages[pages.length - 1].screenshot({ path: join(tmpdir(), 'cakecafe-browser-failure.png') })
    .then(() => console.log(`the page at the failure: ${join(tmpdir(), 'cakecafe-browser-failure.png')}`))
    .catch(() => {});
} finally {
  await browser.close();
  if (!serverStopped) server.kill();
  rmSync(profile, { recursive: true, force: true });
}
console.log(failureCount() ? `${failureCount()} browser check(s) failed` : 'browser test passed');
process.exit(failureCount() ? 1 : 0);
