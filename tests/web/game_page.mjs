// What the browser checks share: the site's server, the page's view, and talking to the game
// through the page's own calls (cakecafe_rect, cakecafe_text), by the names scripts use.
import { spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

export const view = { width: 1280, height: 720 };
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

let failures = 0;
// Prints one check's line; the run's verdict counts the failed ones.
export function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures += 1;
  return ok;
}
export const failureCount = () => failures;

// Serves `site` on a free port of 127.0.0.1 (webapp/serve.mjs). With `onSent`, the server logs
// each response and `onSent(path, bytesSent)` hears of it.
export function startServer(site, { onSent } = {}) {
  return new Promise((resolvePort, reject) => {
    const server = spawn(process.execPath,
                         [join(here, '../../webapp/serve.mjs'), site, '0',
                          ...(onSent ? ['--log'] : [])],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    let pending = '';
    server.stdout.on('data', (chunk) => {
      pending += String(chunk);
      const lines = pending.split('\n');
      pending = lines.pop();
      for (const line of lines) {
        const sent = /^sent (\S+) (\d+) (\d+)$/.exec(line);
        if (sent && onSent) onSent(sent[1], Number(sent[3]));
        const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(line);
        if (m) resolvePort({ server, url: m[0], origin: m[0].replace(/\/$/, '') });
      }
    });
  });
}

// The object's rectangle in canvas units (1920 x 1080), or null when it is not shown.
export async function rect(page, path) {
  const text = await page.evaluate((p) => Module.ccall('cakecafe_rect', 'string', ['string'], [p]), path);
  if (!text) return null;
  const [x, y, w, h] = text.split(' ').map(Number);
  return { x, y, w, h };
}

export const labelText = (page, path) =>
  page.evaluate((p) => Module.ccall('cakecafe_text', 'string', ['string'], [p]), path);

export async function until(what, test, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

export const shown = (page, path, timeoutMs) =>
  until(`${path} to show`, () => rect(page, path), timeoutMs);
export const showsText = (page, path, text, timeoutMs) =>
  until(`${path} to read "${text}"`, async () => (await labelText(page, path)) === text, timeoutMs);

// The centre of a canvas rectangle on the page: the canvas is letterboxed into the view.
function onPage(r) {
  const scale = Math.min(view.width / 1920, view.height / 1080);
  const left = (view.width - 1920 * scale) / 2;
  const top = (view.height - 1080 * scale) / 2;
  return { x: left + (r.x + r.w / 2) * scale, y: top + (r.y + r.h / 2) * scale };
}

export async function click(page, path) {
  const at = onPage(await shown(page, path, 30000));
  await page.mouse.click(at.x, at.y, { delay: 50 });
  await sleep(150);
}

export async function touch(page, path) {
  const at = onPage(await shown(page, path, 30000));
  await page.touchscreen.tap(at.x, at.y);
  await sleep(250);
}

// Opens the game and waits for its first frame: the time it took, and when the page says the
// frame was shown.
export async function openGame(page, url) {
  const started = Date.now();
  await page.goto(url, { waitUntil: 'load', timeout: 120000 });
  await page.waitForFunction(() => window.cakecafeShownAt, { timeout: 120000, polling: 100 });
  return { wallMs: Date.now() - started, shownAt: await page.evaluate(() => window.cakecafeShownAt) };
}
