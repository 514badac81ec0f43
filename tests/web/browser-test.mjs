// The browser build played in a real browser: Debian's chromium, headless, as a phone (touch, a
// portrait viewport, a device pixel ratio of 2), driven by playwright-core, the page served from
// build/web by a small static server on 127.0.0.1. The first frame must show the game (pixels
// checked), the tutorial's first steps are played with real touch events (taps on cells, a tower
// dragged from the build panel), the page is reloaded and the save must still be there, and the
// console must show no error; a desktop browser's mouse plays too, and a browser without WebGL2
// is told why the game cannot start.
//
//   node tests/web/browser-test.mjs [--site build/web] [--chromium PATH]
//
// Chromium is found on PATH (chromium, chromium-browser) unless --chromium or HEXHOLD_CHROMIUM names it.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { launchChromium } from './chromium.mjs';
import { option, siteOption } from './options.mjs';
import { serve } from './static-server.mjs';
import { ReferenceScreen, touchDrag, touchTap } from './touch.mjs';

const site = siteOption('web');

// The phone: a 390×844 CSS-pixel portrait screen at twice the pixels.
const Phone = { width: 390, height: 844, ratio: 2 };

// Where the tutorial's first steps touch, in reference-screen pixels (1080×1920, origin
// bottom-left) at the tutorial level's opening camera: the cells the hints point at and the first
// build slot. The same points the play scripts' tap-cell and build commands find in
// tests/scenarios/tutorial-flow.script.
const Points = {
  cell33: { x: 540, y: 1096 },
  cell34: { x: 540, y: 1180 },
  cell42: { x: 641, y: 963 },
  slot0: { x: 434, y: 144 },
};

// A new browser profile (no save yet) with the game's page open; the page's console collected.
async function openGame(browser, server, contextOptions) {
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  // The vibrations the page asks for, kept instead of played.
  await page.addInitScript(() => {
    window.hexholdVibrations = [];
    navigator.vibrate = (pattern) => {
      window.hexholdVibrations.push(pattern);
      return true;
    };
  });
  const log = [];
  const errors = [];
  page.on('console', (message) => {
    const text = message.text();
    log.push(text);
    if (message.type() === 'error') errors.push(text);
  });
  page.on('pageerror', (error) => errors.push(`page error: ${error.message} ${error.stack ?? ''}`));
  const waitForLog = async (text, seconds, from = 0) => {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const at = log.findIndex((line, i) => i >= from && line.includes(text));
      if (at >= 0) return at;
      if (Date.now() > deadline) throw new Error(`no log line "${text}" within ${seconds} s`);
      await page.waitForTimeout(50);
    }
  };
  await page.goto(`${server.url}/index.html`);
  return { context, page, log, errors, waitForLog };
}

async function main() {
  if (!existsSync(path.join(site, 'hexhold.wasm'))) throw new Error(`${site} has no build: run scripts/web`);
  const server = await serve(site);
  const browser = await launchChromium(option('--chromium', process.env.HEXHOLD_CHROMIUM));
  const failures = [];
  try {
    const { context, page, log, errors, waitForLog } = await openGame(browser, server, {
      viewport: { width: Phone.width, height: Phone.height },
      deviceScaleFactor: Phone.ratio,
      hasTouch: true,
      isMobile: true,
    });
    const step = async (name, body) => {
      try {
        await body();
        console.log(`ok: ${name}`);
      } catch (error) {
        failures.push(`${name}: ${error.message}`);
        console.log(`FAILED: ${name}: ${error.message}`);
        throw error;
      }
    };

    const screen = new ReferenceScreen(Phone.width, Phone.height);
    const cdp = await context.newCDPSession(page);

    await step('the page starts the game and its tutorial', async () => {
      await waitForLog('Tutorial main stage 0 started', 60);
    });
    await step('the first frame shows the game (not blank)', async () => {
      const shot = await page.screenshot({ type: 'png' });
      const look = await page.evaluate(async (png) => {
        const image = new Image();
        image.src = `data:image/png;base64,${png}`;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        const g = canvas.getContext('2d');
        g.drawImage(image, 0, 0);
        const data = g.getImageData(0, 0, image.width, image.height).data;
        const colours = new Set();
        let bright = 0;
        for (let i = 0; i < data.length; i += 4) {
          colours.add((data[i] >> 3) << 10 | (data[i + 1] >> 3) << 5 | (data[i + 2] >> 3));
          if (Math.max(data[i], data[i + 1], data[i + 2]) > 160) ++bright;
        }
        return { width: image.width, height: image.height, colours: colours.size, bright: bright / (data.length / 4) };
      }, shot.toString('base64'));
      if (look.width !== Phone.width * Phone.ratio) throw new Error(`the screenshot is ${look.width} px wide, not at the device pixel ratio`);
      // A blank or background-only canvas has a handful of colours and nothing bright.
      if (look.colours < 200 || look.bright < 0.01)
        throw new Error(`the frame looks blank: ${look.colours} colours, ${(100 * look.bright).toFixed(2)}% bright pixels`);
    });

    // A tap a moment after the previous step (the hint's animation), then the stage it leads to.
    const tapFor = async (point, stage) => {
      await page.waitForTimeout(1000);
      const from = log.length;
      await touchTap(cdp, screen.toPage(point));
      await waitForLog(`Tutorial main stage ${stage} started`, 5, from);
    };
    let mark = 0;
    await step('a tap buys the first cell the tutorial points at', () => tapFor(Points.cell33, 1));
    await step('buying the cell vibrates the phone', async () => {
      const vibrations = await page.evaluate(() => window.hexholdVibrations);
      if (!vibrations.some((pattern) => JSON.stringify(pattern) === '[10]'))
        throw new Error(`no light impact among the vibrations ${JSON.stringify(vibrations)}`);
    });
    await step("the first touch starts the page's sound", async () => {
      // OpenAL's contexts (emscripten's AL, a global of the page) play through Web Audio.
      const states = await page.evaluate(() =>
        Object.values(globalThis.AL?.contexts ?? {}).filter(Boolean).map((c) => c.audioCtx.state));
      if (states.length === 0) throw new Error('the game opened no OpenAL context');
      if (!states.every((state) => state === 'running')) throw new Error(`audio is ${states.join(', ')}`);
    });
    await step('a tap buys the second cell', () => tapFor(Points.cell34, 2));
    await step('a tower dragged from the build panel stands on its cell', async () => {
      mark = log.length;
      await touchDrag(cdp, screen.toPage(Points.slot0), screen.toPage(Points.cell42));
      await waitForLog('Tower slot 0 built', 5, mark);
      await waitForLog('Tutorial main stage 4 started', 5, mark);
    });

    await step('the save survives a reload and the tutorial resumes from it', async () => {
      const saved = log.filter((line) => line.includes('has been saved'));
      if (saved.length === 0) throw new Error('the game saved nothing before the reload');
      mark = log.length;
      await page.reload();
      await waitForLog('Tutorial main stage 0 started', 60, mark);
      // Each record saved before the reload is read back, as it was saved.
      for (const line of saved) {
        const [, name, record] = /(\S+) has been saved: (.*)$/.exec(line) ?? [];
        if (!name) continue;
        const loaded = log.slice(mark).find((l) => l.includes(`${name} has been loaded: `));
        if (!loaded) throw new Error(`${name} was not read back after the reload`);
        if (!loaded.endsWith(record)) throw new Error(`${name} came back as "${loaded}", saved as "${record}"`);
      }
      console.log(`   ${saved.length} saved records read back after the reload`);
    });

    await step('the console shows no error', async () => {
      if (errors.length > 0) throw new Error(errors.join('\n'));
    });

    await step("a desktop browser's mouse plays too", async () => {
      const desktop = await openGame(browser, server, { viewport: { width: 800, height: 900 } });
      await desktop.waitForLog('Tutorial main stage 0 started', 60);
      await desktop.page.waitForTimeout(1000);
      const at = new ReferenceScreen(800, 900).toPage(Points.cell33);
      await desktop.page.mouse.click(at.x, at.y);
      await desktop.waitForLog('Tutorial main stage 1 started', 5);
      if (desktop.errors.length > 0) throw new Error(desktop.errors.join('\n'));
      await desktop.context.close();
    });
    await step('without WebGL2 the page says why it cannot play', async () => {
      const bare = await launchChromium(option('--chromium', process.env.HEXHOLD_CHROMIUM), 'swiftshader', ['--disable-webgl']);
      try {
        const page = await bare.newPage();
        await page.goto(`${server.url}/index.html`);
        await page.waitForFunction(() => document.getElementById('loading').innerText.includes('WebGL2'), null, { timeout: 30000 });
        if (!(await page.isVisible('#loading'))) throw new Error('the reason is not shown');
      } finally {
        await bare.close();
      }
    });
  } catch {
    // reported by its step
  } finally {
    await browser.close();
    await server.close();
  }
  if (failures.length > 0) {
    console.log(`browser test: ${failures.length} failed`);
    process.exit(1);
  }
  console.log('browser test: all passed');
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
