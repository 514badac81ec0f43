// Real touch events through the browser's input pipeline (DevTools' Input.dispatchTouchEvent),
// as a finger makes them: the page sees touchstart, touchmove and touchend with their positions.

// The game lays out a 1080×1920 portrait screen, letterboxed into the page: a point in its
// pixels (origin bottom-left) as a page point (CSS pixels, origin top-left).
export class ReferenceScreen {
  constructor(pageWidth, pageHeight) {
    this.scale = Math.min(pageWidth / 1080, pageHeight / 1920);
    this.left = (pageWidth - 1080 * this.scale) / 2;
    this.top = (pageHeight - 1920 * this.scale) / 2;
  }

  toPage(point) {
    return { x: this.left + point.x * this.scale, y: this.top + (1920 - point.y) * this.scale };
  }
}

const finger = (point) => [{ x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];

export async function touchTap(cdp, point) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: finger(point) });
  await new Promise((done) => setTimeout(done, 60));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Down on `from`, moved to `to` over `seconds` in small steps, up there.
export async function touchDrag(cdp, from, to, seconds = 0.5) {
  const steps = 20;
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: finger(from) });
  for (let i = 1; i <= steps; ++i) {
    await new Promise((done) => setTimeout(done, (seconds * 1000) / steps));
    const t = i / steps;
    const at = { x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: finger(at) });
  }
  await new Promise((done) => setTimeout(done, 100));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
