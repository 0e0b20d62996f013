// The saves of a page of the game: the game's own saves code, run anew with the globals of each window, against
// fakes of the site's IndexedDB and local storage that keep what browsers were seen to keep when killed. IndexedDB
// has on the disk what a transaction wrote once its `complete` has fired, and a kill drops every transaction that had
// not completed. Local storage is written to the disk behind the page, in a flush of its own that a kill may beat.
import { readFileSync } from "node:fs";
import vm from "node:vm";

// The code is a library of the build, whose functions find what the page offers by name. It is made once into a
// function of those names, which each page calls with its own.
const names = [
  ...["mergeInto", "LibraryManager", "location", "setTimeout", "console", "addRunDependency", "removeRunDependency"],
  ...["indexedDB", "IDBKeyRange", "localStorage", "navigator", "MessageChannel", "UTF8ToString", "page", "game"],
  ...["caches", "Response", "Date"],
];
const source = readFileSync(new URL("../../src/platform/web/saves.js", import.meta.url), "utf8");
const savesCode = vm.runInThisContext(
  `(function (${names.join(", ")}) {\nlet saves;\n${source}\nreturn (library) => (saves = library.$saves);\n})`,
  { filename: "saves.js", lineOffset: -2 },
);

// The site's storage as the pages share it: the database on the disk, and local storage in memory and on the disk.
export function pageStorage(oldGame) {
  const local = new Map(oldGame ? Object.entries(oldGame) : []);
  return {
    database: { exists: false, files: new Map(), refused: false, queue: Promise.resolve(), connections: new Set() },
    local: { memory: new Map(local), disk: new Map(local), flushing: false },
    // The site's clock, which a kill does not set back: each reading of it is a second later than the one before.
    clock: Date.UTC(2026, 0, 1),
  };
}

// A channel for an answer: what is posted to its second port reaches the first's `onmessage` once `deliver`, given the
// message and a function that hands it over, has it arrive.
export const channel = (deliver) =>
  class {
    constructor() {
      const to = { onmessage: null, close() {} };
      this.port1 = to;
      this.port2 = { postMessage: (data) => deliver(data, () => to.onmessage?.({ data })), close() {}, start() {} };
    }
  };

export const databaseBytes = (files) => [...files].reduce((sum, [key, value]) => sum + key.length + value.length, 0);

// A page's saves: `browser` the fake browser, whose `answer` gives each answer in the order chosen and never once the
// page has gone; `scope` the page's address. Says the page, whose `ready` settles once the game may start.
export function openPage(browser, scope) {
  // `inFlight` counts its transactions not yet ended, `waiting` its long timers not yet gone off; `lastEnded` says how
  // its last write to the database ended.
  const page = { alive: true, inFlight: 0, waiting: 0, lastEnded: "none", died: null };
  page.died = new Promise((done) => (page.stop = () => ((page.alive = false), done())));
  let ready;
  page.ready = new Promise((done) => (ready = done));
  // An answer of the storage to the page; `later`, one that the browser counts as under way until the page has gone.
  const answer = (label, work) => browser.answer(page, label, work, { order: browser.savesOrder });
  page.answer = answer;
  page.later = (label, work) => browser.background(() => Promise.race([answer(label, work), page.died]));

  const globals = {
    console: { log() {}, info() {}, warn() {}, error() {} },
    location: { href: scope },
    LibraryManager: { library: {} },
    UTF8ToString: (text) => text,
    page: { toHeap: (value) => value },
    game: { stopped: false },
    addRunDependency: () => {},
    removeRunDependency: () => ready(),
    // A short timer goes off among the storage's answers; the seconds that a long one counts are far longer than
    // the storage takes to answer.
    setTimeout: (callback, ms = 0) => {
      const { timer: soon = () => new Promise(setImmediate) } = browser.savesOrder;
      const timer = ms < 1000 ? soon(ms) : browser.timer(ms);
      // A long timer is the saves' patience with the worker's answer to a call for room, or with a late database.
      if (ms >= 1000) page.waiting++;
      const over = () => ms >= 1000 && page.waiting--;
      browser.background(() => timer.then(() => (over(), page.alive && callback())));
      return 0;
    },
    localStorage: localStorageOf(browser, page),
    indexedDB: indexedDBOf(browser, page),
    caches: cachesOf(browser, page),
    Response,
    IDBKeyRange: { bound: (lower, upper) => ({ lower, upper }) },
    // The worker's answer reaches the page as a message of its own.
    MessageChannel: channel((data, reach) =>
      page.later("message to the page", () => {
        browser.say(`the worker answered the saves' call for room with ${JSON.stringify(data)}`);
        reach();
      }),
    ),
    navigator: {
      serviceWorker: {
        getRegistration: () =>
          answer("getRegistration", () => {
            const active = browser.registration.active;
            if (!active || active.state === "redundant") {
              browser.say("the saves found no active worker to make room");
              return { active: null };
            }
            return { active: { postMessage: (data, ports) => browser.post(active, data, page.window, ports) } };
          }),
      },
    },
    mergeInto: (library, entries) => Object.assign(library, entries),
    Date: { now: () => (browser.storage.clock += 1000) },
  };
  const named = savesCode(...names.map((name) => globals[name]));
  const library = globals.LibraryManager.library;
  page.saves = named(library);
  new Function("saves", library.$saves__postset)(page.saves);

  // The game's calls, as the program makes them.
  page.write = (name, content) => library.browser_write_file(name, content, content.length);
  return page;
}

// ---- The page's own cache, among the site's caches, which the player clears with the rest: a note of a few bytes,
// on the disk once its keeping has been answered, and kept apart from the databases.

function cachesOf(browser, page) {
  const entries = (name) => browser.storage.caches.get(name);
  const match = (name, address) => page.answer("cache.match", () => (entries(name)?.get(address) ? {} : undefined));
  const put = (name, address, response) =>
    page.answer("cache.put", async () => {
      const body = Buffer.from(await response.arrayBuffer());
      const cache = entries(name);
      if (!cache) throw new DOMException("The cache was deleted.", "InvalidStateError");
      if (browser.usage() + body.length > browser.storage.quota) throw browser.quotaError({ Error, DOMException });
      const bare = address.replace(/\?.*/, "");
      cache.set(address, { url: address, path: "", bare, body, plain: body, hash: "", status: 200, headers: [], by: "a page" });
    });
  return {
    match: (address, { cacheName }) => match(cacheName, address),
    open: (name) =>
      page.answer("caches.open", () => {
        if (!entries(name)) browser.storage.caches.set(name, new Map());
        return { match: (address) => match(name, address), put: (address, response) => put(name, address, response) };
      }),
  };
}

// ---- IndexedDB: one database of one store, whose transactions run one at a time in the order they were made, and
// empty databases of other names, which the saves make as notes. An empty database is on the disk once its opening has
// succeeded, and goes with the game's database when the browser takes that away. A database that the browser refuses
// (Chromium and Firefox were seen to refuse one whose file is damaged) has its listing refused too.

function indexedDBOf(browser, page) {
  const { database } = browser.storage;
  const empty = () => (database.exists ? (database.empty ??= new Set()) : (database.empty = new Set()));
  return {
    databases: () =>
      page.answer("indexedDB.databases", () => {
        if (database.refused) throw new DOMException("The operation failed.", "UnknownError");
        return [...(database.exists ? ["orvane"] : []), ...empty()].map((name) => ({ name, version: 1 }));
      }),
    open: (name) => {
      const request = { result: null, error: null };
      if (name !== "orvane") {
        page.later("indexedDB.open of an empty database", () => {
          if (database.refused || !database.exists) {
            request.error = new DOMException("The database is not available.", "InvalidStateError");
            return request.onerror?.({ target: request });
          }
          empty().add(name);
          request.result = { close() {} };
          request.onsuccess?.({ target: request });
        });
        return request;
      }
      page.later("indexedDB.open", () => {
          if (database.refused) {
            request.error = new DOMException("The database is not available.", "InvalidStateError");
            return request.onerror?.({ target: request });
          }
          request.result = connectionOf(browser, page);
          if (!database.exists) {
            database.exists = true;
            request.onupgradeneeded?.({ target: request });
          }
          request.onsuccess?.({ target: request });
      });
      return request;
    },
  };
}

// A connection that the browser closes, as it does when it deletes the database under a page (the disk full, or the
// player clearing the site's data), fires `close`, and starts no transaction after.
function connectionOf(browser, page) {
  const connection = { closed: false, refusesNext: false };
  const { connections } = browser.storage.database;
  const opened = {
    onclose: null,
    forceClose: () => {
      connection.closed = true;
      connections.delete(opened);
      page.later("database closed by the browser", () => opened.onclose?.({ target: opened }));
    },
  };
  connections.add(opened);
  return Object.assign(opened, {
    createObjectStore: () => ({}),
    close: () => void ((connection.closed = true), connections.delete(opened)),
    transaction: (_, mode = "readonly") => {
      if (connection.closed) throw new DOMException("The connection is closed.", "InvalidStateError");
      return transactionOf(browser, page, connection, mode);
    },
  });
}

function transactionOf(browser, page, connection, mode) {
  const { storage } = browser;
  const { database } = storage;
  const requests = [];
  const transaction = { error: null, oncomplete: null, onabort: null, state: "active" };
  const ask = (kind, fields) => {
    if (transaction.state !== "active") {
      throw new DOMException("The transaction has finished.", "TransactionInactiveError");
    }
    const writes = kind === "put" || kind === "delete";
    if (mode === "readonly" && writes) throw new DOMException("The transaction is read-only.", "ReadOnlyError");
    // Firefox refuses the first write after one that its quota refused.
    if (writes && connection.refusesNext) {
      connection.refusesNext = false;
      throw new DOMException("A mutation operation was attempted.", "InvalidStateError");
    }
    const request = { kind, ...fields, result: undefined, error: null };
    requests.push(request);
    return request;
  };
  transaction.objectStore = () => ({
    put: (value, key) => ask("put", { key, value: String(value) }),
    delete: (key) => ask("delete", typeof key === "object" ? { range: key } : { key }),
    get: (key) => ask("get", { key }),
    getAll: (range) => ask("getAll", { range }),
    getAllKeys: (range) => ask("getAllKeys", { range }),
  });
  transaction.abort = () => {
    if (transaction.state !== "active") {
      throw new DOMException("The transaction has finished.", "InvalidStateError");
    }
    transaction.state = "aborted";
  };
  const fire = (handler, target = transaction) => {
    try {
      handler?.({ target });
    } catch (failure) {
      browser.harness.push(failure);
    }
  };

  // The writes are made on the disk all at once, when the transaction commits.
  const run = async () => {
    const pending = new Map();
    const view = () => {
      const files = new Map(database.files);
      pending.forEach((value, key) => (value === undefined ? files.delete(key) : files.set(key, value)));
      return files;
    };
    for (let at = 0; at < requests.length && transaction.state === "active"; at++) {
      const request = requests[at];
      await page.answer(`database ${request.kind}`, () => {
        const inRange = ([key]) => !request.range || (key >= request.range.lower && key <= request.range.upper);
        const found = [...view()].filter(inRange).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
        if (request.kind === "put") pending.set(request.key, request.value);
        else if (request.kind === "delete") {
          for (const key of request.range ? found.map(([at]) => at) : [request.key]) pending.set(key, undefined);
        } else if (request.kind === "get") request.result = view().get(request.key);
        else request.result = request.kind === "getAll" ? found.map(([, value]) => value) : found.map(([key]) => key);
        fire(request.onsuccess, request);
      });
    }
    if (transaction.state === "aborted") return fire(transaction.onabort);
    // A transaction that only read has nothing to commit.
    if (mode === "readonly") return void ((transaction.state = "committed"), fire(transaction.oncomplete));
    await page.answer("database commit", () => {
      const files = view();
      const before = databaseBytes(database.files);
      const after = databaseBytes(files);
      const grows = after > before && browser.usage() - before + after > storage.quota;
      if (storage.refuseNext || grows) {
        const full = !storage.refuseNext;
        storage.refuseNext = false;
        if (full) browser.refusals++;
        transaction.state = "aborted";
        transaction.error = full
          ? new DOMException("The quota has been exceeded.", "QuotaExceededError")
          : new DOMException("The disk failed.", "UnknownError");
        if (full && browser.engine === "firefox") connection.refusesNext = true;
        // What the caches held then, which the player may clear before the page has given up on the save.
        const held = { kept: browser.cacheBytes(), guarded: browser.guardedStartBytes() + browser.noteBytes() };
        page.lastEnded = full ? { quota: true, batch: pending, limit: storage.quota, ...held } : "refused";
        browser.say(`the database refused a save${full ? " for want of room" : ""}`);
        return fire(transaction.onabort);
      }
      database.files = files;
      transaction.state = "committed";
      page.lastEnded = "committed";
      fire(transaction.oncomplete);
    });
  };
  page.inFlight++;
  const queued = database.queue.then(() => (page.alive ? Promise.race([run(), page.died]) : undefined));
  database.queue = queued.catch(() => {});
  browser.background(() => queued.finally(() => page.inFlight--));
  return transaction;
}

// ---- Local storage: the page reads and writes it in memory, and the browser writes it to the disk later.

function localStorageOf(browser, page) {
  const { local } = browser.storage;
  const flushLater = () => {
    if (local.flushing) return;
    local.flushing = true;
    browser.background(() =>
      browser.answer(null, "local storage written to the disk", () => {
        local.flushing = false;
        local.disk = new Map(local.memory);
        browser.flushed();
      }, browser.savesOrder),
    );
  };
  const alive = () => {
    if (!page.alive) throw new Error("a page that has gone used local storage");
  };
  return {
    get length() {
      return local.memory.size;
    },
    key: (at) => [...local.memory.keys()][at] ?? null,
    getItem: (name) => (alive(), local.memory.get(String(name)) ?? null),
    setItem: (name, value) => {
      alive();
      if (browser.storage.refuseNext) {
        browser.storage.refuseNext = false;
        throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      }
      local.memory.set(String(name), String(value));
      flushLater();
    },
    removeItem: (name) => {
      alive();
      local.memory.delete(String(name));
      flushLater();
    },
  };
}
