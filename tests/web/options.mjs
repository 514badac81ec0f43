// The command line of the browser test and benchmark: `--name value` options.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const args = process.argv.slice(2);
const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

export function option(name, fallback) {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
}

// The folder the page is served from: --site, else `build/<folder>` of this checkout.
export function siteOption(folder) {
  return path.resolve(option('--site', path.join(root, 'build', folder)));
}
