// What the browser page costs at rest, in Debian's headless Chromium: the CPU time of all the
// browser's processes and the page's main thread's busy time, each as a share of a core, and
// the animation frames the page asked for, over the same seconds,
// for a blank page, a page running an empty animation loop, the game's main menu at rest,
// the same with its sound stopped (the menu's music is most of what it costs at rest), and the
// menu in a hidden tab (another tab in front). Given several sites (a build before a
// change and after it), it measures each one's menu in the same browser, one after another.
//
//   node bench/web/page_rest.mjs [SITE_DIR...] [SECONDS]
//
// Needs the site built (./web) and the browser tests' node modules (tests/web, which
// tests/web/run.sh installs).
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { sleep, startServer } from '../../tests/web/game_page.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, '../../tests/web/package.json'));
const puppeteer = require('puppeteer-core');
const given = process.argv.slice(2);
const seconds = given.length > 0 && /^\d+(\.\d+)?$/.test(given.at(-1)) ? Number(given.pop()) : 10;
const sites = (given.length ? given : [join(here, '../../build-web/site')]).map((s) => resolve(s));
// Counts the animation frames the page asks for, from before its own scripts run.
const countFrames = () => {
  window.benchFrames = 0;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => {
    window.benchFrames += 1;
    return request(callback);
  };
};

const ticks = 100;  // the kernel's clock ticks a second (USER_HZ)

// CPU seconds of `root` and every process below it.
function treeCpuSeconds(root) {
  const stats = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const fields = readFileSync(`/proc/${name}/stat`, 'utf8').split(') ')[1].split(' ');
      stats.set(Number(name), { parent: Number(fields[1]),
                                cpu: (Number(fields[11]) + Number(fields[12])) / ticks });
    } catch { /* gone meanwhile */ }
  }
  let total = 0;
  for (const [pid, stat] of stats) {
    for (let p = pid; p > 1 && stats.has(p); p = stats.get(p).parent) {
      if (p === root) {
        total += stat.cpu;
        break;
      }
    }
  }
  return total;
}

async function measure(page) {
  const root = page.browser().process().pid;
  const cpuBefore = treeCpuSeconds(root);
  const before = await page.metrics();
  const framesBefore = await page.evaluate(() => window.benchFrames);
  const started = Date.now();
  await sleep(seconds * 1000);
  const after = await page.metrics();
  const framesAfter = await page.evaluate(() => window.benchFrames);
  const wall = (Date.now() - started) / 1000;
  return { all: (100 * (treeCpuSeconds(root) - cpuBefore)) / wall,
           cpu: (100 * (after.TaskDuration - before.TaskDuration)) / wall,
           fps: (framesAfter - framesBefore) / wall };
}

const emptyLoop = 'data:text/html,<script>function f(){requestAnimationFrame(f)}f()</script>';
const servers = [];
for (const site of sites) servers.push(await startServer(site));
const profile = mkdtempSync(join(tmpdir(), 'cakecafe-bench-chromium-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  protocolTimeout: 180000,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--no-first-run', '--disable-background-timer-throttling',
         '--disable-renderer-backgrounding'],
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  await page.evaluateOnNewDocument(countFrames);
  const rows = [];
  for (const [name, address] of [['blank page', 'data:text/html,'], ['empty animation loop', emptyLoop]]) {
    await page.goto(address);
    await sleep(1000);
    rows.push([name, await measure(page)]);
  }
  for (const [i, { url }] of servers.entries()) {
    const tag = sites.length > 1 ? ` (${i + 1})` : '';
    await page.bringToFront();
    await page.goto(url, { waitUntil: 'load', timeout: 120000 });
    await page.waitForFunction(() => window.cakecafeShownAt, { timeout: 120000, polling: 100 });
    await sleep(8000);  // the menu's opening animation plays out
    rows.push([`main menu at rest${tag}`, await measure(page)]);
    // Suspends or resumes the page's audio contexts: its own Web Audio's (one for each group,
    // or a single one in an older build), or SDL's in a still older one.
    const sound = (how) => page.evaluate((how) => {
      const contexts = Module.ccAudio?.contexts ??
        [Module.ccAudio?.ctx ?? Module.SDL2?.audioContext].filter((c) => c);
      contexts.forEach((c) => c[how]());
      return contexts.length > 0;
    }, how);
    if (await sound('suspend')) {
      await sleep(500);
      rows.push([`  without sound${tag}`, await measure(page)]);
      await sound('resume');
    }
    const other = await browser.newPage();
    await other.bringToFront();
    await sleep(1000);
    rows.push([`menu, hidden tab${tag}`, await measure(page)]);
    await other.close();
  }
  if (sites.length > 1) sites.forEach((site, i) => console.log(`(${i + 1}) ${site}`));
  console.log(`headless Chromium, 1280 x 720, ${seconds} s each`);
  console.log(`${'page'.padEnd(22)} ${'browser % core'.padStart(14)} ${'main thread %'.padStart(13)} ` +
              `${'frames/s'.padStart(9)}`);
  for (const [name, r] of rows)
    console.log(`${name.padEnd(22)} ${r.all.toFixed(1).padStart(14)} ${r.cpu.toFixed(1).padStart(13)} ` +
                `${r.fps.toFixed(1).padStart(9)}`);
} finally {
  await browser.close();
  for (const { server } of servers) server.kill();
  rmSync(profile, { recursive: true, force: true });
}
