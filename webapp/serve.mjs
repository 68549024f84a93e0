// Serves the built site on 127.0.0.1 only, gzipped as a web host would, with validators so a
// browser (and the offline copy's install) revalidates instead of downloading twice.
// usage: node serve.mjs SITE_DIR [PORT] [--log]   (--log: one line per response, for tests)
import { createHash } from 'node:crypto';
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const args = process.argv.slice(2).filter((a) => a !== '--log');
const logging = process.argv.includes('--log');
const root = resolve(args[0] || '.');
const port = Number(args[1] || 8080);

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
};
const compressible = new Set(['.html', '.js', '.mjs', '.json', '.webmanifest', '.wasm', '.data', '.svg']);

// Files are read and compressed once per change of their modification time.
const prepared = new Map();
function prepare(path) {
  const stat = statSync(path);
  const known = prepared.get(path);
  if (known && known.mtime === stat.mtimeMs) return known;
  const body = readFileSync(path);
  const entry = {
    mtime: stat.mtimeMs,
    body,
    gzip: compressible.has(extname(path)) ? gzipSync(body, { level: 9 }) : null,
    etag: '"' + createHash('sha1').update(body).digest('hex').slice(0, 20) + '"',
  };
  prepared.set(path, entry);
  return entry;
}

const server = createServer((req, res) => {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
  } catch {
    res.writeHead(400).end();
    return;
  }
  if (pathname.endsWith('/')) pathname += 'index.html';
  // Only files inside the site: a path that climbs out of it is not found.
  const file = normalize(join(root, pathname));
  if (file !== root && !file.startsWith(root + sep)) {
    res.writeHead(404).end();
    return;
  }
  let entry;
  try {
    entry = prepare(file);
  } catch {
    res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
  const headers = {
    'Content-Type': types[extname(file)] || 'application/octet-stream',
    'Cache-Control': 'no-cache',
    ETag: entry.etag,
    Vary: 'Accept-Encoding',
  };
  if (req.headers['if-none-match'] === entry.etag) {
    res.writeHead(304, headers).end();
    if (logging) console.log(`sent ${pathname} 304 0`);
    return;
  }
  let body = entry.body;
  if (entry.gzip && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
    body = entry.gzip;
    headers['Content-Encoding'] = 'gzip';
  }
  headers['Content-Length'] = body.length;
  res.writeHead(200, headers);
  res.end(req.method === 'HEAD' ? undefined : body);
  if (logging) console.log(`sent ${pathname} 200 ${req.method === 'HEAD' ? 0 : body.length}`);
});

server.listen(port, '127.0.0.1', () => {
  console.log(`Cake Café: http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
});
