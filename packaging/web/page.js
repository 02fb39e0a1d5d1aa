// The page around the game: the loading bar, the messages where the browser cannot run it, the
// keyboard on the game's canvas and the end of a game. Qt's loader (qtloader.js) starts it.
"use strict";

const canvas = document.getElementById("qtcanvas");
const loader = document.getElementById("loader");
const loaderText = document.getElementById("loader-text");
const loaderBar = document.getElementById("loader-bar");
const wasmBytes = Number(document.body.dataset.wasmBytes);

function show(notice) {
  for (const element of document.querySelectorAll(".notice")) {
    element.hidden = element.id !== notice;
  }
  canvas.style.visibility = notice === "" ? "visible" : "hidden";
}

function showProblem(text) {
  document.getElementById("problem-text").textContent = text;
  show("problem");
}

function showShare(received) {
  const share = Math.min(1, received / wasmBytes);
  loaderBar.style.width = (share * 100).toFixed(1) + "%";
  loaderText.textContent = "正在载入游戏… " + Math.floor(share * 100) + "%";
}

// Qt's loader fetches the program itself and tells no share of it: the response's body is
// counted on its way to the compiler. The page knows the program's size, since a compressed
// transfer tells only the compressed one.
const fetchOfPage = window.fetch.bind(window);
window.fetch = async (resource, options) => {
  const response = await fetchOfPage(resource, options);
  if (!String(resource).endsWith(".wasm") || !response.ok || !response.body) {
    return response;
  }
  let received = 0;
  const counted = response.body.pipeThrough(new TransformStream({
    transform(chunk, controller) {
      received += chunk.byteLength;
      showShare(received);
      controller.enqueue(chunk);
    },
  }));
  return new Response(counted, { status: response.status, headers: response.headers });
};

// The game has ended (Esc, 退出, the window's close button): its last frame goes, and the page
// offers a new game, which starts the program afresh.
document.addEventListener("tessarin-ended", () => show("ended"));
document.getElementById("again").addEventListener("click", () => location.reload());

const qtLoader = QtLoader({
  canvasElements: [canvas],
  showLoader(state) {
    show("loader");
    if (state === "Compiling") {
      loaderText.textContent = "正在准备游戏…";
    }
  },
  showError(text) {
    console.error(text);
    showProblem("游戏未能启动：" + text);
  },
  showExit() {
    if (qtLoader.crashed) {
      showProblem("游戏意外停止了。刷新本页可以重新开始。");
    } else {
      show("ended");
    }
  },
  showCanvas() {
    show("");
    // The keys go to the canvas that has the focus: the game takes F1, F2 and Esc without a
    // click first.
    canvas.focus();
  },
});

if (!qtLoader.webAssemblySupported) {
  showProblem("您的浏览器不支持 WebAssembly，无法运行本游戏。请换用较新的浏览器。");
} else if (!qtLoader.webGLSupported) {
  showProblem("您的浏览器没有可用的 WebGL（可能已被关闭），无法运行本游戏。请开启硬件加速或换用较新的浏览器。");
} else {
  qtLoader.loadEmscriptenModule("tessarin");
}
