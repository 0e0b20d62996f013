// Two builds of the browser version, as a player's browser meets them on one site: the built site and a newer build
// made from it, and a server that records and can hold or alter what it sends. Nothing here opens a browser.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, cpSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { fileURLToPath } from "node:url";
import { continueGame } from "./playing.mjs";
import { build, scratchFolder, until } from "./waiting.mjs";

const site = join(build, "web");
// The site of the release that players have, built from its own checkout (scripts/release-site), where one is named: an
// update from it runs its worker beside this build's, as a player's does. The rows that need it are skipped without.
export const release = process.env.ORVANE_RELEASE;
export const withoutRelease = release ? false : "ORVANE_RELEASE names no site of the release that players have";

const source = fileURLToPath(new URL("../..", import.meta.url));
// The title's track, which a second build has changed.
export const changed = "assets/sounds/m_setelment.ogg";

// The built site, and a second build made from it: the title's track changed, and the service worker written anew.
// `relinked`, its program and wasm no longer fit the first build's, as a real rebuild's do; `page`, its page differs;
// `refusing`, the first build's worker finds the browser refusing every look-up in the caches by name but for the files,
// as Firefox may once the site is at its storage limit; `refusedNote`, the quota refuses to keep the note of that name;
// `released`, the first build is the site of the release that players have (`release`), not this one; `slowClients`,
// the second build's worker is given the list of its clients three seconds late, as a busy browser may give it;
// `slowMessages`, it is given each page's message two seconds late, after the requests that the page made since.
export function twoBuilds(t, { relinked = false, page = false, refusing = false, refusedNote = "", released = false, slowClients = false, slowMessages = false } = {}) {
  const folder = scratchFolder(t);
  const [first, second] = [join(folder, "first"), join(folder, "second")];
  cpSync(released ? release : site, first, { recursive: true });
  cpSync(site, second, { recursive: true });
  const before = (script, build = first) =>
    writeFileSync(join(build, "service-worker.js"), `${script}\n${readFileSync(join(build, "service-worker.js"))}`);
  if (refusing) before(refusal);
  if (refusedNote) before(refusalOf(refusedNote));
  copyFileSync(join(site, "assets/sounds/m_alert.ogg"), join(second, changed));
  const renamed = relinked && relink(second);
  if (page) writeFileSync(join(second, "index.html"), `${readFileSync(join(second, "index.html"))}<!-- newer -->\n`);
  const template = join(source, "src/app/web/service-worker.js");
  execFileSync(process.execPath, [join(source, "tools/offline.mjs"), template, second]);
  if (slowClients) before(clientsLate, second);
  if (slowMessages) before(messagesLate, second);
  const hashOf = (build, file) => createHash("sha256").update(readFileSync(join(build, file))).digest("hex");
  // That the page of `phone` runs the program and wasm of `build`, both.
  const playsProgramOf = async (phone, build) => {
    for (const file of ["orvane.js", "orvane.wasm"]) {
      assert.equal(await phone.page.evaluate(servedHash, file), hashOf(build.folder, file), file);
    }
  };
  // Which build the page of `phone` plays: the program that it runs, by the name that a relinked second build gives
  // one of its imports, and the build whose tune it is served now; or what it runs and is served instead. A page
  // restored from the back-forward cache runs the program that it started with, whatever it is served since.
  const buildsPlayed = async (phone) => {
    const runs = await phone.page.evaluate((name) => (typeof asmLibraryArg === "object" ? name in asmLibraryArg : null), renamed);
    const tune = await phone.page.evaluate(servedHash, changed);
    const builds = { [hashOf(first, changed)]: "first", [hashOf(second, changed)]: "second" };
    return { program: runs === null ? "none" : runs ? "second" : "first", tune: builds[tune] ?? tune };
  };
  // Whether the page of `phone` is served the second build's wasm.
  const newerPlays = async (phone) => (await phone.page.evaluate(servedHash, "orvane.wasm")) === hashOf(second, "orvane.wasm");
  return { first: { folder: first }, second: { folder: second }, hashOf, playsProgramOf, buildsPlayed, newerPlays };
}

// Put before a worker: CacheStorage refuses to list its caches, and to look up anything but the files of a build.
const refusal = `{
  const refuse = () => Promise.reject(new DOMException("NS_ERROR_FILE_NO_DEVICE_SPACE", "UnknownError"));
  const { match } = CacheStorage.prototype;
  CacheStorage.prototype.keys = refuse;
  CacheStorage.prototype.match = function (request, options) {
    return String(request.url ?? request).includes("__WB_REVISION__") ? match.call(this, request, options) : refuse();
  };
}`;

// Put before a worker: the quota refuses to keep its note `name`, however much room there is.
const refusalOf = (name) => `{
  const { put } = Cache.prototype;
  Cache.prototype.put = function (request, response) {
    return String(request.url ?? request).endsWith("?${name}")
      ? Promise.reject(new DOMException("The quota has been exceeded.", "QuotaExceededError"))
      : put.call(this, request, response);
  };
}`;

// Put before a worker: the browser lists the worker's clients three seconds late.
const clientsLate = `{
  const { matchAll } = Clients.prototype;
  Clients.prototype.matchAll = function (options) {
    return new Promise((done) => setTimeout(done, 3000)).then(() => matchAll.call(this, options));
  };
}`;

// Put before a worker: each message from a page is handled two seconds after the browser gives it to the worker.
const messagesLate = `{
  const { addEventListener } = self;
  self.addEventListener = function (type, listener, options) {
    if (type !== "message") return addEventListener.call(this, type, listener, options);
    const late = (event) => {
      const works = [];
      const given = { data: event.data, source: event.source, ports: event.ports, origin: event.origin, waitUntil: (work) => works.push(work) };
      const handled = new Promise((done) => setTimeout(done, 2000)).then(() => (listener.call(self, given), Promise.all(works)));
      event.waitUntil(handled.catch(() => {}));
    };
    return addEventListener.call(this, type, late, options);
  };
}`;

// The program and the wasm of the build in `folder` as another build of the game would make them: one of the functions
// that the wasm imports from the program, `from`, is named `to` in both. Either of them then fails to link with the
// other's counterpart from before, and the two together are a working build.
export function rebuilt(folder) {
  const program = readFileSync(join(folder, "orvane.js"), "latin1");
  const table = /asmLibraryArg=\{[^}]*\}/.exec(program)[0];
  const names = [...table.matchAll(/"(\w+)":/g)].map(([, name]) => name);
  const from = names.find((name) => name.length === 1);
  const to = [..."abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"].find((name) => !names.includes(name));
  // The program's functions are the wasm's imports from the module "a".
  const wasm = readFileSync(join(folder, "orvane.wasm"));
  const imports = importSection(wasm);
  const at = wasm.indexOf(Buffer.from([1, 0x61, 1, from.charCodeAt(0)]), imports);
  assert.ok(imports > 0 && at > 0, `no import named ${from} in ${folder}`);
  wasm[at + 3] = to.charCodeAt(0);
  return { program: Buffer.from(program.replace(table, table.replace(`"${from}":`, `"${to}":`)), "latin1"), wasm, to };
}

// Says the import's new name.
export function relink(folder) {
  const { program, wasm, to } = rebuilt(folder);
  writeFileSync(join(folder, "orvane.js"), program);
  writeFileSync(join(folder, "orvane.wasm"), wasm);
  return to;
}

// Where the import section of a wasm module begins, or -1.
function importSection(bytes) {
  let offset = 8;
  const number = () => {
    let value = 0;
    for (let shift = 0; ; shift += 7) {
      const byte = bytes[offset++];
      value |= (byte & 0x7f) << shift;
      if (byte < 0x80) return value;
    }
  };
  while (offset < bytes.length) {
    const id = bytes[offset++];
    const size = number();
    if (id === 2) return offset;
    offset += size;
  }
  return -1;
}

// Runs in the page: the SHA-256 of a file as the page is served it.
export async function servedHash(file) {
  // As the game's own requests do, it waits until a worker that has just taken the page over has heard its build.
  await window.orvaneHeld;
  const response = await fetch(file).catch(() => null);
  if (!response?.ok) return `${response?.status ?? "not given"}`;
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", await response.arrayBuffer()));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// Puts `handle(request, response, answer)` in front of `server`'s own answer, until the end of the test.
export function intercept(t, server, handle) {
  const [answer] = server.listeners("request");
  server.removeAllListeners("request");
  server.on("request", (request, response) => handle(request, response, answer));
  t.after(() => {
    server.removeAllListeners("request");
    server.on("request", answer);
  });
}

// Makes `server` wait with the answers to addresses that end in `path` until `release()`, or the end of the test.
export function hold(t, server, path) {
  const waiting = [];
  let held = true;
  intercept(t, server, (request, response, answer) =>
    held && request.url.endsWith(path) ? waiting.push(() => answer(request, response)) : answer(request, response),
  );
  const release = () => {
    held = false;
    waiting.splice(0).forEach((send) => send());
  };
  t.after(release);
  return { waiting, release };
}

// Whether a service worker sent `request` to keep a file: past the browser's cache, and not for a worker's script.
const keepsFile = (request) => request.headers["cache-control"] === "no-cache" && !request.headers["service-worker"];

// Makes `server` answer a service worker's requests for sounds to keep `ms` late, until the end of the test: the page's
// own requests for them are answered at once.
export function slowSoundsToKeep(t, server, ms) {
  intercept(t, server, (request, response, answer) =>
    keepsFile(request) && request.url.includes("/sounds/") ? setTimeout(() => answer(request, response), ms) : answer(request, response),
  );
}

// Records what `server` sends: each answer's path, status and bytes, and whether a service worker asked for it past
// the browser's cache, as it does when it keeps a build.
export function record(t, server) {
  const sent = [];
  intercept(t, server, (request, response, answer) => {
    const { end } = response;
    response.end = (body, ...rest) => {
      const path = new URL(request.url, "http://localhost").pathname;
      const keeping = keepsFile(request);
      sent.push({ path, status: response.statusCode, bytes: body?.length ?? 0, keeping, at: Date.now() });
      return end.call(response, body, ...rest);
    };
    answer(request, response);
  });
  const bytes = (since = 0) => sent.slice(since).reduce((sum, { bytes }) => sum + bytes, 0);
  return { sent, bytes };
}

export const oggSounds = readdirSync(join(site, "assets/sounds")).filter((file) => file.endsWith(".ogg")).length;

// Runs in the page: looks for a newer build on the server, and waits until it is kept or has failed to be. Says what
// became of it: "installed" while it waits for the older build's pages, "redundant" when it failed.
export async function lookForUpdate() {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update();
  const worker = registration.installing;
  if (!worker) return registration.waiting ? "installed" : "none";
  if (worker.state === "installing") {
    await new Promise((done) => worker.addEventListener("statechange", () => worker.state !== "installing" && done()));
  }
  return worker.state;
}

// Runs in the page: the records of builds that the site's caches hold, by their keys.
export async function recordsKept() {
  const records = [];
  for (const name of await caches.keys()) {
    for (const { url } of await (await caches.open(name)).keys()) if (url.includes("service-worker.js?record=")) records.push(url);
  }
  return records;
}

// Runs in the page: writes down, for the tab, whether each showing of a page came from the back-forward cache.
export function recordShowings() {
  addEventListener("pageshow", (event) => {
    sessionStorage.showings = `${sessionStorage.showings ?? ""}${event.persisted ? "cache" : "load"} `;
  });
}

// A window of the older build that was led elsewhere while the newer build waited, and back, as `game` from
// `twoBuilds` with `relinked` sees it: once it shows the title or the game, it plays one build whole, its saves are
// as `saved` before it left, and the game goes on. Says how the page was shown each time, as `recordShowings` wrote
// it down, and which build it plays.
export async function cameBack(game, phone, saved) {
  // A page that starts anew on its return has done so by now.
  await sleep(2000);
  const shown = (text) => phone.shows(text).catch(() => false);
  await until("the title or the game", async () => (await shown("NEW")) || (await shown("Day.1")));
  assert.equal(await phone.page.evaluate(savesOfPage), saved, "the saves");
  const played = await game.buildsPlayed(phone);
  assert.ok(["first", "second"].includes(played.program) && played.tune === played.program, JSON.stringify(played));
  if (played.program === "second") await continueGame(phone);
  else await phone.press(200, 470); // talk
  assert.ok(await phone.shows("Day.1"));
  return { showings: await phone.page.evaluate(() => sessionStorage.showings ?? ""), build: played.program };
}

// Runs in the page: what the site holds of the game's, saves and settings, as one text: the files in its database, and
// local storage. Where there is no database yet, none is made.
export async function savesOfPage() {
  const files = await new Promise((done) => {
    const request = indexedDB.open("orvane");
    request.onupgradeneeded = () => request.transaction.abort();
    request.onerror = () => done([]);
    request.onsuccess = () => {
      const database = request.result;
      const store = database.transaction("files").objectStore("files");
      const [keys, contents] = [store.getAllKeys(), store.getAll()];
      contents.onsuccess = () => {
        database.close();
        done(keys.result.map((key, index) => [key, contents.result[index]]));
      };
    };
  });
  return JSON.stringify([...files, ...Object.entries(localStorage)].sort());
}
