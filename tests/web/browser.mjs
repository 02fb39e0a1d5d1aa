// Debian's headless chromium, driven through its DevTools protocol over a pipe (no port, no
// WebSocket), for the end-to-end tests of the site: the page's keys, clicks and taps go in as
// input events, screenshots come back as pixels.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { inflateSync } from "node:zlib";

// The network is closed and the browser talks to 127.0.0.1 only; root has no sandbox to use.
function chromiumFlags(profile, extra) {
  const flags = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`, "--remote-debugging-pipe", "--hide-scrollbars",
    "--mute-audio", ...extra, "about:blank",
  ];
  if (process.getuid() === 0) {
    flags.unshift("--no-sandbox");
  }
  return flags;
}

export class Browser {
  // `extra`: more of chromium's flags, e.g. one that takes WebGL away.
  static async launch(extra = []) {
    const profile = mkdtempSync(join(tmpdir(), "tessarin-chromium-"));
    const child = spawn("chromium", chromiumFlags(profile, extra),
      { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    const browser = new Browser(child, profile);
    const { targetInfos } = await browser.send("Target.getTargets");
    const page = targetInfos.find((t) => t.type === "page");
    const { sessionId } = await browser.send("Target.attachToTarget",
      { targetId: page.targetId, flatten: true });
    browser.session = sessionId;
    await browser.send("Page.enable", {}, sessionId);
    await browser.send("Runtime.enable", {}, sessionId);
    await browser.send("Network.enable", {}, sessionId);
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.console = [];
    // Every address the page asked for, and the bytes that came over the wire.
    this.requested = [];
    this.bytesReceived = 0;
    this.stderr = "";
    child.stderr.on("data", (data) => { this.stderr += data; });
    let buffered = Buffer.alloc(0);
    child.stdio[4].on("data", (data) => {
      buffered = Buffer.concat([buffered, data]);
      let end;
      while ((end = buffered.indexOf(0)) >= 0) {
        this.receive(JSON.parse(buffered.subarray(0, end).toString()));
        buffered = buffered.subarray(end + 1);
      }
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const { resolve, reject } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      message.error ? reject(new Error(JSON.stringify(message.error))) : resolve(message.result);
      return;
    }
    if (message.method === "Network.requestWillBeSent") {
      this.requested.push(message.params.request.url);
    } else if (message.method === "Network.loadingFinished") {
      this.bytesReceived += message.params.encodedDataLength;
    }
    if (message.method === "Runtime.consoleAPICalled") {
      this.console.push(message.params.args.map((a) => a.value).join(" "));
    }
    for (const listener of this.listeners) {
      listener(message);
    }
  }

  send(method, params = {}, sessionId = this.session) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) {
      message.sessionId = sessionId;
    }
    this.child.stdio[3].write(JSON.stringify(message) + "\0");
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate",
      { expression, awaitPromise: true, returnByValue: true });
    if (exceptionDetails) {
      throw new Error(`${expression}: ${exceptionDetails.text}`);
    }
    return result.value;
  }

  // The page's viewport in CSS pixels and its device pixel ratio.
  async emulate(width, height, ratio = 1, mobile = false) {
    await this.send("Emulation.setDeviceMetricsOverride",
      { width, height, deviceScaleFactor: ratio, mobile });
  }

  async open(address, beforeLoad = "") {
    if (beforeLoad) {
      await this.send("Page.addScriptToEvaluateOnNewDocument", { source: beforeLoad });
    }
    await this.send("Page.navigate", { url: address });
  }

  // A screenshot of the viewport in device pixels: { width, height, at(x, y) -> [r, g, b] }.
  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    return decodePng(Buffer.from(data, "base64"));
  }

  async click(x, y) {
    await this.send("Input.dispatchMouseEvent", { type: "mouseMoved", x, y });
    await this.send("Input.dispatchMouseEvent",
      { type: "mousePressed", x, y, button: "left", buttons: 1, clickCount: 1 });
    await this.send("Input.dispatchMouseEvent",
      { type: "mouseReleased", x, y, button: "left", buttons: 0, clickCount: 1 });
  }

  async tap(x, y) {
    await this.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
    await this.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }

  async key(name) {
    const keys = {
      F1: { key: "F1", code: "F1", windowsVirtualKeyCode: 112 },
      F2: { key: "F2", code: "F2", windowsVirtualKeyCode: 113 },
      Escape: { key: "Escape", code: "Escape", windowsVirtualKeyCode: 27 },
      Enter: { key: "Enter", code: "Enter", windowsVirtualKeyCode: 13, text: "\r" },
      Space: { key: " ", code: "Space", windowsVirtualKeyCode: 32, text: " " },
      ArrowUp: { key: "ArrowUp", code: "ArrowUp", windowsVirtualKeyCode: 38 },
    };
    const { text, ...key } = keys[name];
    await this.send("Input.dispatchKeyEvent", { type: text ? "keyDown" : "rawKeyDown", text, ...key });
    await this.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
  }

  // Ends the browser and waits for it to have gone before its profile goes.
  async close() {
    const exited = new Promise((resolve) => {
      if (this.child.exitCode !== null) resolve();
      this.child.once("exit", resolve);
    });
    this.send("Browser.close", {}, undefined).catch(() => {});
    const timer = setTimeout(() => this.child.kill(), 5000);
    await exited;
    clearTimeout(timer);
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 5 });
  }
}

// Chromium's screenshots: 8-bit RGB or RGBA, not interlaced.
function decodePng(png) {
  let offset = 8;
  let width, height, channels;
  const compressed = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString("latin1", offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0 || (body[9] !== 2 && body[9] !== 6)) {
        throw new Error("a screenshot that is not 8-bit RGB(A)");
      }
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      compressed.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const left = i >= channels ? pixels[y * stride + i - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const upLeft = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
      let value = line[i];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      pixels[y * stride + i] = value & 0xff;
    }
  }
  return {
    width, height,
    at(x, y) {
      const i = y * stride + x * channels;
      return [pixels[i], pixels[i + 1], pixels[i + 2]];
    },
  };
}
