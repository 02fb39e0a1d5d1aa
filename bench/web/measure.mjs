// Times the site in headless chromium beside an empty Qt main window built with the same Qt:
//   bytes    transferred, compressed as the server sends them, until the first frame;
//   first    navigation to the first frame that WebGL draws (the start-up window; the empty
//            window);
//   dealt    navigation to a dealt board of 144 tiles seen on a screenshot, the start-up window
//            closed with a key at once and the start picture clicked (the game only);
//   pause    the second click on a pair that F1 marked to the last frame drawn before the pair
//            is seen gone: the joining line's pause of about 100 ms, and a frame (the game only);
//   zoom     a change of the page's size to the last frame drawn before the board shows its
//            144 tiles at the new zoom (the empty window: the last frame drawn for the new size).
// Prints one line of JSON with every run's figures.
//
// Usage: node measure.mjs GAME_ADDRESS MINIMAL_ADDRESS RUNS
import {
  cellPlace, cellsChanged, clientArea, designPixels, kStartPicture, middle, startUpShown,
  tilesShown,
} from "../../tests/web/board_pixels.mjs";
import { Browser } from "../../tests/web/browser.mjs";

const [gameAddress, minimalAddress, runs] = process.argv.slice(2);

// Every WebGL draw call stamps the time, from navigation on.
const stampDraws = `
  window.benchFirstDraw = null;
  window.benchLastDraw = null;
  for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
    for (const name of ["drawArrays", "drawElements"]) {
      const draw = context.prototype[name];
      context.prototype[name] = function (...args) {
        const now = performance.now();
        if (window.benchFirstDraw === null) window.benchFirstDraw = now;
        window.benchLastDraw = now;
        return draw.apply(this, args);
      };
    }
  }
  window.open = () => null;`;

async function waitFor(seconds, check) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const result = await check().catch(() => null);
    if (result) return result;
    if (Date.now() > end) throw new Error("timed out");
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

async function settledLastDraw(browser) {
  // The last frame of a change: no frame for half a second after it.
  let last = await browser.evaluate("window.benchLastDraw");
  for (;;) {
    await new Promise((resolve) => setTimeout(resolve, 500));
    const now = await browser.evaluate("window.benchLastDraw");
    if (now === last) return now;
    last = now;
  }
}

async function measureGame() {
  const browser = await Browser.launch();
  try {
    await browser.emulate(1280, 800);
    await browser.open(gameAddress, stampDraws);
    const first = await waitFor(60, () => browser.evaluate("window.benchFirstDraw"));
    const bytes = browser.bytesReceived;
    await waitFor(30, async () => startUpShown(await browser.screenshot()));
    await browser.key("Space");
    const client = await waitFor(30, async () => clientArea(await browser.screenshot()));
    const start = middle(designPixels(client, 1, kStartPicture));
    await browser.click(start.x, start.y);
    await waitFor(30, async () => tilesShown(await browser.screenshot(), client, 1) === 144);
    const dealt = await browser.evaluate("performance.now()");
    await settledLastDraw(browser);
    const board = await browser.screenshot();
    await browser.key("F1");
    const pair = await waitFor(10, async () => {
      const changed = cellsChanged(board, await browser.screenshot(), client, 1);
      return changed.length === 2 && changed;
    });
    await settledLastDraw(browser);
    const [one, other] = pair.map((cell) => middle(cellPlace(client, 1, cell.row, cell.column)));
    await browser.click(one.x, one.y);
    await settledLastDraw(browser);
    const clicked = await browser.evaluate("performance.now()");
    await browser.click(other.x, other.y);
    await waitFor(10, async () => tilesShown(await browser.screenshot(), client, 1) === 142);
    const pause = (await browser.evaluate("window.benchLastDraw")) - clicked;
    await settledLastDraw(browser);
    const resized = await browser.evaluate("performance.now()");
    await browser.emulate(1600, 1000);
    await waitFor(30, async () => {
      const shot = await browser.screenshot();
      const area = clientArea(shot);
      return area && area.width > 1500 && tilesShown(shot, area, 1) === 142;
    });
    const zoom = (await settledLastDraw(browser)) - resized;
    return { bytes, first, dealt, pause, zoom };
  } finally {
    await browser.close();
  }
}

async function measureMinimal() {
  const browser = await Browser.launch();
  try {
    await browser.emulate(1280, 800);
    await browser.open(minimalAddress, stampDraws);
    const first = await waitFor(60, () => browser.evaluate("window.benchFirstDraw"));
    const bytes = browser.bytesReceived;
    await settledLastDraw(browser);
    const resized = await browser.evaluate("performance.now()");
    await browser.emulate(1600, 1000);
    const zoom = (await settledLastDraw(browser)) - resized;
    return { bytes, first, zoom };
  } finally {
    await browser.close();
  }
}

const results = { game: [], minimal: [] };
for (let run = 0; run < Number(runs); run++) {
  // In turn, so that both meet the same load of the moment.
  results.game.push(await measureGame());
  results.minimal.push(await measureMinimal());
}
console.log(JSON.stringify(results));
