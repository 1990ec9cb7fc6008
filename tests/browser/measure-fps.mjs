// Measures the page's frame rate in headless Chromium on the stress street (`crowd=N`: N zombies running
// at the car, a horde and the boss), on the phone-shaped page, with the draw calls and their sizes.
// Not a test: a figure to compare with the desktop's (scripts/bench).
// usage: node measure-fps.mjs [CROWD] [SECONDS] [window]   (window: a 540x960 page at ratio 1, the desktop's)
import {startBrowser, openGame, dump, stats, PHONE} from "./harness.mjs";

const crowd = Number(process.argv[2] || 300);
const seconds = Number(process.argv[3] || 5);
const warmUp = Number(process.env.UA_WARM_UP || 2);
const window = process.argv[4] === "window";
const browser = await startBrowser(window ? {viewport: {width: 540, height: 960}, deviceScaleFactor: 1} : PHONE);
try {
  const page = await openGame(browser.context, browser.base, `?seed=1&now=2025-01-01T12:00:00&crowd=${crowd}`);
  await page.waitForTimeout(warmUp * 1000);
  const first = await stats(page);
  const start = Date.now();
  const samples = [];
  while (Date.now() - start < seconds * 1000) {
    await page.waitForTimeout(250);
    samples.push(await stats(page));
  }
  const last = samples[samples.length - 1];
  const rate = ((last.frames - first.frames) * 1000) / (Date.now() - start);
  const state = await dump(page);
  const sizes = [...last.batchVertices].sort((a, b) => a - b);
  const median = sizes[Math.floor(sizes.length / 2)];
  const mean = (key) => samples.reduce((sum, s) => sum + s[key], 0) / samples.length;
  console.log(JSON.stringify({
    crowd,
    zombies: state.game.zombies,
    fps: Number(rate.toFixed(1)),
    gameMs: Number(mean("gameMs").toFixed(2)),
    drawMs: Number(mean("drawMs").toFixed(2)),
    drawCalls: last.drawCalls,
    vertices: {mean: Math.round(mean("vertices")), last: last.vertices},
    batchVertices: {min: sizes[0], median, max: sizes[sizes.length - 1]},
    canvas: `${last.canvasWidth}x${last.canvasHeight}`,
  }));
} finally {
  await browser.close();
}
