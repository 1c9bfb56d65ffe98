// The editor's web page in the system's headless Chromium, driven through
// the DevTools protocol (puppeteer-core; no browser is downloaded).
//   node page_test.js PAGE_DIR WASM_TREE NATIVE_TOOL OUT_DIR
// PAGE_DIR is build-web/, WASM_TREE the WebAssembly build tree (its
// web_reference.js and gim_194.prf), NATIVE_TOOL the Linux build's
// gimblet-tool; screenshots and measurements go to OUT_DIR.
// Checks: the scripted session of page_script.txt draws exactly the pixels
// the headless layer draws for it; a file loads through the file input and
// saves as the same bytes the Linux build writes; saved options survive a
// reload; Escape and Return in a requester; and it measures the start-up,
// the program's size and a full redraw of the 761-vertex sphere.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {execFileSync} = require('child_process');
const puppeteer = require('puppeteer-core');

const [pageDir, wasmTree, nativeTool, outDir] = process.argv.slice(2).map(p => path.resolve(p));
const scriptFile = path.join(__dirname, 'page_script.txt');
const HOWTO_H = 18;  // the how-to line above the desk (index.html)
let failures = 0;

function check(ok, what) {
  console.log((ok ? 'ok    ' : 'FAILED') + ' ' + what);
  if (!ok) ++failures;
}

// A static server for the page, as python3 -m http.server would serve it.
function serve(dir) {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/$/, '/index.html');
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir) || !fs.existsSync(file)) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The headless layer's pixels for every shot of the script.
function referenceShots() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'gimblet-web-ref-'));
  fs.copyFileSync(path.join(wasmTree, 'gim_194.prf'), path.join(work, 'gim_194.prf'));
  fs.mkdirSync(path.join(work, 'config'));
  fs.mkdirSync(path.join(work, 'shots'));
  try {
    execFileSync('node', ['--no-experimental-fetch', path.join(wasmTree, 'tests', 'web_reference.js'), scriptFile,
                          'shots'],
                 {cwd: work, env: {...process.env, XDG_CONFIG_HOME: path.join(work, 'config')}, stdio: 'pipe'});
  } catch (e) {
    throw new Error('web_reference failed: ' + String(e.stderr).split('\n').slice(-5).join('\n').slice(-800));
  }
  const shots = new Map();
  for (const f of fs.readdirSync(path.join(work, 'shots'))) {
    const b = fs.readFileSync(path.join(work, 'shots', f));
    shots.set(f.replace(/\.rgba$/, ''), {w: b.readUInt32LE(0), h: b.readUInt32LE(4), px: b.subarray(8)});
  }
  return shots;
}

// ---- driving the page ----------------------------------------------------
const idle = page => page.evaluate(() => Gimblet.idle());
const win = name => `.gwin[data-name="${name}"]`;

// Chooses a main window menu item; then waits until the program waits for
// input again, unless the item opens a dialog of the page (the program
// waits on that instead).
async function menu(page, m, item, waitIdle = true) {
  const titles = await page.$$(`${win('gim')} .gmenutitle`);
  await titles[m].click();
  const items = await page.$$(`${win('gim')} .gmenulist`);
  const it = await items[m].$(`.gitem[data-item="${item}"]`);
  await it.click();
  if (waitIdle) await idle(page);
}

async function typeInto(page, name, id, text) {
  const field = await page.waitForSelector(`${win(name)} input[data-gadget="${id}"]`, {visible: true});
  await field.click({clickCount: 3});
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type(text);
  await idle(page);
}

async function gadget(page, name, id) {
  await (await page.waitForSelector(`${win(name)} [data-gadget="${id}"]`, {visible: true})).click();
  await idle(page);
}

// A key typed while the window itself (not one of its fields) has the focus.
async function windowKey(page, name, code) {
  await page.waitForSelector(`${win(name)} .gclient`, {visible: true});
  await page.$eval(`${win(name)} .gclient`, c => c.focus());
  const keys = {13: 'Enter', 27: 'Escape', 9: 'Tab'};
  await page.keyboard.press(keys[code] || String.fromCharCode(code));
  await idle(page);
}

async function canvasOrigin(page) {
  const box = await (await page.$(`${win('gim')} canvas`)).boundingBox();
  return [box.x, box.y];
}

async function mainPixels(page) {
  return page.$eval(`${win('gim')} canvas`, c => {
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    return {w: c.width, h: c.height, rgba: Array.from(d)};
  });
}

// Pixels that differ between the canvas (RGBA) and the framebuffer (0xAARRGGBB).
function differences(canvas, ref) {
  if (canvas.w !== ref.w || canvas.h !== ref.h) return {count: -1, first: `size ${canvas.w}x${canvas.h} vs ${ref.w}x${ref.h}`};
  let count = 0, first = '';
  for (let i = 0, n = ref.w * ref.h; i < n; ++i) {
    const v = ref.px.readUInt32LE(4 * i);
    const r = canvas.rgba[4 * i], g = canvas.rgba[4 * i + 1], b = canvas.rgba[4 * i + 2];
    if (r !== ((v >>> 16) & 255) || g !== ((v >>> 8) & 255) || b !== (v & 255)) {
      if (!count) first = ` first at (${i % ref.w}, ${Math.floor(i / ref.w)})`;
      ++count;
    }
  }
  return {count, first};
}

async function runScript(page, shots) {
  let origin = null, pointer = [0, 0];
  for (const line of fs.readFileSync(scriptFile, 'utf8').split('\n')) {
    const [verb, ...args] = line.trim().split(/\s+/);
    if (!verb || verb.startsWith('#')) continue;
    const n = args.map(Number);
    if (verb === 'menu') await menu(page, n[0], n[1]);
    else if (verb === 'type') await typeInto(page, args[0], n[1], args[2]);
    else if (verb === 'gadget') await gadget(page, args[0], n[1]);
    else if (verb === 'key') await windowKey(page, args[0], n[1]);
    else if (verb === 'move' || verb === 'down' || verb === 'up') {
      origin = origin || await canvasOrigin(page);
      if (verb === 'move') {
        pointer = [n[0], n[1]];
        await page.mouse.move(origin[0] + n[0] + 0.5, origin[1] + n[1] + 0.5);
      } else if (verb === 'down') {
        await page.mouse.down();
      } else {
        await page.mouse.up();
      }
      await idle(page);
    } else if (verb === 'shot') {
      await idle(page);
      const d = differences(await mainPixels(page), shots.get(args[0]));
      await page.screenshot({path: path.join(outDir, `step-${args[0]}.png`)});
      check(d.count === 0, `step "${args[0]}": the canvas shows the headless layer's pixels` +
            (d.count ? ` (${d.count} differ,${d.first})` : ''));
    }
  }
  return pointer;
}

// ---- the checks ------------------------------------------------------------
async function open(browser, url, test) {
  const page = await browser.newPage();
  page.on('pageerror', e => check(false, 'no error in the page: ' + e.message));
  await page.setViewport({width: test ? 1024 : 1280, height: test ? 703 + HOWTO_H : 800});
  await page.goto(url + (test ? '?test' : ''), {waitUntil: 'load'});
  await page.waitForFunction(() => Gimblet.readyAt > 0, {timeout: 30000});
  await idle(page);
  return page;
}

async function scriptedSession(browser, url) {
  const page = await open(browser, url, true);
  await runScript(page, referenceShots());
  await page.close();
}

// Escape cancels a requester, also from inside its field; Return typed on
// the requester presses its default button.
async function requesterKeys(browser, url) {
  const page = await open(browser, url, true);
  const before = await mainPixels(page);
  await menu(page, 3, 8);
  await page.waitForSelector(`${win('create_globe')} input[data-gadget="1"]`, {visible: true});
  await page.screenshot({path: path.join(outDir, 'requester.png')});
  await page.keyboard.press('Escape');  // the radius field has the focus
  await idle(page);
  const hidden = await page.$eval(win('create_globe'), e => e.style.display === 'none');
  check(hidden, 'Escape in a requester\'s field cancels it');
  check(differences(await mainPixels(page), toRef(before)).count === 0, 'a cancelled Create Globe draws nothing');
  await menu(page, 3, 8);
  await windowKey(page, 'create_globe', 27);
  check(await page.$eval(win('create_globe'), e => e.style.display === 'none'), 'Escape on a requester cancels it');
  // Return presses Create: the default globe is made (its undo ring grows to
  // hold it, so no question comes up).
  await menu(page, 3, 8);
  await windowKey(page, 'create_globe', 13);
  const shown = name => page.$$eval(win(name), es => es.some(e => e.style.display !== 'none'));
  check(!await shown('create_globe') && !await shown('warn_overflow') &&
            differences(await mainPixels(page), toRef(before)).count > 0,
        'Return on Create Globe presses Create');
  await page.screenshot({path: path.join(outDir, 'return-created.png')});
  await page.close();
}

function toRef(canvas) {
  const px = Buffer.alloc(canvas.w * canvas.h * 4);
  for (let i = 0; i < canvas.w * canvas.h; ++i)
    px.writeUInt32LE((0xff000000 | canvas.rgba[4 * i] << 16 | canvas.rgba[4 * i + 1] << 8 | canvas.rgba[4 * i + 2]) >>> 0, 4 * i);
  return {w: canvas.w, h: canvas.h, px};
}

// Load through the file input, save through a download; the bytes equal
// what the Linux build writes for the same object.
async function loadAndSave(browser, url) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'gimblet-web-files-'));
  const input = path.join(work, 'ring.nff'), expected = path.join(work, 'expected.nff');
  execFileSync(nativeTool, ['generate', 'torus', '40', '10', '6', '8', '-o', input]);
  execFileSync(nativeTool, ['convert', input, expected]);
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  const page = await open(browser, url, false);
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
  await menu(page, 0, 0, false);  // Load NFF...
  const picker = await page.waitForSelector('.gfileinput');
  await page.screenshot({path: path.join(outDir, 'file-requester.png')});
  await picker.uploadFile(input);
  await idle(page);
  const title = await page.title();
  check(/ - torus$/.test(title), `the loaded file's object is current (title "${title}")`);
  const text = await page.evaluate(() => Gimblet.consoleText());
  check(/Loaded 1 object\n/.test(text), 'the console reports the object loaded');
  await page.screenshot({path: path.join(outDir, 'loaded.png')});
  await (await page.$$(`${win('gim')} .gmenutitle`))[3].click();
  await page.screenshot({path: path.join(outDir, 'menu.png')});
  await page.keyboard.press('Escape');
  await menu(page, 0, 5, false);  // Save NFF...
  const name = await page.waitForSelector('.gsavename');
  await name.type('saved.nff');
  await page.keyboard.press('Enter');
  await idle(page);
  const file = path.join(downloads, 'saved.nff');
  for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await new Promise(r => setTimeout(r, 50));
  const same = fs.existsSync(file) && Buffer.compare(fs.readFileSync(file), fs.readFileSync(expected)) === 0;
  check(same, 'the downloaded file holds the bytes the Linux build writes');
  await page.close();
}

// Save Options keeps the options in the browser; a reload reads them.
async function optionsKept(browser, url) {
  const page = await open(browser, url, false);
  const displayMenu = 5;
  const gridChecked = () => page.$$eval(`${win('gim')} .gmenulist`, (lists, m) =>
    lists[m].querySelector('.gitem[data-item="6"]').classList.contains('checked'), displayMenu);
  const before = await gridChecked();
  await menu(page, displayMenu, 6);  // Grid on or off
  check((await gridChecked()) !== before, 'Display > Grid changes its check mark');
  await menu(page, 0, 14);  // Save Options
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => Gimblet.readyAt > 0, {timeout: 30000});
  await idle(page);
  check((await gridChecked()) !== before, 'the saved grid setting is back after a reload');
  await page.evaluate(() => localStorage.clear());
  await page.close();
}

async function measure(browser, url) {
  const wasm = fs.readFileSync(path.join(pageDir, 'gimblet.wasm'));
  const gz = zlib.gzipSync(wasm, {level: 9}).length;
  const page = await open(browser, url, false);
  const ready = await page.evaluate(() => Gimblet.readyAt);
  await menu(page, 3, 8);
  await typeInto(page, 'create_globe', 1, '200');
  await typeInto(page, 'create_globe', 2, '24');
  await typeInto(page, 'create_globe', 3, '33');
  await gadget(page, 'create_globe', 4);
  const ms = await page.evaluate(() => Module._gimblet_time_redraw(50));
  const vertices = await page.evaluate(() => Module._gimblet_current_vertices());
  await page.screenshot({path: path.join(outDir, 'sphere.png')});
  const text = `gimblet.wasm: ${wasm.length} bytes (${(wasm.length / 1048576).toFixed(2)} MB), ` +
               `gzip -9: ${gz} bytes (${(gz / 1048576).toFixed(2)} MB)\n` +
               `navigation to the main window drawn: ${ready.toFixed(0)} ms\n` +
               `full redraw of the ${vertices}-vertex sphere: ${ms.toFixed(2)} ms (mean of 50)\n`;
  fs.writeFileSync(path.join(outDir, 'measurements.txt'), text);
  process.stdout.write(text);
  check(vertices === 761, 'the measured sphere has 761 vertices');
  await page.close();
}

(async () => {
  fs.mkdirSync(outDir, {recursive: true});
  const server = await serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  });
  try {
    await scriptedSession(browser, url);
    await requesterKeys(browser, url);
    await loadAndSave(browser, url);
    await optionsKept(browser, url);
    await measure(browser, url);
  } catch (e) {
    check(false, 'the browser test ran to its end: ' + (e.stack || e));
  } finally {
    await browser.close();
    server.close();
  }
  console.log(failures ? `${failures} check(s) failed` : 'all browser checks passed');
  process.exit(failures ? 1 : 0);
})();
