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

export function launchChromium(given = process.env.HEXHOLD_CHROMIUM) {
  return chromium.launch({
    executablePath: findChromium(given),
    headless: true,
    args: [
      // The network is closed: no background connections, no updates, no sync.
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic',
      // WebGL2 on the CPU: there is no GPU in CI.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    ],
  });
}
