// The game's page in headless Chromium on a phone-shaped screen: it boots to the street, the finger
// plays, windows open by touch, saves survive a reload, the page works offline once seen, and the street
// looks as the desktop draws it.
import {test, before, after} from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import {execFileSync} from "node:child_process";
import path from "node:path";
import {startBrowser, openGame, dump, stats, toPage, waitForDump, decodePng, gameArea, PHONE} from "./harness.mjs";
import {compareImages} from "./image-compare.mjs";

const REPO = path.resolve(import.meta.dirname, "../..");
const SCREENS = path.join(REPO, "tests/golden/screens");
const CLOCK = "now=2025-01-01T12:00:00";

/// The native runner of the debug tree (UA_NATIVE_CLI overrides), which the page's game is held to.
function nativeRunner() {
  const runner = process.env.UA_NATIVE_CLI || path.join(REPO, "build/debug/bin/undead-avenue-cli");
  if (!fs.existsSync(runner)) throw new Error(`no native runner at ${runner}: build the debug preset first`);
  return runner;
}
let browser;

before(async () => {
  browser = await startBrowser();
});

after(async () => {
  await browser?.close();
});

async function newPage(query) {
  const page = await openGame(browser.context, browser.base, query);
  return page;
}

/// A finger goes down (`touchStart` at a logical point), moves, or lifts (`touchEnd`), as a phone's screen
/// reports it.
async function touch(page, type, logical) {
  page.cdp = page.cdp || (await page.context().newCDPSession(page));
  const points = logical ? [await toPage(page, logical)] : [];
  await page.cdp.send("Input.dispatchTouchEvent", {type, touchPoints: points.map((p) => ({x: p.x, y: p.y}))});
}

/// What the browser does when the tab goes to the background: the page turns hidden.
async function hideTab(page) {
  await page.evaluate(() => {
    Object.defineProperty(document, "hidden", {value: true, configurable: true});
    Object.defineProperty(document, "visibilityState", {value: "hidden", configurable: true});
    document.dispatchEvent(new Event("visibilitychange"));
  });
}

test("the page boots to the street on a phone, the canvas at the device's pixels", async () => {
  const page = await newPage(`?seed=1&${CLOCK}`);
  const state = await dump(page);
  assert.equal(state.screens.top, "HUD");
  assert.equal(state.game.region, 1);
  assert.deepEqual(state.log, [], "the game logged warnings or errors");
  const frame = await stats(page);
  assert.equal(frame.canvasWidth, 390 * 3);
  assert.equal(frame.canvasHeight, 844 * 3);
  assert.ok(frame.drawCalls > 0, "nothing was drawn");
  // The page neither scrolls nor shows the loading bar any more.
  const page_ = await page.evaluate(() => ({
    scroll: document.scrollingElement.scrollHeight <= window.innerHeight,
    loading: getComputedStyle(document.getElementById("loading")).display,
  }));
  assert.deepEqual(page_, {scroll: true, loading: "none"});
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("a held finger earns money, leaving the tab saves it, and the page opened later pays the offline reward",
     async () => {
  // Ten exact frames a browser frame: the first zombies arrive within seconds.
  const page = await newPage(`?seed=1&${CLOCK}&step=1&burst=10`);
  const start = (await dump(page)).game;
  await touch(page, "touchStart", [400, 900]);
  const earned = await waitForDump(page, (d) => d.game.kills >= 1 && d.game.soft > 15, 40000);
  await touch(page, "touchEnd", null);
  assert.ok(earned.game.soft > start.soft, `money ${start.soft} -> ${earned.game.soft}`);
  // Headless Chromium counts the page as touched from the start, so only the sound's running is checked.
  assert.equal((await stats(page)).audio, true, "the page's audio context does not play");

  // The tab goes to the background: the game pauses and saves to the page's storage.
  const before = await page.evaluate(() => window.localStorage.getItem("undead-avenue/prefs.json"));
  await hideTab(page);
  const saved = await page.evaluate(() => window.localStorage.getItem("undead-avenue/prefs.json"));
  assert.ok(saved, "nothing was saved when the tab was hidden");
  assert.notEqual(saved, before, "hiding the tab did not save the game");
  const soft = (await dump(page)).game.soft;

  // The same page again, as a reload does it: the money is back.
  await page.reload();
  await page.waitForFunction(() => window.undeadAvenue && window.undeadAvenue.ready, null, {timeout: 60000});
  const restored = await waitForDump(page, (d) => d.loader && d.loader.state === "Finished", 60000);
  assert.equal(restored.game.soft, soft, "the reload lost the saved money");

  // Four hours later: the game opens on the offline reward, and taking it by touch pays it.
  await page.goto(browser.base + "index.html?seed=1&now=2025-01-01T16:00:00");
  await page.waitForFunction(() => window.undeadAvenue && window.undeadAvenue.ready, null, {timeout: 60000});
  const away = await waitForDump(page, (d) => d.screens && d.screens.top === "OfflineRewardWindow", 60000);
  // The window takes touches once it has finished opening.
  await page.waitForTimeout(1500);
  const take = await page.evaluate(() => window.undeadAvenue.find("OfflineRewardWindow/Window/TakeButton"));
  assert.ok(take, "the offline reward has no take button");
  const at = await toPage(page, take);
  await page.touchscreen.tap(at.x, at.y);
  const paid = await waitForDump(page, (d, before) => d.game.soft > before, 10000, away.game.soft);
  assert.ok(paid.game.soft > soft, `the offline reward paid nothing: ${soft} -> ${paid.game.soft}`);
  await page.close();
});

test("the items button opens the items window by touch", async () => {
  const page = await newPage(`?seed=1&${CLOCK}`);
  const button = await page.evaluate(() => window.undeadAvenue.find("ItemsButton"));
  assert.ok(button, "no items button on the street");
  const at = await toPage(page, button);
  await page.touchscreen.tap(at.x, at.y);
  const opened = await waitForDump(page, (d) => d.screens.top === "ItemsWindow", 10000);
  assert.ok(opened.screens.open.includes("ItemsWindow"));
  await page.close();
});

test("the page's safe-area insets reach the game where they cut into its screen", async () => {
  const page = await newPage(`?seed=1&${CLOCK}`);
  const settings = await page.evaluate(() => window.undeadAvenue.find("SettingsButton"));
  assert.deepEqual((await stats(page)).safeArea, [0, 0, 1080, 1920], "a phone whose bars hide nothing");
  // A page of the game's own shape (no bars) with a notch of 30 CSS pixels: 90 logical pixels at ratio 3.
  await page.evaluate(() => document.documentElement.style.setProperty("--safe-top", "30px"));
  await page.setViewportSize({width: 360, height: 640});
  await page.waitForFunction(() => window.undeadAvenue.stats().safeArea[3] < 1920, null, {timeout: 5000});
  assert.deepEqual((await stats(page)).safeArea, [0, 0, 1080, 1830]);
  // The HUD keeps out of the notch: its top row comes down.
  await page.waitForTimeout(200);
  const moved = await page.evaluate(() => window.undeadAvenue.find("SettingsButton"));
  assert.ok(settings && moved, "no settings button on the street");
  assert.ok(moved[1] <= settings[1] - 80, `the settings button stayed at ${moved[1]} (was ${settings[1]})`);
  await page.setViewportSize(PHONE.viewport);
  await page.close();
});

test("the page plays the same game as the native runner: the same dump after 600 frames of a held finger",
     async () => {
  const script = "wait 1\npress 400 900\nframes 600\ndump held\n";
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "ua-native-"));
  try {
    fs.writeFileSync(path.join(work, "held.script"), script);
    execFileSync(nativeRunner(), ["sim", "--seed", "1", "--now", "2025-01-01T12:00:00", "--quiet", "--strict",
                                  "--script", "held.script", "--data-dir", "data"], {cwd: work});
    const native = JSON.parse(fs.readFileSync(path.join(work, "held"), "utf8"));
    assert.ok(native.game.kills >= 1, "the held finger killed nothing: the comparison would cover too little");
    const page = await newPage(`?seed=1&${CLOCK}&step=1&burst=20&script=${encodeURIComponent(script)}`);
    await page.waitForFunction(() => window.undeadAvenue.namedDump("held") !== null, null,
                               {timeout: 60000, polling: 100});
    const web = await page.evaluate(() => window.undeadAvenue.namedDump("held"));
    assert.deepEqual(web, native);
    await page.close();
  } finally {
    fs.rmSync(work, {recursive: true, force: true});
  }
});

test("a WebGL context the browser takes away and gives back draws the same picture again", async () => {
  const page = await newPage(`?seed=1&${CLOCK}&step=1&burst=10&frames=90`);
  await page.waitForFunction(() => window.undeadAvenue.stats().frames >= 90, null, {timeout: 30000, polling: 50});
  const area = await gameArea(page);
  const size = {width: 540, height: 960};
  const before = await decodePng(page, await page.screenshot(), area, size);
  await page.evaluate(async () => {
    const lose = document.getElementById("canvas").getContext("webgl").getExtension("WEBGL_lose_context");
    lose.loseContext();
    await new Promise((resolve) => setTimeout(resolve, 300));
    lose.restoreContext();
  });
  const state = await waitForDump(page, (d) => d.log.some((line) => /WebGL context away/.test(JSON.stringify(line))),
                                  10000);
  assert.equal(state.log.length, 1, "more went wrong than the lost context: " + JSON.stringify(state.log));
  await page.waitForTimeout(300);
  const after = await decodePng(page, await page.screenshot(), area, size);
  const comparison = compareImages(before, after);
  assert.ok(comparison.matches, "the picture after the context came back differs: " + comparison.summary);
  await page.close();
});

test("the street looks as the desktop draws it", async () => {
  // The desktop's reference run of the street: the same seed, clock, exact frames and script.
  const script = fs.readFileSync(path.join(SCREENS, "street.script"), "utf8");
  const frames = Math.round(9.45 * 60);
  const page = await newPage(`?seed=1&${CLOCK}&step=1&burst=10&frames=${frames}&script=${encodeURIComponent(script)}`);
  await page.waitForFunction((n) => window.undeadAvenue.stats().frames >= n, frames, {timeout: 60000, polling: 50});
  // One more browser frame draws the last game frame.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const shot = await page.screenshot();
  const actual = await decodePng(page, shot, await gameArea(page), {width: 540, height: 960});
  const expected = await decodePng(page, fs.readFileSync(path.join(SCREENS, "street.png")));
  const comparison = compareImages(expected, actual);
  if (!comparison.matches) {
    const out = path.join(REPO, "build/web/screenshot-diffs");
    fs.mkdirSync(out, {recursive: true});
    fs.writeFileSync(path.join(out, "web-street.png"), shot);
  }
  assert.ok(comparison.matches, "the web street differs from tests/golden/screens/street.png: " + comparison.summary);
  // A blank frame fails the same comparison: the metric is not blind here.
  const blank = {...actual, data: Buffer.alloc(actual.data.length, 0)};
  assert.equal(compareImages(expected, blank).matches, false);
  await page.close();
});

test("once opened, the page starts again without the network", async () => {
  const page = await newPage(`?seed=1&${CLOCK}`);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    // The worker caches the build as it installs.
    for (let i = 0; i < 100 && !(await caches.match("undead-avenue-web.wasm")); ++i) {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  });
  await browser.context.setOffline(true);
  try {
    await page.reload();
    await page.waitForFunction(() => window.undeadAvenueError || (window.undeadAvenue && window.undeadAvenue.ready),
                               null, {timeout: 60000});
    assert.equal(await page.evaluate(() => window.undeadAvenueError || null), null);
    const state = await waitForDump(page, (d) => d.loader && d.loader.state === "Finished", 60000);
    assert.equal(state.screens.top, "HUD");
  } finally {
    await browser.context.setOffline(false);
  }
  await page.close();
});

test("without WebGL the page says so in plain text", async () => {
  const page = await browser.context.newPage();
  await page.addInitScript(() => {
    HTMLCanvasElement.prototype.getContext = () => null;
  });
  await page.goto(browser.base + "index.html");
  const text = await page.locator("#error").innerText();
  assert.match(text, /needs a browser with WebGL/);
  assert.equal(await page.evaluate(() => typeof window.Module === "undefined" || !window.Module.calledRun), true);
  await page.close();
});
