// What the browser tests share: the site served from the web build, Debian's Chromium launched headless
// through playwright-core, and a phone-shaped page whose game can be read through the page's hooks.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {execFileSync} from "node:child_process";
import {chromium} from "playwright-core";
import {serve} from "../../scripts/web-server.mjs";

export const PHONE = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true};
/// The game's logical screen.
export const LOGICAL = {width: 1080, height: 1920};

/// The site folder: UA_WEB_SITE, else the web preset's build tree.
export function siteFolder() {
  const folder = process.env.UA_WEB_SITE || path.resolve(import.meta.dirname, "../../build/web/site");
  if (!fs.existsSync(path.join(folder, "undead-avenue-web.wasm"))) {
    throw new Error(`no web build in ${folder}: build the web preset's undead-avenue-web first`);
  }
  return folder;
}

function chromiumPath() {
  if (process.env.UA_CHROMIUM) return process.env.UA_CHROMIUM;
  try {
    return execFileSync("sh", ["-c", "command -v chromium"], {encoding: "utf8"}).trim();
  } catch {
    throw new Error("chromium is not on PATH: run scripts/install-deps");
  }
}

/// Starts the server and a browser with a fresh profile; `close()` ends both.
export async function startBrowser(device = PHONE) {
  const server = await serve(siteFolder(), 0, "127.0.0.1");
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "ua-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader",
           "--use-angle=swiftshader", "--ignore-gpu-blocklist"],
    ...device,
  });
  const base = `http://127.0.0.1:${server.address().port}/`;
  return {
    context,
    base,
    async close() {
      await context.close();
      await new Promise((resolve) => server.close(resolve));
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}

/// Opens the page at `query` on a new game (the page's storage emptied) and waits until the game has run its
/// loader to the street.
export async function openGame(context, base, query = "") {
  const page = context.pages()[0] && context.pages()[0].url() === "about:blank" ? context.pages()[0]
                                                                                : await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  // Every test starts on a new game: the save another test left in the page's storage goes first.
  await page.goto(base + "icon.svg");
  await page.evaluate(() => window.localStorage.clear());
  await page.goto(base + "index.html" + query);
  await page.waitForFunction(() => window.undeadAvenueError || (window.undeadAvenue && window.undeadAvenue.ready),
                             null, {timeout: 60000});
  const error = await page.evaluate(() => window.undeadAvenueError || null);
  if (error) throw new Error("the page failed: " + error);
  await page.waitForFunction(() => {
    const dump = window.undeadAvenue.dump();
    return dump && dump.loader && dump.loader.state === "Finished";
  }, null, {timeout: 60000, polling: 100});
  page.problems = problems;
  return page;
}

export function dump(page) {
  return page.evaluate(() => window.undeadAvenue.dump());
}

export function stats(page) {
  return page.evaluate(() => window.undeadAvenue.stats());
}

/// Where on the page (CSS pixels) a logical point of the game's screen is, from the canvas's layout.
export async function toPage(page, logical) {
  return page.evaluate(([x, y, width, height]) => {
    const canvas = document.getElementById("canvas");
    const rect = canvas.getBoundingClientRect();
    const scale = Math.min(rect.width / width, rect.height / height);
    const left = rect.left + (rect.width - width * scale) / 2;
    const top = rect.top + (rect.height - height * scale) / 2;
    return {x: left + x * scale, y: top + (height - y) * scale};
  }, [logical[0], logical[1], LOGICAL.width, LOGICAL.height]);
}

/// Runs until `predicate(dump, argument)` holds, reading the dump every 100 ms. The predicate runs in the page:
/// it sees nothing of the test's variables but `argument`.
export async function waitForDump(page, predicate, timeout = 30000, argument = null) {
  await page.waitForFunction(([text, value]) => {
    const check = eval("(" + text + ")");
    return check(window.undeadAvenue.dump(), value);
  }, [predicate.toString(), argument], {timeout, polling: 100});
  return dump(page);
}

/// The pixels of a PNG (a Buffer), optionally the part `crop` ({x, y, width, height} in its pixels) scaled
/// to `size` ({width, height}), decoded by the browser: {width, height, data}.
export async function decodePng(page, png, crop = null, size = null) {
  const base64 = await page.evaluate(async ([text, cut, to]) => {
    const image = new Image();
    image.src = "data:image/png;base64," + text;
    await image.decode();
    const from = cut || {x: 0, y: 0, width: image.naturalWidth, height: image.naturalHeight};
    const out = to || {width: from.width, height: from.height};
    const canvas = document.createElement("canvas");
    canvas.width = out.width;
    canvas.height = out.height;
    const context = canvas.getContext("2d");
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = "high";
    context.drawImage(image, from.x, from.y, from.width, from.height, 0, 0, out.width, out.height);
    const bytes = context.getImageData(0, 0, out.width, out.height).data;
    let binary = "";
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(binary);
  }, [png.toString("base64"), crop, size]);
  const data = Buffer.from(base64, "base64");
  const width = size ? size.width : crop ? crop.width : null;
  const height = size ? size.height : crop ? crop.height : null;
  if (width !== null) return {width, height, data};
  const natural = await page.evaluate(async (text) => {
    const image = new Image();
    image.src = "data:image/png;base64," + text;
    await image.decode();
    return {width: image.naturalWidth, height: image.naturalHeight};
  }, png.toString("base64"));
  return {...natural, data};
}

/// Where the game's logical screen is on a full-page screenshot, in the screenshot's pixels.
export async function gameArea(page) {
  return page.evaluate(([width, height]) => {
    const ratio = window.devicePixelRatio;
    const canvas = document.getElementById("canvas");
    const rect = canvas.getBoundingClientRect();
    const scale = Math.min(rect.width / width, rect.height / height);
    const w = width * scale;
    const h = height * scale;
    return {x: Math.round((rect.left + (rect.width - w) / 2) * ratio), y: Math.round((rect.top + (rect.height - h) / 2) * ratio),
            width: Math.round(w * ratio), height: Math.round(h * ratio)};
  }, [LOGICAL.width, LOGICAL.height]);
}
