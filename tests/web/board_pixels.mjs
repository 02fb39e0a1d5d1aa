// Where the game window shows its design on a screenshot of the page, and what its board
// shows there: the rule of tests/e2e/window_pixels.sh, whose places it reads, for the page.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const pixelsHelpers = readFileSync(
  join(dirname(fileURLToPath(import.meta.url)), "../e2e/window_pixels.sh"), "utf8");
function twips(name) {
  const match = pixelsHelpers.match(new RegExp(`${name}=\\(([0-9 ]+)\\)`));
  return match[1].trim().split(/\s+/).map(Number);
}
export const kStartPicture = twips("kStartPictureTwips");
const kTopLeftTile = twips("kTopLeftTileTwips");
const [kDesignWidth, kDesignHeight] = [/cw \* 15 \/ ([0-9]+)/, /ch \* 15 \/ ([0-9]+)/]
  .map((pattern) => Number(pixelsHelpers.match(pattern)[1]));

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

// A place in twips as device pixels of the screenshot: the zoom is that of the client area in
// logical pixels, `ratio` device pixels each.
export function designPixels(client, ratio, [l, t, w, h]) {
  const cw = client.width / ratio;
  const ch = client.height / ratio;
  const z = Math.min((cw * 15) / kDesignWidth, (ch * 15) / kDesignHeight);
  const px = (value) => Math.round((value * z) / 15);
  const ox = Math.floor((cw - px(kDesignWidth)) / 2);
  const oy = Math.floor((ch - px(kDesignHeight)) / 2);
  return {
    x: client.left + (ox + px(l)) * ratio, y: client.top + (oy + px(t)) * ratio,
    width: (px(l + w) - px(l)) * ratio, height: (px(t + h) - px(t)) * ratio,
  };
}
export function middle(place) {
  return { x: place.x + place.width / 2, y: place.y + place.height / 2 };
}
export function cellPlace(client, ratio, row, column) {
  return designPixels(client, ratio, [kTopLeftTile[0] + (column - 1) * kTopLeftTile[2],
    kTopLeftTile[1] + (row - 1) * kTopLeftTile[3], kTopLeftTile[2], kTopLeftTile[3]]);
}

// Each board cell's mean grey, row by row.
function cellGreys(shot, client, ratio) {
  const greys = [];
  for (let row = 1; row <= 8; row++) {
    for (let column = 1; column <= 18; column++) {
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
