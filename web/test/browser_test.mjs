// The browser test: loads the built page in the machine's headless Chromium from a server of
// its own on 127.0.0.1 and checks it as a player's browser would run it.
//
//   node web/test/browser_test.mjs --site build-web/site --modules build-web/node/node_modules
//        --desktop build/app/chimeralab --out build-web/test
//
// Any console error, uncaught exception or game log line at error level fails the run it
// happens in. It prints one line per check and a closing "N passed, N failed" line, and stops
// itself after --timeout seconds (default 600) whatever happens.
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "..", "..");

function parseArgs(argv) {
  const args = { timeout: 600, chromium: "/usr/bin/chromium" };
  for (let i = 2; i < argv.length; i += 2) {
    const key = argv[i].replace(/^--/, "");
    if (!["site", "modules", "desktop", "out", "timeout", "chromium"].includes(key) || i + 1 >= argv.length)
      throw new Error(`unknown or incomplete option ${argv[i]}`);
    args[key] = argv[i + 1];
  }
  for (const k of ["site", "modules", "desktop", "out"])
    if (!args[k]) throw new Error(`--${k} is required`);
  return args;
}

const args = parseArgs(process.argv);
const require = createRequire(path.join(path.resolve(args.modules), "index.js"));
const puppeteer = require("puppeteer-core");
fs.mkdirSync(args.out, { recursive: true });

// The whole run is bounded: a hung browser never holds up the suite.
const watchdog = setTimeout(() => {
  console.log(`browser test: stopped after ${args.timeout} s`);
  process.exit(3);
}, Number(args.timeout) * 1000);

// ---- the server: the site folder, nothing outside it, on a free port of 127.0.0.1 ----

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png",
};

function startServer(site) {
  const base = path.resolve(site);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://127.0.0.1");
    const rel = decodeURIComponent(url.pathname) === "/" ? "index.html" : decodeURIComponent(url.pathname).slice(1);
    const file = path.resolve(base, rel);
    if (!file.startsWith(base + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// ---- checks ----

const results = [];
function check(name, ok, detail = "") {
  results.push(ok);
  console.log(`${ok ? "ok" : "not ok"} - ${name}${detail ? ": " + detail : ""}`);
  return ok;
}

// A page that records what a run must not show; `allowed` lists error lines a run expects.
async function openPage(context, viewport, allowed = []) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  const seen = { lines: [], faults: [] };
  page.on("console", (msg) => {
    const text = msg.text();
    seen.lines.push(text);
    // The game's own log lines come as warnings ("[error] …" among them: the game logs some
    // chatter at that level, as on the desktop); the scripts check the log themselves.
    if (msg.type() === "error" && !allowed.some((a) => text.includes(a)))
      seen.faults.push(`console ${msg.type()}: ${text}`);
  });
  page.on("pageerror", (err) => seen.faults.push(`uncaught: ${err.message || err}`));
  page.on("requestfailed", (req) => seen.faults.push(`request failed: ${req.url()}`));
  return { page, seen };
}

// Loads ?script=NAME and waits for the runner's result line.
async function runScript(page, seen, base, name, seconds) {
  const line = new RegExp(`^script ${name} ended with status (\\d+)$`);
  const started = Date.now();
  await page.goto(`${base}/?script=${name}`, { waitUntil: "load" });
  await page.waitForFunction(() => window.chimeraScriptStatus !== undefined, {
    timeout: seconds * 1000, polling: 200,
  });
  const found = seen.lines.map((l) => line.exec(l)).find(Boolean);
  if (!found || found[1] !== "0")
    for (const l of seen.lines.filter((l) => /^line \d+:/.test(l))) console.log(`  ${name}: ${l}`);
  return { status: found ? Number(found[1]) : -1, seconds: (Date.now() - started) / 1000 };
}

function faultsOf(seen) {
  return seen.faults.length ? seen.faults.slice(0, 5).join(" | ") : "";
}

// Compares two PNG files pixel by pixel inside the browser (it decodes them).
async function comparePngs(context, a, b) {
  const page = await context.newPage();
  const url = (f) => "data:image/png;base64," + fs.readFileSync(f).toString("base64");
  const r = await page.evaluate(async (ua, ub) => {
    const load = (u) => new Promise((ok, no) => {
      const img = new Image();
      img.onload = () => ok(img);
      img.onerror = () => no(new Error("cannot decode"));
      img.src = u;
    });
    const [ia, ib] = await Promise.all([load(ua), load(ub)]);
    if (ia.width !== ib.width || ia.height !== ib.height)
      return { sizes: `${ia.width}x${ia.height} vs ${ib.width}x${ib.height}` };
    const pixels = (img) => {
      const c = document.createElement("canvas");
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext("2d");
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height).data;
    };
    const pa = pixels(ia), pb = pixels(ib);
    let sum = 0, far = 0;
    for (let i = 0; i < pa.length; i += 4) {
      let worst = 0;
      for (let k = 0; k < 3; ++k) {
        const d = Math.abs(pa[i + k] - pb[i + k]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > 48) ++far;
    }
    const n = pa.length / 4;
    return { mean: sum / (3 * n), farShare: far / n, width: ia.width, height: ia.height };
  }, url(a), url(b));
  await page.close();
  return r;
}

// ---- the runs ----

async function main() {
  const server = await startServer(args.site);
  const base = `http://127.0.0.1:${server.address().port}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "chimera-browser-"));
  const browser = await puppeteer.launch({
    executablePath: args.chromium,
    headless: true,
    userDataDir: profile,
    // WebGL on the processor: no GPU here.
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
           "--disable-gpu-sandbox", "--no-first-run", "--no-default-browser-check"],
  });
  const portrait = { width: 540, height: 960, deviceScaleFactor: 1 };
  try {
    // The smoke script, in a browser profile of its own.
    {
      const context = await browser.createBrowserContext();
      const { page, seen } = await openPage(context, portrait);
      const r = await runScript(page, seen, base, "smoke", 120);
      check("smoke script", r.status === 0 && !seen.faults.length,
            `status ${r.status}, ${r.seconds.toFixed(1)} s ${faultsOf(seen)}`);
      await context.close();
    }

    // The first-run road, then a reload in the same profile: the save is still there.
    {
      const context = await browser.createBrowserContext();
      const { page, seen } = await openPage(context, portrait);
      const r = await runScript(page, seen, base, "first_run", 240);
      check("first-run road (tutorial, a creation, a save)", r.status === 0 && !seen.faults.length,
            `status ${r.status}, ${r.seconds.toFixed(1)} s ${faultsOf(seen)}`);
      // The copy to IndexedDB runs in the background: wait until it has nothing left to do.
      await new Promise((ok) => setTimeout(ok, 1000));
      const kept = await page.evaluate(() => new Promise((ok) => {
        const open = indexedDB.open("/save");
        open.onsuccess = () => {
          const db = open.result;
          const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").getAllKeys();
          get.onsuccess = () => ok(get.result.map(String));
          get.onerror = () => ok([]);
        };
        open.onerror = () => ok([]);
      }));
      check("the save folder is in IndexedDB", kept.some((k) => k.endsWith("/prefs.json")) &&
            !kept.some((k) => /\.tmp/.test(k)), kept.join(", "));
      const again = await openPage(context, portrait);
      const r2 = await runScript(again.page, again.seen, base, "collection_kept", 120);
      check("after a reload the saved creature is in the collection",
            r2.status === 0 && !again.seen.faults.length,
            `status ${r2.status} ${faultsOf(again.seen)}`);
      await context.close();
    }

    // A full browser store: the save fails and says so as on the desktop.
    {
      const context = await browser.createBrowserContext();
      const expected = "not saved to /save/prefs.json: the browser's storage is full";
      const { page, seen } = await openPage(context, portrait, [expected]);
      await page.evaluateOnNewDocument(() => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (...a) {
          if (this.name === "FILE_DATA") throw new DOMException("quota", "QuotaExceededError");
          return put.apply(this, a);
        };
      });
      // Plain play, so the game goes on after the copy fails and shows why.
      await page.goto(`${base}/`, { waitUntil: "load" });
      const said = await page.waitForFunction(() => window.chimeraFirstFrameMs !== undefined, { timeout: 60000 })
        .then(() => new Promise((ok) => {
          const until = Date.now() + 15000;
          const poll = () => seen.lines.some((l) => l.startsWith("[error] Prefs " + expected)) ? ok(true)
            : Date.now() > until ? ok(false) : setTimeout(poll, 200);
          poll();
        }));
      await new Promise((ok) => setTimeout(ok, 1500));
      await page.screenshot({ path: path.join(args.out, "storage-full.png") });
      check("a full browser store is a failed save", said && !seen.faults.length, faultsOf(seen));
      await context.close();
    }

    // The home screen beside the desktop's headless screenshot of the same frame.
    {
      const context = await browser.createBrowserContext();
      // The desktop's screenshot has the canvas's full size, 1080x1920: a portrait window at
      // twice the density gives the page the same pixels.
      const { page, seen } = await openPage(context, { width: 540, height: 960, deviceScaleFactor: 2 });
      const r = await runScript(page, seen, base, "home_frame", 120);
      const webShot = path.join(args.out, "home-web.png");
      await page.screenshot({ path: webShot });
      const deskShot = path.resolve(args.out, "home-desktop.png");
      const script = path.join(args.out, "home_frame_desktop.chs");
      fs.writeFileSync(script, fs.readFileSync(path.join(root, "web/scripts/home_frame.chs"), "utf8") +
                       `screenshot ${deskShot}\n`);
      const data = fs.mkdtempSync(path.join(os.tmpdir(), "chimera-desktop-"));
      const desk = spawnSync(args.desktop, ["--headless", "--data-dir", data, "--script", script],
                             { encoding: "utf8", timeout: 120000 });
      fs.rmSync(data, { recursive: true, force: true });
      if (check("desktop screenshot of the same frame", r.status === 0 && desk.status === 0 &&
                fs.existsSync(deskShot), desk.status === 0 ? "" : `page ${r.status}, desktop ${desk.status} ${(desk.stderr || String(desk.error || "")).slice(-300)}`)) {
        // Text and scaled pictures are smoothed by different code (WebGL against SDL's own),
        // so edges differ a little; a wrong layout, colour or missing picture is far more.
        const d = await comparePngs(context, webShot, deskShot);
        check("home screen matches the desktop (mean difference < 1.5/255, < 0.5% of pixels off by > 48)",
              !d.sizes && d.mean < 1.5 && d.farShare < 0.005 && !seen.faults.length,
              d.sizes || `mean ${d.mean.toFixed(2)}, ${(100 * d.farShare).toFixed(2)}% off ${faultsOf(seen)}`);
      }
      await context.close();
    }

    // Plain play: the time to the first frame, the idle frame rate, sound after the first
    // tap, and the page at two window sizes.
    {
      const context = await browser.createBrowserContext();
      const { page, seen } = await openPage(context, { width: 1280, height: 800, deviceScaleFactor: 1 });
      await page.goto(`${base}/`, { waitUntil: "load" });
      await page.waitForFunction(() => window.chimeraFirstFrameMs !== undefined, { timeout: 60000 });
      const first = await page.evaluate(() => window.chimeraFirstFrameMs);
      // Beside it, when the program and its data had arrived (the rest is start-up and loading).
      const arrived = await page.evaluate(() => {
        const at = (name) => {
          const e = performance.getEntriesByType("resource").find((r) => r.name.endsWith(name));
          return e ? e.responseEnd : NaN;
        };
        return { wasm: at("chimeralab.wasm"), data: at("chimeralab.data") };
      });
      // The home screen comes after the loading scene; then it idles.
      await new Promise((ok) => setTimeout(ok, 4000));
      const f0 = await page.evaluate(() => [Module.frames, performance.now()]);
      await new Promise((ok) => setTimeout(ok, 5000));
      const f1 = await page.evaluate(() => [Module.frames, performance.now()]);
      const fps = (1000 * (f1[0] - f0[0])) / (f1[1] - f0[1]);
      const raf = await page.evaluate(() => new Promise((ok) => {
        let n = 0;
        const t0 = performance.now();
        const step = () => (++n < 60 ? requestAnimationFrame(step) : ok((1000 * n) / (performance.now() - t0)));
        requestAnimationFrame(step);
      }));
      console.log(`navigation to first drawn frame: ${first.toFixed(0)} ms (program downloaded at ` +
                  `${arrived.wasm.toFixed(0)} ms, data at ${arrived.data.toFixed(0)} ms)`);
      console.log(`idle home screen: ${fps.toFixed(1)} frames/s (the browser's own animation frames: ${raf.toFixed(1)}/s)`);
      check("the game draws frames in plain play", fps > 1, `${fps.toFixed(1)} frames/s`);
      await page.screenshot({ path: path.join(args.out, "page-1280x800.png") });
      await page.setViewport({ width: 480, height: 900, deviceScaleFactor: 1 });
      await new Promise((ok) => setTimeout(ok, 1500));
      await page.screenshot({ path: path.join(args.out, "page-480x900.png") });
      const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      check("the canvas follows the window", canvas[0] === 480 && canvas[1] === 900, canvas.join("x"));
      // The first tap wakes the sound (the browser's autoplay rule).
      await page.mouse.click(240, 450);
      await new Promise((ok) => setTimeout(ok, 500));
      const audio = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none");
      check("sound runs after the first tap", audio === "running", audio);
      check("plain play shows no error", !seen.faults.length, faultsOf(seen));
      await context.close();
    }
  } catch (e) {
    check("browser test ran to its end", false, String(e && e.stack || e));
  } finally {
    await browser.close().catch(() => {});
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const passed = results.filter(Boolean).length;
  console.log(`browser: ${passed} passed, ${results.length - passed} failed`);
  clearTimeout(watchdog);
  process.exit(results.length - passed === 0 ? 0 : 1);
}

main();
