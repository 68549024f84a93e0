// The saves of the site in a real browser (Debian's Chromium, headless), where they can be lost:
//   - the tab closed, and the whole browser killed (SIGKILL, from the page's own push), at the
//     moment the first push of a day's save starts: the next visit finds the day, or the set
//     before it whole, never a mix;
//   - browser storage that is full and then has room again: the failed push is told with the
//     save notice and the save lands later. Chromium here cannot be made to run out of quota
//     for a few hundred bytes (its quota override is ignored, a full disk still takes them), so
//     a full store is what the browser makes of one: the transaction aborted, its error a
//     QuotaExceededError;
//   - browser storage that is blocked (opening IndexedDB refused, as with site data blocked):
//     the notice says so, in the page's language, and the game plays on.
// Prints the figures: days lost out of the kills, saves stored after a failed push.
//
// usage: node saves_test.mjs SITE_DIR [KILLS_PER_KIND]
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

import {
  check, click, failureCount, labelText, openGame, rect, shown, sleep, startServer, until, view,
} from './game_page.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.argv[2] || join(here, '../../build-web/site'));
const killsPerKind = Number(process.argv[3] || 3);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const texts = {
  zh: JSON.parse(readFileSync(join(here, '../../assets/texts/zh.json'), 'utf8')),
  en: JSON.parse(readFileSync(join(here, '../../assets/texts/en.json'), 'utf8')),
};

// The page's push can stop the whole browser itself, at the very moment it starts: it asks
// this server, which kills the browser's process group before it answers.
let killTarget = null;
function startKillServer() {
  return new Promise((resolveUrl) => {
    const server = createServer((request, response) => {
      if (killTarget) {
        try { process.kill(-killTarget.pid, 'SIGKILL'); } catch { killTarget.kill('SIGKILL'); }
        killTarget = null;
      }
      response.writeHead(200, { 'Access-Control-Allow-Origin': '*' });
      response.end('killed');
    });
    server.listen(0, '127.0.0.1', () => resolveUrl({ server, url: `http://127.0.0.1:${server.address().port}/kill` }));
  });
}

async function launch(profile, language) {
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    protocolTimeout: 120000,
    args: [`--lang=${language === 'en' ? 'en-US' : 'zh-CN'}`, '--no-sandbox',
           '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
           '--disable-background-timer-throttling', '--disable-renderer-backgrounding'],
  });
  return browser;
}

async function newPage(browser, language, before = () => {}) {
  const page = await browser.newPage();
  await page.setViewport({ ...view, hasTouch: true });
  const languages = language === 'en' ? ['en-US', 'en'] : ['zh-CN', 'zh'];
  await page.evaluateOnNewDocument((list) => {
    Object.defineProperty(navigator, 'language', { get: () => list[0] });
    Object.defineProperty(navigator, 'languages', { get: () => list });
  }, languages);
  await page.evaluateOnNewDocument(before);
  return page;
}

// --- Browser storage, read and written as the page keeps it ----------------------------------

const PROGRESS = '{"levelNum":4,"isNewGame":false,"haveReadTutorial":true}';
const CHARS = '{"stamina":[6,6,6,6,6,6]}';
const INVENTORY = '{"money":420,"ingredients":[1,2,3,4,5,6]}';
const PLAN = '{"day":3,"slots":[0,1,2,3,4,5]}';  // yesterday's: one tap opens day 4
const SEEDED = { 'progress.json': PROGRESS, 'chars.json': CHARS, 'inventory.json': INVENTORY };

// A saved game at day 4, put into the store before the game first opens it.
async function seed(page, origin) {
  await page.goto(origin + '/build.json');
  await page.evaluate((files) => new Promise((done, fail) => {
    const open = indexedDB.open('/saves', 21);
    open.onupgradeneeded = () => {
      const store = open.result.createObjectStore('FILE_DATA');
      store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction(['FILE_DATA'], 'readwrite');
      for (const [name, text] of Object.entries(files)) {
        tx.objectStore('FILE_DATA').put(
          { timestamp: new Date(), mode: 0o100644, contents: new TextEncoder().encode(text) },
          '/saves/' + name);
      }
      tx.oncomplete = () => { open.result.close(); done(); };
      tx.onabort = () => fail(tx.error);
    };
  }), { ...SEEDED, 'plan.json': PLAN });
}

// A store that is full while window.storageFull holds: every transaction that writes is
// aborted with a QuotaExceededError, as the browser aborts one over its quota.
function fullStorage() {
  const put = IDBObjectStore.prototype.put;
  const commit = IDBTransaction.prototype.commit;
  const refused = new WeakSet();
  IDBObjectStore.prototype.put = function (...args) {
    const request = put.apply(this, args);
    const tx = this.transaction;
    if (window.storageFull && !refused.has(tx)) {
      refused.add(tx);
      Object.defineProperty(tx, 'error', {
        get: () => new DOMException('The quota has been exceeded.', 'QuotaExceededError'),
      });
      Promise.resolve().then(() => { try { tx.abort(); } catch { /* ended */ } });
    }
    return request;
  };
  IDBTransaction.prototype.commit = function () {
    if (!refused.has(this)) commit.call(this);
  };
}

// Every file in the store, by name, read on the page as it is.
function storedHere(page) {
  return page.evaluate(() => new Promise((done, fail) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); return done({}); }
      const out = {};
      const cursor = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) { db.close(); return done(out); }
        if (c.value.contents) out[c.key.replace('/saves/', '')] = new TextDecoder().decode(c.value.contents);
        c.continue();
      };
    };
  }));
}

// The same, read on a page of the site that is not the game.
async function stored(page, origin) {
  await page.goto(origin + '/build.json');
  return storedHere(page);
}

// The set the game reads at its next start: a save's commit record left in the store is
// finished first, as the game does.
function gameSet(files) {
  const set = { ...files };
  const record = files['save.commit'];
  if (record) {
    let rest = record.slice(record.indexOf('\n') + 1);
    while (rest.length) {
      const line = rest.slice(0, rest.indexOf('\n'));
      const [name, length] = line.split(' ');
      rest = rest.slice(line.length + 1);
      set[name.replace(/^\//, '')] = rest.slice(0, Number(length));
      rest = rest.slice(Number(length) + 1);
    }
  }
  return set;
}

// 'day' when the day's set is there whole, 'old' when the set before it is, else 'mixed'.
function verdict(files) {
  const set = gameSet(files);
  if (Object.keys(SEEDED).every((n) => set[n] === SEEDED[n])) return 'old';
  const day = /"levelNum":5,/.test(set['progress.json'] || '') &&
              set['chars.json'] && set['chars.json'] !== CHARS &&
              set['inventory.json'] && set['inventory.json'] !== INVENTORY;
  return day ? 'day' : 'mixed';
}

// From the seeded day 4 to a day under way, every push of its start landed.
async function openTheDay(page, url) {
  await openGame(page, url + '?debug');
  await page.evaluate(() => {
    window.pushesDone = 0;
    Module.savesPersisted = () => { window.pushesDone += 1; };
  });
  await click(page, 'bContinue');
  await click(page, 'bYesterday');
  await click(page, 'bStartGame');
  await shown(page, 'bComplete', 30000);
  await until('the plan to be pushed', () => page.evaluate(() => window.pushesDone > 0), 20000);
}

// --- The runs --------------------------------------------------------------------------------

const { server, url, origin } = await startServer(site);
const kill = await startKillServer();
const profiles = [];
function freshProfile() {
  const p = mkdtempSync(join(tmpdir(), 'cakecafe-saves-'));
  profiles.push(p);
  return p;
}

// One kill: `how` is 'close' (the tab closed) or 'kill' (the browser killed).
async function killAtFirstPush(how) {
  const profile = freshProfile();
  let browser = await launch(profile, 'zh');
  try {
    const page = await newPage(browser, 'zh');
    await seed(page, origin);
    await openTheDay(page, url);
    killTarget = browser.process();
    const closed = new Promise((done) => page.on('console', (m) => {
      if (m.text() === 'cakecafe: first push') done();
    }));
    await page.evaluate((how, killUrl) => {
      const push = Module.persistSaves;
      let pushes = 0;
      Module.persistSaves = function () {
        push();
        if (++pushes !== 1) return;
        if (how === 'kill') {
          const request = new XMLHttpRequest();
          request.open('GET', killUrl, false);
          try { request.send(); } catch (e) { /* the browser is going */ }
        } else {
          console.log('cakecafe: first push');
        }
      };
    }, how, kill.url);
    // The day ends (the debug button) and is saved: the first push starts.
    click(page, 'bComplete').catch(() => {});
    if (how === 'close') {
      await closed;
      await page.close();
      await sleep(300);
      await browser.close();
    } else {
      await new Promise((done) => {
        if (browser.process().exitCode !== null) done();
        else browser.process().once('exit', done);
      });
    }
  } catch (e) {
    if (how === 'close' || !String(e).match(/Target closed|Protocol error|Connection closed|detached/i))
      throw e;
  } finally {
    killTarget = null;
    try { await browser.close(); } catch { /* killed already */ }
  }
  browser = await launch(profile, 'zh');
  try {
    const page = await newPage(browser, 'zh');
    return verdict(await stored(page, origin));
  } finally {
    await browser.close();
  }
}

try {
  // Tab kills at the first push of a day's save.
  for (const how of ['close', 'kill']) {
    const seen = { day: 0, old: 0, mixed: 0 };
    for (let i = 0; i < killsPerKind; i += 1) seen[await killAtFirstPush(how)] += 1;
    const what = how === 'close' ? 'the tab closed' : 'the browser killed';
    console.log(`measure: ${what} at the first push of a day's save: day kept ${seen.day}, ` +
                `day lost ${seen.old}, mixed ${seen.mixed}, of ${killsPerKind}`);
    check(seen.mixed === 0, `${what} at the first push leaves the day or the set before it, whole`);
    if (how === 'close') check(seen.day === killsPerKind, `${what} at the first push keeps the day`);
  }

  // Storage full, then room again.
  {
    const profile = freshProfile();
    const browser = await launch(profile, 'zh');
    try {
      const page = await newPage(browser, 'zh', fullStorage);
      await seed(page, origin);
      await openTheDay(page, url);
      await page.evaluate(() => { window.storageFull = true; });
      await click(page, 'bComplete');
      const notice = await shown(page, 'saveNotice/wConfirm', 20000).catch(() => null);
      check(notice && await labelText(page, 'saveNotice/tMessage') === texts.zh['notice.saveFailed.noSpace'],
            'a full browser storage shows the notice of a full disk');
      check(verdict(await storedHere(page)) === 'old', 'the store keeps the set before the day whole');
      await page.evaluate(() => { window.storageFull = false; });
      const complaints = [];
      page.on('console', (m) => { if (/could not save/.test(m.text())) complaints.push(m.text()); });
      // The next save, the next day's plan.
      if (notice) await click(page, 'saveNotice/bCancel');
      await click(page, 'wSummary/frame/bContinue');
      await click(page, 'bContinue');
      await click(page, 'bYesterday');
      await click(page, 'bStartGame');
      await shown(page, 'bComplete', 30000);
      await sleep(3000);
      const files = await storedHere(page);
      const landed = /"levelNum":5,/.test(files['progress.json'] || '') && /"day":5,/.test(files['plan.json'] || '');
      console.log(`measure: saves stored after a failed push: ${landed ? 'the day and the next plan' : 'none'}`);
      check(landed, 'once there is room, the day and the next save land');
      // A page hidden (another tab in front) pushes the folder once more.
      const before = await page.evaluate(() => window.pushesDone);
      const other = await browser.newPage();
      await other.bringToFront();
      await sleep(1500);
      const after = await page.evaluate(() => window.pushesDone);
      await other.close();
      check(after > before, 'a hidden page pushes its saves');
      check(await page.evaluate(() => typeof Module.savesPersistent === 'boolean'),
            'the page asked the browser to keep its storage');
      check(complaints.length === 0,
            `the pushes after it complain of nothing${complaints.length ? ': ' + complaints.join('; ') : ''}`);
    } finally {
      await browser.close();
    }
  }

  // Blocked storage, in each language.
  for (const language of ['zh', 'en']) {
    const profile = freshProfile();
    const browser = await launch(profile, language);
    try {
      const page = await newPage(browser, language, () => {
        // What a browser does with site data blocked: opening the database is refused.
        IDBFactory.prototype.open = function () {
          throw new DOMException('The user denied permission to access the database.', 'SecurityError');
        };
      });
      const errors = [];
      page.on('pageerror', (e) => errors.push(e.message));
      await openGame(page, url);
      await shown(page, 'saveNotice/wConfirm', 30000);
      check(await labelText(page, 'saveNotice/tMessage') === texts[language]['notice.saveFailed.notAllowed'],
            `${language}: blocked browser storage shows the notice of a folder that cannot be written`);
      check(await page.evaluate(() => document.title) === (language === 'en' ? 'Cake Café' : '蛋糕咖啡馆'),
            `${language}: the page speaks the game's language`);
      await click(page, 'saveNotice/bCancel');
      check(await rect(page, 'bNewGame') !== null, `${language}: the game plays on without storage`);
      check(errors.length === 0, `${language}: no errors on the page${errors.length ? ': ' + errors.join('; ') : ''}`);
    } finally {
      await browser.close();
    }
  }
} catch (e) {
  check(false, e.stack || String(e));
} finally {
  server.kill();
  kill.server.close();
  for (const p of profiles) rmSync(p, { recursive: true, force: true });
}
console.log(failureCount() ? `${failureCount()} saves check(s) failed` : 'saves test passed');
process.exit(failureCount() ? 1 : 0);
