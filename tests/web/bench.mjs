// The render benchmark's page (build/web-bench, web/bench/RenderBench.cpp: Level6 with 500 units
// and 200 towers) timed in headless chromium on software WebGL (--angle: gl-egl, Mesa's llvmpipe
// as under the native window, or swiftshader), at the native benchmark's window size (540×960). Every animation frame's callback (the game's step and its GL calls) is
// timed, and so is the time between frames, which also holds what the GPU process (SwiftShader,
// on the CPU) takes to draw. Prints one JSON line.
//
//   node tests/web/bench.mjs [--site build/web-bench] [--seconds 8] [--angle gl-egl|swiftshader]
import { launchChromium } from './chromium.mjs';
import { option, siteOption } from './options.mjs';
import { serve } from './static-server.mjs';

const site = siteOption('web-bench');
const seconds = Number(option('--seconds', '8'));

const summary = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const mean = sorted.reduce((sum, v) => sum + v, 0) / sorted.length;
  return { frames: sorted.length, mean_ms: +mean.toFixed(2), median_ms: +at(0.5).toFixed(2), p95_ms: +at(0.95).toFixed(2) };
};

const server = await serve(site);
const angle = option('--angle', 'gl-egl');
const browser = await launchChromium(undefined, angle);
try {
  const page = await browser.newPage({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 });
  // Before the game's script: each animation frame's callback timed.
  await page.addInitScript(() => {
    const request = window.requestAnimationFrame.bind(window);
    window.hexholdFrames = { callbacks: [], starts: [], record: false };
    window.requestAnimationFrame = (callback) =>
      request((time) => {
        const begin = performance.now();
        callback(time);
        const frames = window.hexholdFrames;
        if (frames.record) {
          frames.callbacks.push(performance.now() - begin);
          frames.starts.push(begin);
        }
      });
  });
  const errors = [];
  let ready = false;
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
    if (message.text().includes('RenderBench: ready')) ready = true;
  });
  await page.goto(`${server.url}/index.html`);
  for (let waited = 0; !ready; waited += 100) {
    if (waited > 60000) throw new Error(`the benchmark page did not start: ${errors.join("; ")}`);
    await page.waitForTimeout(100);
  }
  await page.waitForTimeout(2000);  // shaders compiled, caches warm
  await page.evaluate(() => { window.hexholdFrames.record = true; });
  await page.waitForTimeout(seconds * 1000);
  const frames = await page.evaluate(() => window.hexholdFrames);
  const intervals = frames.starts.slice(1).map((start, i) => start - frames.starts[i]);
  console.log(JSON.stringify({ angle, callback: summary(frames.callbacks), interval: summary(intervals), errors: errors.length }));
} finally {
  await browser.close();
  await server.close();
}
