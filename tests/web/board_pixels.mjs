// Where the game window shows its design on a screenshot of the page, and what its board
// shows there. The places come from the desktop build's probe (tests/e2e/window_facts), which
// lays the game window out for a client area by the game's own code; TESSARIN_WINDOW_FACTS
// names it.
import { execFileSync } from "node:child_process";

const kWindowFacts = process.env.TESSARIN_WINDOW_FACTS;
if (!kWindowFacts) throw new Error("TESSARIN_WINDOW_FACTS names no probe of the game window");

// The probe's "key=value" lines for a client area of WIDTH x HEIGHT logical pixels, once each.
const factsBySize = new Map();
function facts(width, height) {
  const size = `${width}x${height}`;
  if (!factsBySize.has(size)) {
    const lines = execFileSync(kWindowFacts, [size], {
      encoding: "utf8", env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
    });
    factsBySize.set(size, new Map(lines.trim().split("\n")
      .map((line) => [line.slice(0, line.indexOf("=")), line.slice(line.indexOf("=") + 1)])));
  }
  return factsBySize.get(size);
}

// The client area of the game window on a screenshot: the black background around the design,
// found on a row through its left and right margins and a column through its left margin.
function isBlack([r, g, b]) {
  return r < 8 && g < 8 && b < 8;
}
export function clientArea(shot) {
  const row = Math.floor(shot.height * 0.45);
  let left = 0;
  while (left < shot.width / 4 && !isBlack(shot.at(left, row))) left++;
  if (left >= shot.width / 4) return null;
  let right = shot.width - 1;
  while (right > left && !isBlack(shot.at(right, row))) right--;
  const column = left + 2;
  let top = row;
  while (top > 0 && isBlack(shot.at(column, top - 1))) top--;
  let bottom = row;
  while (bottom < shot.height - 1 && isBlack(shot.at(column, bottom + 1))) bottom++;
  return { left, top, width: right - left + 1, height: bottom - top + 1 };
}

// A place of the probe's (KEY), in device pixels of the screenshot: the client area is laid out
// in logical pixels, `ratio` device pixels each.
function laidOut(client, ratio) {
  return facts(Math.round(client.width / ratio), Math.round(client.height / ratio));
}
function place(client, ratio, key) {
  const [x, y, width, height] = laidOut(client, ratio).get(key).split(" ").map(Number);
  return {
    x: client.left + x * ratio, y: client.top + y * ratio,
    width: width * ratio, height: height * ratio,
  };
}
export function middle(place) {
  return { x: place.x + place.width / 2, y: place.y + place.height / 2 };
}
export function startPicture(client, ratio) {
  return place(client, ratio, "start_picture");
}
export function cellPlace(client, ratio, row, column) {
  return place(client, ratio, `cell_${row}_${column}`);
}

// Each board cell's mean grey, row by row.
function cellGreys(shot, client, ratio) {
  const greys = [];
  const [columns, rows] = laidOut(client, ratio).get("board_cells").split("x").map(Number);
  for (let row = 1; row <= rows; row++) {
    for (let column = 1; column <= columns; column++) {
      const cell = cellPlace(client, ratio, row, column);
      let sum = 0, count = 0;
      for (let y = Math.ceil(cell.y); y < cell.y + cell.height; y += 2) {
        for (let x = Math.ceil(cell.x); x < cell.x + cell.width; x += 2) {
          const [r, g, b] = shot.at(x, y);
          sum += 0.299 * r + 0.587 * g + 0.114 * b;
          count++;
        }
      }
      greys.push({ row, column, grey: sum / count });
    }
  }
  return greys;
}
export function tilesShown(shot, client, ratio) {
  return cellGreys(shot, client, ratio).filter((cell) => cell.grey > 40).length;
}
export function cellsChanged(before, after, client, ratio) {
  const a = cellGreys(before, client, ratio);
  const b = cellGreys(after, client, ratio);
  return a.filter((cell, i) => Math.abs(cell.grey - b[i].grey) > 8);
}


// The start-up window shows alone in the middle of the screen: no game window's black client
// area, and the middle of the page not the screen's empty background of its corner.
export function startUpShown(picture) {
  const corner = picture.at(2, 2);
  const centre = picture.at(picture.width >> 1, picture.height >> 1);
  return clientArea(picture) === null && centre.some((value, i) => Math.abs(value - corner[i]) > 30);
}
