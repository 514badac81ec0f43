// Debian's chromium, headless, as this machine and CI can run it.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

// Found on PATH (chromium, chromium-browser) unless `given` (a --chromium option or
// HEXHOLD_CHROMIUM) names it: a user's browser may live elsewhere.
function findChromium(given) {
  if (given) return given;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH (scripts/setup --web installs it); or give --chromium PATH');
}

// WebGL2 on the CPU, as there is no GPU in CI: through ANGLE on SwiftShader (Chromium's own,
// `swiftshader`), or on Mesa's llvmpipe (`gl-egl`, the rasteriser the native window uses under Xvfb).
export function launchChromium(given = process.env.HEXHOLD_CHROMIUM, angle = 'swiftshader', extra = []) {
  return chromium.launch({
    executablePath: findChromium(given),
    headless: true,
    args: [
      // The network is closed: no background connections, no updates, no sync.
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic',
      `--use-angle=${angle}`, '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      ...extra,
    ],
  });
}
