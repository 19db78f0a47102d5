// BrowserPage: the browser view's one page, its style and its script, as served by
// BrowserServer. It loads nothing else: the picture comes over the stream (/events)
// as SVG text and is shown as an image; keys, buttons and the mouse go to /input as
// window events, one request at a time and in order, for the run loop to act on as
// the window's own. Keys map as the window's keyboard does: printable characters,
// Control-letters and Return as characters, F1-F35 as function keys, the cursor
// block as cursor keys.
#include "BrowserServer.h"

// Holds the HTML, style and script that servePage sends as one C string, so the text must not
// contain the raw string's closing delimiter. The script copies the token from the page's own
// address into its stream and input requests, which checkRequest refuses without it. Each frame
// event reaches show(), which swaps in the decoded image and sets size; where() scales mouse
// positions by size and clamps them to 0..4095, the range parsePageEvent accepts. A left press at
// pixel 120, 45 is posted as "8 1 120 45". Style and script stay inline and pictures use blob URLs
// because servePage's content policy admits no others.
const char browserPage[] = R"page(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Quoril v20200116</title>
<style>
body { margin: 0; font: 14px sans-serif; background: #fff; color: #000; }
#bar { padding: 4px 6px; border-bottom: 1px solid #888; }
#bar button { font: 12px sans-serif; margin: 1px; }
.swatch { display: inline-block; width: 14px; height: 14px; border: 1px solid #000;
               vertical-align: middle; margin: 0 3px 0 8px; }
#timeLine { font-family: monospace; margin-left: 12px; }
#state { margin-left: 12px; color: #a00; }
#view { position: relative; display: inline-block; }
#picture { display: block; margin: 0; user-select: none; -webkit-user-drag: none; }
#frame { position: absolute; border: 1px dashed #f00; pointer-events: none; display: none; }
</style>
</head>
<body>
<div id="bar">
 <div>
  <button data-f="1">F1 restart</button><button data-f="2">F2 lines</button><button
  data-f="3">F3 gate labels</button><button data-f="4">F4 leads</button><button
  data-f="5">F5 signal names</button><button data-f="6">F6 time</button><button
  data-f="7">F7 mux lines</button><button data-f="8">F8 super probes</button><button
  data-f="9">F9 zoom mode</button><button data-f="10">F10 exit</button>
 </div>
 <div>
  Detail: <button data-c="26">most</button><button data-c="13">more</button><button
  data-c="14">less</button><button data-c="1">least</button>
  Speed: <button data-u="1">full</button><button data-u="2">faster</button><button
  data-u="0">slower</button><button data-u="3">pause</button>
  View: <button data-b="2">zoom into the frame</button><button data-b="3">whole schematic</button>
 </div>
 <div class="legend">
  <span class="swatch" style="background:#008000"></span>ONE<span class="swatch" style="background:#F0FFF0"></span>ZERO<span
  class="swatch" style="background:#FFFFFF"></span>UNINITIALIZED<span class="swatch" style="background:#FF8C00"></span>XXX<span
  class="swatch" style="background:#FFEBCD"></span>HIZ
  <span id="timeLine"></span><span id="state">connecting</span>
 </div>
</div>
<div id="view"><img id="picture" alt="the schematic" draggable="false"><div id="frame"></div></div>
<script>
"use strict";
const token = new URLSearchParams(location.search).get("token") || "";
let picture = document.getElementById("picture");
const view = document.getElementById("view");
const timeLine = document.getElementById("timeLine");
const state = document.getElementById("state");
const frame = document.getElementById("frame");
let size = [1, 1];

// Window events, sent one after the other so that they arrive in the order typed.
let sending = Promise.resolve();
function send(text) {
  sending = sending.then(() => fetch("/input?token=" + encodeURIComponent(token),
                                     { method: "POST", body: text }))
                   .catch(() => { state.textContent = "input lost"; });
}
const character = c => send("1 " + c);
const functionKey = n => send("2 " + n);
const cursorKey = n => send("3 " + n);

const cursorKeys = { Home: -1, ArrowLeft: 0, ArrowUp: 1, ArrowRight: 2, ArrowDown: 3,
                     PageUp: 4, PageDown: 5, End: 6 };
const controlKeys = { Enter: 13, Tab: 9, Backspace: 8, Escape: 27, Delete: 127 };
document.addEventListener("keydown", e => {
  if (e.altKey || e.metaKey) return;
  const f = /^F([0-9]+)$/.exec(e.key);
  if (f && +f[1] >= 1 && +f[1] <= 35) functionKey(+f[1]);
  else if (e.key in cursorKeys) cursorKey(cursorKeys[e.key]);
  else if (e.key in controlKeys) character(controlKeys[e.key]);
  else if (e.ctrlKey && /^[a-zA-Z]$/.test(e.key)) character(e.key.toUpperCase().charCodeAt(0) - 64);
  else if (!e.ctrlKey && e.key.length === 1 && e.key.charCodeAt(0) < 128) character(e.key.charCodeAt(0));
  else return;
  e.preventDefault();
});

// Buttons keep the focus off themselves, so that Return and space stay keys.
for (const b of document.querySelectorAll("#bar button")) {
  b.tabIndex = -1;
  b.addEventListener("mousedown", e => e.preventDefault());
  b.addEventListener("click", () => {
    if (b.dataset.f) functionKey(b.dataset.f);
    else if (b.dataset.c) character(b.dataset.c);
    else if (b.dataset.u) cursorKey(b.dataset.u);
    else send("8 " + b.dataset.b + " 0 0");
  });
}

// The mouse on the picture, in the picture's pixels: press and release of buttons 1-3,
// and the drag while button 1 is held (only the latest position while one is on its way).
function where(e) {
  const r = picture.getBoundingClientRect();
  const clamp = v => Math.max(0, Math.min(4095, Math.floor(v)));
  return clamp((e.clientX - r.left) * size[0] / r.width) + " " +
         clamp((e.clientY - r.top) * size[1] / r.height);
}
// Releases reach the run only for presses made on the picture, as in the window.
const held = new Set();
let dragTo = null, dragSent = true;
function sendDrag() {
  if (dragTo === null) { dragSent = true; return; }
  const to = dragTo;
  dragTo = null;
  dragSent = false;
  send("10 " + to);
  sending = sending.then(sendDrag);
}
view.addEventListener("mousedown", e => {
  if (e.button > 2) return;
  e.preventDefault();
  held.add(e.button);
  send("8 " + (e.button + 1) + " " + where(e));
});
window.addEventListener("mouseup", e => {
  if (!held.delete(e.button)) return;
  send("9 " + (e.button + 1) + " " + where(e));
});
window.addEventListener("mousemove", e => {
  if (!held.has(0)) return;
  dragTo = where(e);
  if (dragSent) sendDrag();
});
view.addEventListener("contextmenu", e => e.preventDefault());

// The sub-window frame over the picture, at the place the window would draw it.
function showFrame(f) {
  frame.style.display = f[2] > f[0] && f[3] > f[1] ? "block" : "none";
  frame.style.left = f[0] + "px";
  frame.style.top = f[1] + "px";
  frame.style.width = (f[2] - f[0] - 1) + "px";
  frame.style.height = (f[3] - f[1] - 1) + "px";
}

// Each picture replaces the last once it is decoded, so the view never flickers; while
// one is decoding only the latest of those that come meanwhile waits, so a slow
// machine skips pictures instead of falling behind. The first data line: width,
// height, the frame's left, top, right, bottom, then the time line.
let decoding = false, waiting = null;
function show(text) {
  decoding = true;
  const end = text.indexOf("\n"), head = text.slice(0, end).split(" ");
  const url = URL.createObjectURL(new Blob([text.slice(end + 1)], { type: "image/svg+xml" }));
  const next = new Image();
  next.onload = next.onerror = () => {
    size = [+head[0], +head[1]];
    next.id = "picture";
    next.alt = "the schematic";
    next.draggable = false;
    next.width = size[0];
    next.height = size[1];
    next.dataset.frames = (+(picture.dataset.frames || 0) + 1).toString();
    URL.revokeObjectURL(picture.src);
    picture.replaceWith(next);
    picture = next;
    showFrame(head.slice(2, 6).map(Number));
    timeLine.textContent = head.slice(6).join(" ");
    state.textContent = "";
    decoding = false;
    if (waiting !== null) {
      const text = waiting;
      waiting = null;
      show(text);
    }
  };
  next.src = url;
}

// The browser retries a broken stream by itself, but not one that was refused (all
// places taken by other pages): that one is retried here.
function watch() {
  const stream = new EventSource("/events?token=" + encodeURIComponent(token));
  stream.addEventListener("frame", e => {
    if (decoding) waiting = e.data;
    else show(e.data);
  });
  stream.onerror = () => {
    state.textContent = "not connected (the run may have ended)";
    if (stream.readyState === EventSource.CLOSED) setTimeout(watch, 3000);
  };
}
watch();
</script>
</body>
</html>
)page";
