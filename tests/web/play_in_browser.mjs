// Plays the game on the site in headless chromium, as a person would, and checks what the page
// shows on screenshots. The site is served by the test fixture (serve.py), whose state file
// names its address. Places on the board come from the window's zoom rule (window_pixels.sh,
// shared with the desktop's end-to-end tests); every address the game opens is recorded by a
// stand-in window.open, never opened.
//
// Usage: node play_in_browser.mjs CASE SERVER_STATE_FILE NAVIGATION_SITE PARTNER_SITE SHOTS
//   CASE: play | resize | tap | ratios | close_button | about | no_webgl
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import {
  cellPlace, cellsChanged, clientArea, designPixels, kStartPicture, middle, startUpShown,
  tilesShown,
} from "./board_pixels.mjs";
import { Browser } from "./browser.mjs";

const [testCase, stateFile, navigationSite, partnerSite, shots] = process.argv.slice(2);
const address = readFileSync(stateFile, "utf8").trim().split(" ")[1];
mkdirSync(shots, { recursive: true });
for (const old of readdirSync(shots).filter((name) => name.startsWith(`${testCase}-`))) {
  rmSync(join(shots, old));
}

// --- the run ---------------------------------------------------------------------------------
let browser;
let shotCount = 0;
async function shot(name) {
  const picture = await browser.screenshot();
  if (name) {
    const { data } = await browser.send("Page.captureScreenshot", { format: "png" });
    writeFileSync(join(shots, `${testCase}-${++shotCount}-${name}.png`), Buffer.from(data, "base64"));
  }
  return picture;
}
function fail(message) {
  throw new Error(message);
}
// Runs a check every 0.1 s until it gives something or the seconds run out. A check that
// throws, as one on a page still loading does, has not succeeded yet.
async function waitFor(seconds, check) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const result = await check().catch(() => null);
    if (result) return result;
    if (Date.now() > end) return null;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}
const recordOpened = "window.tessarinOpened = []; window.open = (address) => {" +
  " window.tessarinOpened.push(String(address)); return null; };";

// Loads the page and waits for the start-up window, which shows over an empty screen: no game
// window's black client area yet.
async function openGame(ratio) {
  await browser.open(address, recordOpened);
  const started = await waitFor(30, async () =>
    (await browser.evaluate("document.getElementById('loader').hidden")) &&
    (await browser.evaluate("document.getElementById('problem').hidden")));
  started || fail("the page did not start the game: " +
    await browser.evaluate("document.body.innerText"));
  // The loading bar counted the whole program on its way in.
  const share = await browser.evaluate("document.getElementById('loader-bar').style.width");
  parseFloat(share) === 100 || fail(`the loading bar stopped at ${share}`);
  const splash = await waitFor(10, async () => {
    const picture = await shot();
    return startUpShown(picture);
  });
  splash || fail("the start-up window did not show");
  await shot("start-up");
  console.log("start-up window shown");
  // A key closes it without a click first: the canvas has the keyboard.
  await browser.key("Space");
  const client = await waitFor(10, async () => clientArea(await shot()));
  client || fail("no game window after a key on the start-up window");
  console.log(`game window shown, client area ${JSON.stringify(client)}`);
  return client;
}

// The window's frame fills the page and the design fits its client area whole: the black
// margin reaches the client's edges on every side of the design.
async function expectFitted(ratio, width, height) {
  const client = await waitFor(10, async () => {
    const area = clientArea(await shot());
    return area && area.left + area.width >= width * ratio - 8 * ratio &&
      area.top + area.height >= height * ratio - 8 * ratio && area;
  });
  client || fail(`the game window does not fill the page of ${width} x ${height}`);
  return client;
}

async function deal(client, ratio, input = "click") {
  const before = tilesShown(await shot("before-deal"), client, ratio);
  before < 144 || fail(`${before} tiles before the deal`);
  const start = middle(designPixels(client, ratio, kStartPicture));
  await browser[input](start.x / ratio, start.y / ratio);
  const dealt = await waitFor(15, async () => tilesShown(await shot(), client, ratio) === 144);
  dealt || fail(`a ${input} on the start picture did not deal 144 tiles`);
  console.log(`a ${input} on the start picture dealt 144 tiles`);
  return shot("dealt");
}

async function changedSince(before, client, ratio, seconds, expectation) {
  return waitFor(seconds, async () => {
    const changed = cellsChanged(before, await shot(), client, ratio);
    return expectation(changed) && changed;
  });
}

async function play() {
  await browser.emulate(1280, 800);
  await openGame(1);
  const client = await expectFitted(1, 1280, 800);
  const dealt = await deal(client, 1);

  // F1 marks a joinable pair; two clicks take it away.
  await browser.key("F1");
  const pair = await changedSince(dealt, client, 1, 10, (changed) => changed.length === 2);
  pair || fail("F1 did not mark a pair of tiles");
  console.log(`F1 marked ${pair.map((c) => `${c.row},${c.column}`).join(" and ")}`);
  for (const cell of pair) {
    const place = middle(cellPlace(client, 1, cell.row, cell.column));
    await browser.click(place.x, place.y);
    await new Promise((resolve) => setTimeout(resolve, 300));
  }
  const removed = await waitFor(10, async () => tilesShown(await shot(), client, 1) === 142);
  removed || fail("two clicks on the marked pair did not take it away");
  console.log("two clicks took the pair away");

  // Two reshuffles, then a third F2 has none left: its message box shows over the board, OK
  // closes it and the game goes on, the keys still its own.
  for (let i = 1; i <= 2; i++) {
    const before = await shot();
    await browser.key("F2");
    (await changedSince(before, client, 1, 10, (changed) => changed.length > 20)) ||
      fail(`F2 number ${i} did not reshuffle the board`);
    await new Promise((resolve) => setTimeout(resolve, 500));
  }
  const board = await shot("reshuffled");
  await browser.key("F2");
  (await changedSince(board, client, 1, 10, (changed) => changed.length > 0)) ||
    fail("no message box showed after the reshuffles ran out");
  await shot("message-box");
  console.log("the message box showed");
  await browser.key("Enter");
  (await changedSince(board, client, 1, 10, (changed) => changed.length === 0)) ||
    fail("the message box did not close with Enter");
  await browser.key("F1");
  (await changedSince(board, client, 1, 10, (changed) => changed.length === 2)) ||
    fail("after the message box F1 marked no pair");
  console.log("OK closed the message box and the game went on");

  // Esc ends the game: the page says so and offers a new one.
  await browser.key("Escape");
  const ended = await waitFor(10, () => browser.evaluate(
    "!document.getElementById('ended').hidden &&" +
    " getComputedStyle(document.getElementById('qtcanvas')).visibility === 'hidden'"));
  ended || fail("Esc did not end the game on the page");
  const again = await browser.evaluate("document.getElementById('again').textContent");
  again === "再玩一次" || fail(`the end page offers "${again}", not 再玩一次`);
  await shot("ended");
  const opened = await browser.evaluate("window.tessarinOpened");
  JSON.stringify(opened) === JSON.stringify([navigationSite, partnerSite]) ||
    fail(`opened ${JSON.stringify(opened)}, not the navigation site, then the partner site`);
  console.log("Esc ended the game; the navigation site, then the partner site were opened");
  const origin = new URL(address).origin;
  const elsewhere = browser.requested.filter((url) => new URL(url).origin !== origin);
  elsewhere.length === 0 || fail(`the page fetched from other origins: ${elsewhere.join(" ")}`);
  console.log(`all ${browser.requested.length} requests went to ${origin}`);

  // 再玩一次 starts the game afresh.
  const button = await browser.evaluate(
    "(() => { const r = document.getElementById('again').getBoundingClientRect();" +
    " return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; })()");
  await browser.click(button.x, button.y);
  const restarted = await waitFor(30, async () => {
    return (await browser.evaluate("document.getElementById('ended').hidden")) &&
      startUpShown(await shot());
  });
  restarted || fail("再玩一次 did not start the game afresh");
  console.log("再玩一次 showed the start-up window again");
}

async function resize() {
  await browser.emulate(1280, 800);
  await openGame(1);
  await expectFitted(1, 1280, 800);
  await browser.emulate(1000, 620);
  const smaller = await expectFitted(1, 1000, 620);
  await deal(smaller, 1);
  await browser.emulate(1600, 1000);
  const larger = await expectFitted(1, 1600, 1000);
  (await waitFor(10, async () => tilesShown(await shot("larger"), larger, 1) === 144)) ||
    fail("after a resize the board does not show its 144 tiles where the design puts them");
  console.log("the design stayed fitted at 1000 x 620 and 1600 x 1000");
}

async function tap() {
  await browser.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 1 });
  await browser.emulate(1024, 700, 1, true);
  await openGame(1);
  const client = await expectFitted(1, 1024, 700);
  const dealt = await deal(client, 1, "tap");
  const cell = middle(cellPlace(client, 1, 1, 1));
  await browser.tap(cell.x, cell.y);
  const selected = await changedSince(dealt, client, 1, 10, (changed) =>
    changed.length === 1 && changed[0].row === 1 && changed[0].column === 1);
  selected || fail("a tap on the top left tile did not select it");
  console.log("a tap selected the top left tile");
}

async function ratios() {
  for (const ratio of [1, 1.5, 2]) {
    await browser.emulate(1200, 750, ratio);
    await openGame(ratio);
    const backing = await browser.evaluate("(() => { const c = document.getElementById('qtcanvas');" +
      " return [c.width, c.height, c.clientWidth, c.clientHeight]; })()");
    backing[0] === Math.round(backing[2] * ratio) && backing[1] === Math.round(backing[3] * ratio) ||
      fail(`at a device pixel ratio of ${ratio} the canvas has ${backing[0]} x ${backing[1]}` +
        ` pixels for ${backing[2]} x ${backing[3]}`);
    const client = await expectFitted(ratio, 1200, 750);
    await deal(client, ratio);
    console.log(`device pixel ratio ${ratio}: the canvas draws every device pixel`);
  }
}

// The window's close button, at the right end of its title bar, ends the game as Esc does.
async function closeButton() {
  await browser.emulate(1100, 700);
  const client = await openGame(1);
  await deal(client, 1);
  await browser.click(1100 - 12, Math.round(client.top / 4));
  (await waitFor(10, () => browser.evaluate("!document.getElementById('ended').hidden"))) ||
    fail("the close button of the game window did not end the game");
  console.log("the close button ended the game");
}

// The about window, opened from the 帮助 menu, closes with Esc and leaves the keys with the
// game: F2 reshuffles without a click first.
async function about() {
  await browser.emulate(1280, 800);
  const client = await openGame(1);
  const dealt = await deal(client, 1);
  // 帮助 is the menu bar's second title, halfway down the bar above the client area; 关于 its
  // last item, which Up reaches first.
  await browser.click(60, client.top - 13);
  await new Promise((resolve) => setTimeout(resolve, 300));
  await browser.key("ArrowUp");
  await browser.key("Enter");
  (await changedSince(dealt, client, 1, 10, (changed) => changed.length > 4)) ||
    fail("关于 in the 帮助 menu showed no about window over the board");
  await shot("about");
  await browser.key("Escape");
  (await changedSince(dealt, client, 1, 10, (changed) => changed.length === 0)) ||
    fail("Esc did not close the about window");
  await browser.key("F2");
  (await changedSince(dealt, client, 1, 10, (changed) => changed.length > 20)) ||
    fail("after the about window closed F2 did not reshuffle the board");
  console.log("the about window closed with Esc and F2 reshuffled without a click");
}

// Without WebGL the page says why the game cannot run, and loads nothing of it.
async function noWebgl() {
  await browser.open(address);
  const text = await waitFor(10, () => browser.evaluate(
    "!document.getElementById('problem').hidden && document.getElementById('problem-text').textContent"));
  (text && text.includes("WebGL")) || fail(`without WebGL the page says "${text}"`);
  browser.requested.every((url) => !url.endsWith(".wasm")) ||
    fail("without WebGL the page still fetched the program");
  console.log(`without WebGL: ${text}`);
}

const cases = { play, resize, tap, ratios, close_button: closeButton, about,
  no_webgl: noWebgl };
browser = await Browser.launch(testCase === "no_webgl" ? ["--disable-webgl", "--disable-3d-apis"] : []);
try {
  await cases[testCase]();
  console.log("PASS");
} catch (error) {
  await shot("failure").catch(() => {});
  console.log(browser.console.join("\n"));
  console.log(`FAIL: ${error.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
}
