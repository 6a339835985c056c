// The browser test of the web build: Debian's Chromium, headless, opens the page from a local static
// server (127.0.0.1) and plays tests/web/web_play.lws in it (the script rides in the page's address). The
// menu buttons are touched with real touch events on the page at the script's "WEB-TAP" lines, and
// screenshots are taken at its "WEB-SHOT" lines. Then the page is opened again in the same browser profile
// with a script that checks what the first run saved (it must survive the reload), and once more in a
// fresh profile, where the same check must fail (so the check itself can tell).
//
//   node tests/web/web_test.mjs PAGE_DIR SHOT_DIR PLAYWRIGHT_CORE_DIR
//
// Prints the start-to-menu time and one line per step; exits non-zero on the first failure.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const [pageArg, shotDir, playwrightDir] = process.argv.slice(2);
const pageDir = pageArg ? path.resolve(pageArg) : '';
if (!pageArg || !shotDir || !playwrightDir) {
  console.error('usage: node web_test.mjs PAGE_DIR SHOT_DIR PLAYWRIGHT_CORE_DIR');
  process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = await import(pathToFileURL(path.join(playwrightDir, 'index.mjs')).href);

// Where the menu buttons are on a 1280x720 page (the game lays its canvas out for that size).
const kTaps = {
  driveButton: [640, 353],
  parkingModeButton: [180, 366],
  beginnerModeButton: [267, 373],
  'Level 1': [240, 232],
  keyboardChoice: [487, 366],
};
const kViewport = { width: 1280, height: 720 };

function fail(message) {
  console.error(`web test: FAILED: ${message}`);
  process.exit(1);
}

// A static file server for the page, as any host would serve it.
const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = http.createServer((request, response) => {
  let name = decodeURIComponent(new URL(request.url, 'http://page').pathname);
  if (name === '/') name = '/index.html';
  const file = path.join(pageDir, path.normalize(name));
  if (!file.startsWith(pageDir + path.sep)) {
    response.writeHead(403);
    response.end();
    return;
  }
  fs.readFile(file, (error, data) => {
    if (error) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
    response.end(data);
  });
});
await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
const base = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({
  executablePath: process.env.LW_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist',
         '--autoplay-policy=user-gesture-required'],
});

// Touches the page at (x, y) as a finger would: down, then up 60 ms later.
async function touch(page, x, y) {
  const client = await page.context().newCDPSession(page);
  const point = [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point });
  await page.waitForTimeout(60);
  await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await client.detach();
}

// Opens the page with `script` and runs it to its end. Returns { exitCode, lines, marks } where marks are
// the times (ms after the page was asked for) of the script's WEB- lines.
async function play(context, script, name, timeoutMs) {
  const page = await context.newPage();
  const lines = [];
  const marks = {};
  let exitCode = null;
  let saved = false;
  let pageError = null;
  const started = Date.now();
  const pending = [];
  page.on('pageerror', (error) => { pageError = error.message; });
  page.on('console', (message) => {
    const text = message.text();
    lines.push(text);
    const at = Date.now() - started;
    const mark = /^WEB-(\w+)(?: ([^:]*))?/.exec(text);
    if (mark) {
      const key = mark[1] + (mark[2] ? ' ' + mark[2] : '');
      marks[key] = at;
      console.log(`web test: ${name}: ${(at / 1000).toFixed(1)} s: ${text}`);
      if (mark[1] === 'SHOT') {
        const file = path.join(shotDir, `web_${mark[2].trim()}.png`);
        pending.push(page.screenshot({ path: file }).then(() => console.log(`web test: wrote ${file}`)));
      } else if (mark[1] === 'TAP') {
        const where = kTaps[mark[2]];
        if (!where) pageError = `no tap position for ${mark[2]}`;
        else pending.push(touch(page, where[0], where[1]));
      }
    }
    const end = /^Lotwright: the game ended with exit code (-?\d+)/.exec(text);
    if (end) exitCode = Number(end[1]);
    if (/^Save: stored in the browser \(the game ended\)/.test(text)) saved = true;
  });
  // Every frame is 1/60 s of game time, as in the headless demo.
  await page.goto(base + '?step=' + (1 / 60) + '&script=' + encodeURIComponent(script));
  const deadline = Date.now() + timeoutMs;
  while ((exitCode === null || !saved) && !pageError && Date.now() < deadline) await page.waitForTimeout(200);
  await Promise.all(pending);
  await page.close();
  if (process.env.LW_WEB_LOG) fs.writeFileSync(process.env.LW_WEB_LOG + '.' + name.replace(/ /g, '_') + '.log', lines.join('\n'));
  if (pageError) fail(`${name}: the page failed: ${pageError}\n${lines.slice(-30).join('\n')}`);
  if (exitCode === null) fail(`${name}: the game did not end within ${timeoutMs / 1000} s\n${lines.slice(-30).join('\n')}`);
  if (!saved) fail(`${name}: the save was not written to the browser's store at the end`);
  return { exitCode, lines, marks };
}

// The script without its comments and blank lines, to keep the page's address short.
const playScript = fs.readFileSync(path.join(here, 'web_play.lws'), 'utf8')
  .split('\n').filter((line) => line.trim() !== '' && !line.trimStart().startsWith('#')).join('\n');
// What the played run saved, read back by a new start of the page.
const checkScript = [
  'until scene 1 30',
  'expect pref int "Level 2" 1',
  'expect pref int Money 79200',
  'say "WEB-CHECKED money {**/moneyText}"',
  'quit',
].join('\n');

fs.mkdirSync(shotDir, { recursive: true });
const profile = await browser.newContext({ viewport: kViewport, hasTouch: true, deviceScaleFactor: 1 });
const first = await play(profile, playScript, 'play', 900000);
if (first.exitCode !== 0)
  fail(`play: the script ended with exit code ${first.exitCode}\n${first.lines.slice(-40).join('\n')}`);
for (const shot of ['SHOT menu', 'SHOT driving', 'SHOT completed', 'DONE'])
  if (!Object.keys(first.marks).some((k) => k.startsWith(shot))) fail(`play: no ${shot} line`);
const menuMs = first.marks['MENU'];
console.log(`web test: start to menu: ${(menuMs / 1000).toFixed(2)} s (page asked for -> main menu loaded)`);

const again = await play(profile, checkScript, 'reload', 90000);
if (again.exitCode !== 0)
  fail(`reload: the saved progress was not there after the reload (exit ${again.exitCode})\n` +
       again.lines.slice(-20).join('\n'));
console.log('web test: the save written in the browser survived the reload');

const fresh = await browser.newContext({ viewport: kViewport, hasTouch: true, deviceScaleFactor: 1 });
const control = await play(fresh, checkScript, 'fresh profile', 90000);
if (control.exitCode === 0) fail('fresh profile: the check passed without the first run\'s save');
console.log('web test: a fresh profile has no such save (the check can fail)');

await browser.close();
server.close();
console.log('web test: passed');
