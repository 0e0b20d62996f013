// The browser version in WebKitGTK, driven through its WebDriver service over plain HTTP, on a virtual display: the
// counterpart of phone.mjs and firefox.mjs for the engine of Safari and GNOME's browser. WebDriver has no script that
// runs before a page's own, so the page is served with `recordTexts` written into it (a host that writes into the
// page is one that the game plays under). Where WebKitWebDriver is not installed, `withoutWebKit` says so, for the
// tests to skip.
import { execFileSync, spawn } from "node:child_process";
import { createServer } from "node:net";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { serveFolders } from "../../tools/serve.mjs";
import { intercept } from "./builds.mjs";
import { openDisplay } from "./display.mjs";
import { playable, recordTexts } from "./playing.mjs";
import { build, scratchFolder, until } from "./waiting.mjs";

export const site = join(build, "web");
const driverPath = execFileSync("sh", ["-c", "command -v WebKitWebDriver || true"], { encoding: "utf8" }).trim();
export const withoutWebKit = driverPath ? false : "WebKitWebDriver is not installed: scripts/test installs it on Debian";

const freePort = () =>
  new Promise((resolve) => {
    const probe = createServer().listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });

// Runs in the page: keeps the page's failures that nothing caught, as `window.crashes`.
function recordCrashes() {
  window.crashes = [];
  addEventListener("error", (event) => window.crashes.push(String(event.error ?? event.message)));
  addEventListener("unhandledrejection", (event) => window.crashes.push(String(event.reason)));
}

// Has `server` write `recordTexts` and `recordCrashes` into the game's page ahead of its own scripts, until the end
// of the test.
export function recordingTexts(t, server) {
  const recording = `<head><script>(${recordTexts})();(${recordCrashes})()</script>`;
  intercept(t, server, (request, response, answer) => {
    if (/\/(index\.html)?$/.test(new URL(request.url, "http://localhost").pathname)) {
      const { end } = response;
      response.end = (body, ...rest) => end.call(response, body && `${body}`.replace("<head>", recording), ...rest);
    }
    answer(request, response);
  });
}

/**
 * A WebKitGTK browser of its own, on a display of its own, which the test closes: `open(address)` shows the page at
 * `address` in a window of its own, and gives it as `playable` takes it.
 */
export async function launchWebKit(t) {
  const folder = scratchFolder(t);
  const display = await openDisplay(folder, 800, 1000);
  const port = await freePort();
  const driver = spawn(driverPath, [`--port=${port}`], { env: display.env, stdio: "ignore" });
  t.after(() => {
    driver.kill();
    display.close();
  });
  const ask = async (method, path, body) => {
    const answer = await fetch(`http://127.0.0.1:${port}${path}`, {
      method,
      headers: { "content-type": "application/json" },
      body: method === "POST" ? JSON.stringify(body ?? {}) : undefined,
    });
    const { value } = await answer.json();
    if (!answer.ok) throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
    return value;
  };
  // The driver answers once it listens.
  let session;
  const capabilities = { alwaysMatch: { "webkitgtk:browserOptions": { args: ["--automation"] } } };
  for (let tries = 0; !session; tries++) {
    session = await ask("POST", "/session", { capabilities }).catch(async (failure) => {
      if (tries === 50) throw failure;
      await sleep(100);
    });
  }
  const id = session.sessionId;
  t.after(() => ask("DELETE", `/session/${id}`).catch(() => {}));
  const on = (method, path, body) => ask(method, `/session/${id}${path}`, body);

  // The window that each call is about: the driver acts in one at a time.
  let current = await on("GET", "/window");
  const inWindow = async (handle, act) => {
    if (current !== handle) await on("POST", "/window", { handle });
    current = handle;
    return act();
  };
  // Runs `script(...args)` in the page of window `handle`, and gives what it returns, once its promise has settled.
  const evaluate = (handle, script, ...args) =>
    inWindow(handle, async () => {
      const body = `const done = arguments[arguments.length - 1];
        Promise.resolve().then(() => (${script})(...arguments[0])).then(
          (value) => done({ value: value === undefined ? null : value }),
          (failure) => done({ failure: String(failure?.stack ?? failure) }));`;
      const { value, failure } = await on("POST", "/execute/async", { script: body, args: [args] });
      if (failure) throw new Error(failure);
      return value;
    });
  const tap = (handle, x, y) =>
    inWindow(handle, () =>
      on("POST", "/actions", {
        actions: [
          {
            type: "pointer",
            id: "mouse",
            parameters: { pointerType: "mouse" },
            actions: [
              { type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport" },
              { type: "pointerDown", button: 0 },
              { type: "pointerUp", button: 0 },
            ],
          },
        ],
      }),
    );
  const pageOf = (handle) => ({
    evaluate: (script, ...args) => evaluate(handle, script, ...args),
    touchscreen: { tap: (x, y) => tap(handle, x, y) },
    goto: (url) => inWindow(handle, () => on("POST", "/url", { url })),
    back: () => inWindow(handle, () => on("POST", "/back")),
    reload: () => inWindow(handle, () => on("POST", "/refresh")),
    // Closes the window, as a player does, and acts in another: one must be open, or the browser goes with it.
    close: () =>
      inWindow(handle, async () => {
        const [left] = await on("DELETE", "/window");
        await on("POST", "/window", { handle: left });
        current = left;
      }),
  });
  let opened = false;
  // A window on `address`: first the one that the browser opened with, then new ones. It shows the title unless
  // `title` is false.
  const open = async (address, { title = true } = {}) => {
    const handle = opened ? (await on("POST", "/window/new", { type: "window" })).handle : current;
    opened = true;
    const page = pageOf(handle);
    await page.goto(address);
    const view = playable({ page, crashes: () => page.evaluate(() => window.crashes ?? []) });
    if (title) await until("the title", () => view.shows("NEW"));
    return view;
  };
  return { open };
}

// The built site on a port of its own, its page recording its texts, and a WebKitGTK of its own; `address`, the game's.
export async function siteInWebKit(t) {
  const own = await serveFolders({ "/": site }, 0);
  t.after(() => own.close());
  recordingTexts(t, own);
  const webkit = await launchWebKit(t);
  const { port } = own.address();
  return { webkit, port, address: `http://localhost:${port}/index.html?seed=1` };
}
