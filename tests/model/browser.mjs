// A browser as the game's service worker meets it, made of fakes: one site's storage under a quota, with its caches
// and the saves that the game's own code keeps in each page (page.mjs); the network, which serves one build or another
// or nothing; the windows of the game; and the registration, whose workers install, wait, activate, are stopped and
// are started again. Each worker runs the real
// bundled script in a context of its own, which sees only what a browser gives a service worker. Where the fakes
// answer, they answer through `order`, so that a test may choose the order of their answers.
//
// What a player would meet that the game must never let happen is written down in `faults`, in words, and what led to
// it in `trace`: the steps and the registration's moves, and with ORVANE_MODEL_TRACE=1 every fetch, keeping and
// letting go as well.
import { createHash, webcrypto } from "node:crypto";
import vm from "node:vm";
import { gunzipSync, gzipSync } from "node:zlib";
import { channel, databaseBytes, openPage, pageStorage } from "./page.mjs";

const scope = "https://orvane.test/game/";
const KiB = 1024;
// The few addresses of a site are met again and again: each is worked out once, as is the hash of each body that the
// sites hold.
const once = (work) => {
  const known = new Map();
  return (key) => {
    if (!known.has(key)) known.set(key, work(key));
    return known.get(key);
  };
};
const pathOf = once((url) => {
  const path = decodeURIComponent(new URL(url).pathname).slice(new URL(scope).pathname.length);
  return path === "" ? "index.html" : path;
});
// An address without its search, as the worker holds files by it.
const bareOf = once((url) => {
  const address = new URL(url);
  address.search = "";
  return address.href;
});
const hrefOf = once((address) => new URL(address, scope).href);
const hashes = new WeakMap();
// Of a buffer, a view of one, or a worker's ArrayBuffer.
const sha256 = (bytes) => {
  const view = bytes instanceof ArrayBuffer ? new Uint8Array(bytes) : bytes;
  if (!hashes.has(bytes)) hashes.set(bytes, createHash("sha256").update(view).digest("base64"));
  return hashes.get(bytes);
};
// The saves' share of the site's storage, as the game leaves it to them.
const savesShare = (quota) => Math.min(2 ** 20, quota / 16);
const startPaths = ["index.html", "orvane.js", "orvane.wasm", "manifest.webmanifest"];
const isStart = (path) => startPaths.includes(path) || /^assets\/pictures\/(title_scene|logo)\//.test(path);
const name = (path) => path.replace(/^assets\/(pictures|sounds)\//, "");
// A kept body as it was fetched: a copy that the worker packed (packing.mjs) undone, or as it is where that cannot be.
const plainOf = (body, headers) => {
  if (!headers.some(([key, value]) => key === "x-orvane-kept" && value === "gzip")) return body;
  try {
    return gunzipSync(body);
  } catch {
    return body;
  }
};
const detailed = Number(process.env.ORVANE_MODEL_TRACE) > 0;
// How many turns of the order late a slow worker is given each answer.
const slowTurns = 8;

// The harness's order of answers when no test chooses it: each in turn.
export const inTurn = {
  schedule: (promise) => promise,
};
// The order of answers that a fast-check scheduler chooses, and when a worker's timer goes off among them: the
// network may be slow.
export const chosenBy = (s) => ({
  schedule: (promise, label) => s.schedule(promise, label),
  timer: (ms) => s.schedule(Promise.resolve(), `${ms} ms`),
  waitAll: () => s.waitAll(),
  count: () => s.count(),
});

class ExtendableEvent {
  constructor(type, init = {}) {
    Object.assign(this, init);
    this.type = type;
    this.extended = [];
  }
  waitUntil(promise) {
    this.extended.push(Promise.resolve(promise));
  }
  // Settles once every promise that it was extended with has, those added meanwhile too; says whether all kept.
  async ended() {
    for (let seen = -1; seen !== this.extended.length;) {
      seen = this.extended.length;
      const results = await Promise.allSettled(this.extended);
      if (seen === this.extended.length) return results.every(({ status }) => status === "fulfilled");
    }
    return true;
  }
}
class FetchEvent extends ExtendableEvent {
  respondWith(answer) {
    if (this.answer) throw new Error("respondWith called twice");
    this.answer = Promise.resolve(answer);
  }
}
class ExtendableMessageEvent extends ExtendableEvent {}

// Defined inside each worker's context, so that what the fakes throw is an Error of the worker's own realm.
const prelude = `globalThis.DOMException = class DOMException extends Error {
  constructor(message = "", name = "Error") { super(message); Object.defineProperty(this, "name", { value: name }); }
  get code() { return { QuotaExceededError: 22, InvalidStateError: 11, NotFoundError: 8 }[this.name] ?? 0; }
};`;

export class Browser {
  // `sites` from makeSites(); `engine` "chromium" or "firefox", which say a full quota each their own way; `kind` the
  // kind of sound that the pages play.
  // `oldGame` the files that an older build left in local storage, by name. `packs` whether the workers have
  // `CompressionStream`, as every engine that the game plays in has now, and so keep the program packed. `savesOrder` the order of the storage's
  // answers to the pages' saves: in turn unless a test chooses it, so that the checks of the worker alone keep the
  // orders of the worker's answers that found their rows.
  constructor({
    sites,
    engine = "chromium",
    kind = "ogg",
    quota = 2 ** 20,
    order = inTurn,
    refusesLookups = false,
    oldGame,
    savesOrder = inTurn,
    packs = false,
    release = false,
    slow = 0,
  }) {
    // Build 1 is the release that players have, whose worker is held only to what a player meets: it cannot be mended.
    this.release = release;
    Object.assign(this, { sites, engine, kind, order, refusesLookups, savesOrder, packs, slow, scheduled: order !== inTurn });
    this.storage = { quota, caches: new Map(), refuseNext: false, deleteRefused: false, ...pageStorage(oldGame) };
    // A first visit's install is judged by the least quota that it met.
    Object.defineProperty(this.storage, "quota", {
      get: () => quota,
      set: (bytes) => {
        // A worker that is handling events as the quota falls may judge a write in one of them by an estimate from
        // before, whichever of its estimates came last: until those events have ended, it is held to the quota before.
        for (const instance of bytes < quota ? (this.instances ?? []) : []) {
          if (instance.alive && instance.underWay > 0) instance.quotaBefore = Math.max(instance.quotaBefore ?? 0, quota);
        }
        quota = bytes;
        this.quotaLow = Math.min(this.quotaLow ?? bytes, bytes);
        const { installing } = this.registration;
        if (installing) installing.leastQuota = Math.min(installing.leastQuota, quota);
      },
    });
    this.oldGame = oldGame ?? {};
    this.network = { online: true, build: 1, remembered: new Map() };
    this.registration = { installing: null, waiting: null, active: null };
    this.windows = [];
    // The windows whose page is being answered, and those with a request under way, once for each request.
    this.starting = new Set();
    this.asking = [];
    this.faults = [];
    this.trace = [];
    this.harness = [];
    this.busy = 0;
    this.answering = 0;
    this.timers = [];
    this.locks = new Map();
    // Counts each turn of the site that a worker begins and each install, so that the two can be told apart in order.
    this.moment = 0;
    // The keepings under way, by each file's path and hash, and how many.
    this.putting = new Map();
    // The last write asked of each address in the caches, by its address.
    this.writing = new Map();
    this.under = new Set();
    this.ids = 0;
    this.epoch = 0;
    // How often the player has cleared the caches, and, by build, how often they had been at the last start that the
    // network gave that build.
    this.cleared = 0;
    this.startedOn = new Map();
    // How many files the caches refused to keep, and saves the database refused for want of room; and how many had
    // been when the player last cleared the caches.
    [this.refusals, this.refusalsCleared] = [0, 0];
    // How many writes the quota refused in all, and how many times a page asked the worker for room for a save.
    [this.refusedCount, this.roomAsks] = [0, 0];
    // The games written, by their files, and the newest that a start must read at least.
    this.games = new Map();
    [this.written, this.days, this.saver] = [0, 0, null];
    this.noteGame(new Map());
    if (oldGame) this.noteGame(new Map(Object.entries(oldGame)));
    [this.durable, this.durableGame] = [this.written, oldGame ? "the older builds' game" : "no game"];
    // How many times the player cleared the caches or the network's build changed, a kept file was spoiled, and one
    // was cut short.
    this.changes = 0;
    this.spoiled = 0;
    this.cuts = 0;
    // Which builds each version of each file belongs to, by its path and hash.
    this.builds = new Map();
    for (const { build, files } of sites) {
      for (const [path, { hash }] of files)
        this.builds.set(`${path} ${hash}`, [...(this.builds.get(`${path} ${hash}`) ?? []), build]);
    }
  }

  // `check` names which of the checks the fault breaks: "whole", "guarded", "room", "refetch", "saves", "killed",
  // "served", "installed", "records", "needless", "fits", "taken", "updated"; or "kept" and "unwritten", which only a
  // row holds the worker to, over a stretch that it marks.
  fault(check, text) {
    if (text.startsWith("the release's worker") && !["whole", "saves", "killed", "taken"].includes(check)) return;
    // The release's pages kept their saves in local storage alone, and never asked its worker for room.
    if (check === "saves" && this.registration.active?.name === "the release's worker") return;
    if (!this.faults.some((fault) => fault.text === text)) this.faults.push({ check, text });
  }
  say(text) {
    this.trace.push(text);
  }
  // Said only in a detailed trace: worked out only then.
  detail(text) {
    if (detailed) this.trace.push(text());
  }

  // Runs `work` in the background, as the browser does an event; what fails in the harness itself is kept to be said.
  background(work) {
    this.busy++;
    const what = { toString: () => String(work).slice(0, 80) };
    this.under.add(what);
    const done = Promise.resolve()
      .then(work)
      .catch((failure) => this.harness.push(failure))
      .finally(() => {
        this.busy--;
        this.under.delete(what);
      });
    return done;
  }
  // Waits until nothing is under way, the player leaving the game alone for a while.
  // What the worker awaits of the platform itself (a body read, a digest) ends in a moment of its own. A page's timer,
  // and a worker's where no scheduler places it, goes off only once nothing else is under way: the seconds that it
  // counts are far longer than the storage takes to answer.
  async settle() {
    for (let quiet = 0, turns = 0; ; turns++) {
      if (turns === 2000) throw new Error(`still under way: ${[...this.under].join(", ")}`);
      await this.order.waitAll?.();
      await new Promise((done) => setImmediate(done));
      quiet = this.answering === 0 && !this.order.count?.() ? quiet + 1 : 0;
      if (quiet < 3) continue;
      if (this.busy === 0) return (this.checkRecords(), this.checkNeed(), this.checkKeptAgain(), this.checkBrink());
      if (this.timers.length) {
        this.timers.sort((a, b) => a.ms - b.ms);
        this.timers.shift().done();
        quiet = 0;
      }
    }
  }
  // A promise that a timer of `ms` keeps.
  timer(ms) {
    return new Promise((done) => this.timers.push({ ms, done }));
  }
  // An answer of the fakes to a worker or a page: given in the order chosen, computed then, and never given once the
  // worker has been stopped or the page has gone; `settled` is called once it has been given, or not.
  //
  // A worker whose thread is busy (a loaded machine, a long digest) is given each answer only some turns of the order
  // later than another is: `slow` names the build whose worker is, if any.
  answer(instance, label, work, { order = this.order, settled = () => {} } = {}) {
    this.answering++;
    if (instance) [instance.awaiting, instance.lastAsked] = [(instance.awaiting ?? 0) + 1, label];
    if (this.brinkAt?.instance === instance && this.brinkAt.listed === undefined && label !== "estimate") this.offBrink();
    const turns = instance?.worker && instance.worker.build === this.slow ? slowTurns : 1;
    let turn = order.schedule(Promise.resolve(), label);
    for (let at = 1; at < turns; at++) turn = turn.then(() => order.schedule(Promise.resolve(), label));
    return new Promise((resolve, reject) => {
      turn.then(async () => {
        try {
          if (!instance || instance.alive) {
            const value = await work();
            if (!instance || instance.alive) resolve(value);
          }
        } catch (failure) {
          if (!instance || instance.alive) reject(failure);
        } finally {
          this.answering--;
          if (instance) instance.awaiting--;
          settled();
        }
      });
    });
  }

  // The builds whose version of `path` has these bytes.
  buildsOf(path, bytes) {
    return bytes ? (this.builds.get(`${path} ${sha256(bytes)}`) ?? []) : [];
  }
  versionName(path, bytes) {
    const builds = this.buildsOf(path, bytes);
    return builds.length ? `${name(path)} of build ${builds.join(" or ")}` : `${name(path)} that is of no build`;
  }

  // ---- The site's storage.

  cacheBytes() {
    let bytes = 0;
    for (const cache of this.storage.caches.values()) for (const entry of cache.values()) bytes += entry.body.length;
    return bytes;
  }
  // Every entry of every cache of the site.
  keptEntries() {
    return [...this.storage.caches.values()].flatMap((cache) => [...cache.values()]);
  }
  usage() {
    return this.cacheBytes() + databaseBytes(this.storage.database.files);
  }
  atLimit() {
    return this.usage() + KiB / 2 > this.storage.quota;
  }
  quotaError(errors) {
    return this.engine === "firefox"
      ? Object.assign(new errors.Error("NS_ERROR_FILE_NO_DEVICE_SPACE"), { name: "NS_ERROR_FILE_NO_DEVICE_SPACE" })
      : new errors.DOMException("The quota has been exceeded.", "QuotaExceededError");
  }
  // Whether every start file of `build` is kept, as its build has it.
  startKept(build) {
    const site = this.sites[build - 1];
    return [...site.files].every(([path, { hash }]) => !isStart(path) || this.kept(path, hash));
  }
  kept(path, hash) {
    for (const cache of this.storage.caches.values()) {
      for (const entry of cache.values()) if (entry.path === path && entry.hash === hash) return true;
    }
    return false;
  }
  // Whether the version of `path` with `hash` is kept under the revision that names it, by a worker that says so to
  // another: the release's worker keeps a file without the site's lock that today's take for it.
  keptUnder(path, hash) {
    const revision = (url) => new URL(url).searchParams.get("__WB_REVISION__");
    for (const cache of this.storage.caches.values()) {
      for (const { path: at, hash: version, url, by } of cache.values()) {
        if (at === path && version === hash && revision(url) === hash && by !== "the release's worker") return true;
      }
    }
    return false;
  }
  // The files kept now, to hold the worker to later: none of them may have gone, but for one kept in its place.
  rememberKept() {
    this.remembered = [...this.storage.caches.values()]
      .flatMap((cache) => [...cache.values()])
      .filter(({ url }) => url.includes("__WB_REVISION__"));
  }
  keptAsBefore() {
    for (const { path, hash, plain } of this.remembered ?? []) {
      if (!this.kept(path, hash)) this.fault("kept", `${this.versionName(path, plain)} was let go of, and nothing came in its place`);
    }
  }
  // A write to the caches by `instance`: the room that another worker's keeping counts from its first estimate of the
  // usage may have changed under it since, and what it let go of, kept again, is no longer its own doing alone. Nor
  // is it where a note or a record went, by any worker: a keeping counts the room that those give back only once it
  // estimates the usage again.
  noteCacheWrite(instance, noteGone = false) {
    for (const other of this.instances ?? []) {
      if (other !== instance || noteGone) other.othersWrote = (other.othersWrote ?? 0) + 1;
    }
    for (const letting of this.lettings ?? []) if (letting.instance !== instance || noteGone) letting.alone = false;
  }
  // How many times a record of a build's files, or the note that the quota cannot hold a newer build's start, was
  // written or deleted; and later whether it still is as often: for a stretch in which only installs of one build fail.
  noteWritten(url) {
    if (/service-worker\.js\?(record=|newer$)/.test(url)) this.recordWrites = (this.recordWrites ?? 0) + 1;
  }
  rememberWrites() {
    this.writesBefore = this.recordWrites ?? 0;
  }
  writtenAsBefore() {
    const times = (this.recordWrites ?? 0) - this.writesBefore;
    if (times) this.fault("unwritten", `the records and the note of a newer build were written or deleted ${times} times`);
  }
  // The build that the note of the build that plays names, if any.
  playingNoted() {
    const note = this.noteEntry("playing");
    if (!note) return undefined;
    // The release's note names no stamp.
    const { stamp } = JSON.parse(note.body);
    if (stamp === undefined) return this.release ? 1 : undefined;
    return this.sites.find((site) => stampOf(site) === stamp)?.build;
  }
  // The bytes that the kept start files of the builds that play, wait or install take, each version once, as a giving
  // of room that begins now knows them. The build that the note of the build that plays names is guarded too: where a
  // newer build took over without its start kept, a start without a network plays that build's.
  guardedStartBytes() {
    const noted = this.playingNoted();
    const builds = [...this.guardedBuilds(Infinity).map(([{ build }]) => build), ...(noted ? [noted] : [])];
    const versions = new Set(
      builds.flatMap((build) =>
        [...this.sites[build - 1].files].filter(([path]) => isStart(path)).map(([path, { hash }]) => `${path} ${hash}`),
      ),
    );
    const counted = new Map();
    for (const cache of this.storage.caches.values()) {
      for (const { path, hash, body } of cache.values()) {
        if (versions.has(`${path} ${hash}`)) counted.set(`${path} ${hash}`, body.length);
      }
    }
    return [...counted.values()].reduce((sum, bytes) => sum + bytes, 0);
  }
  // The bytes of the worker's notes, which it gives no save room from: each a few bytes, but for the note of the build
  // that plays and the record of one that waits or installs, or that took over without its start, which name their
  // files. The record of any other build is not needed, and is not counted.
  noteBytes() {
    const { active, waiting, installing } = this.registration;
    // The build that took over without its start kept is guarded by its record until the note names it.
    const unnoted = active && active.build !== this.playingNoted() ? [active] : [];
    const builds = [waiting, installing, ...unnoted].filter(Boolean);
    const recorded = new Set(builds.map(({ build }) => stampOf(this.sites[build - 1])));
    let bytes = 0;
    for (const cache of this.storage.caches.values()) {
      for (const { url, body } of cache.values()) {
        if (url.includes("__WB_REVISION__")) continue;
        const record = url.includes("?record=") ? JSON.parse(body) : null;
        if (!record || recorded.has(record.stamp)) bytes += body.length;
      }
    }
    return bytes;
  }
  keptStarts() {
    return this.sites.map(({ build }) => build).filter((build) => this.startKept(build));
  }
  // The builds whose records the cache holds, each known by its stamp.
  recordedBuilds() {
    const records = this.keptEntries().filter(({ url }) => url.includes("service-worker.js?record="));
    const stamps = new Set(records.map(({ body }) => JSON.parse(body).stamp));
    return new Set(this.sites.filter((site) => stamps.has(stampOf(site))).map(({ build }) => build));
  }
  // The builds whose start files no worker may let go of: the one that plays, and one that installs or waits. A build
  // that installs beside another is guarded once its record of its files is kept: until then no record names its
  // files, and they are of no build, as they stay where the record is refused, which fails the install. So is one whose
  // record an earlier install of it left (the browser killed it), for a letting go that began its turn of the site
  // `since` the install began: the worker can know of it by that record. A first visit writes no record, and no other
  // worker keeps beside it.
  guardedBuilds(since = 0) {
    const { active, waiting, installing } = this.registration;
    const known = since > (installing?.installingSince ?? Infinity) && this.recordedBuilds().has(installing.build);
    const recorded = installing && (installing.recorded || !active || known);
    return [
      [active, "plays"],
      [waiting, "waits"],
      [recorded ? installing : null, "installs"],
    ].filter(([worker]) => worker);
  }

  cacheStorage(instance) {
    const { storage } = this;
    const errors = instance.errors;
    const finder = (cacheName) => {
      const entries = () => storage.caches.get(cacheName) ?? new Map();
      return (request, { ignoreSearch = false } = {}) => {
        const href = hrefOf(String(request.url ?? request));
        if (!ignoreSearch) return entries().get(href);
        const url = new URL(href);
        url.search = "";
        for (const entry of entries().values()) if (entry.bare === url.href) return entry;
        return undefined;
      };
    };
    const cacheOf = (cacheName) => {
      const entries = () => storage.caches.get(cacheName) ?? new Map();
      const find = finder(cacheName);
      return {
        match: (request, options) =>
          this.answer(instance, "cache.match", () => {
            const entry = find(request, options);
            return entry && responseOf(entry);
          }),
        // Every entry at the address, or at its path where the search is ignored.
        matchAll: (request, options) =>
          this.answer(instance, "cache.matchAll", () => {
            if (!request) return [...entries().values()].map(responseOf);
            if (!options?.ignoreSearch) return [find(request, options)].filter(Boolean).map(responseOf);
            const url = new URL(request.url ?? request, scope);
            url.search = "";
            return [...entries().values()].filter(({ bare }) => bare === url.href).map(responseOf);
          }),
        keys: (request, options) => {
          if (!request && this.brinkAt?.instance === instance) this.brinkAt.listed ??= true;
          if (!request && this.startWhenListed) this.startsAsListed(instance);
          // Or the second time that the worker that plays lists its cache: as it looks again just before it lets files go.
          if (!request && this.startWhenRelisted && instance.worker === this.registration.active) {
            this.relistings = (this.relistings ?? 0) + 1;
            if (this.relistings === 2) this.startsAsListed(instance);
          }
          return this.answer(instance, "cache.keys", () => {
            if (this.engine === "firefox" && this.refusesLookups && this.atLimit()) throw this.quotaError(errors);
            const found = request ? [find(request, options)].filter(Boolean) : [...entries().values()];
            // A worker judges what to let go of by its last look at the whole cache, and by the usage that it
            // estimated before its first look since.
            if (!request) [instance.looked, instance.listedSince] = [this.letGo ?? 0, instance.listedSince ?? this.letGo ?? 0];
            // A keeping's rounds count the usage from its first estimate, which its first listing follows at once.
            if (!request && instance.lastAsked === "estimate") instance.othersFrom = instance.othersAtEstimate;
            // The worker reads a listed request's address alone: each entry's is made once.
            return found.map((entry) => (entry.request ??= new Request(entry.url)));
          });
        },
        put: (request, response) => {
          // A file's keeping is under way from the moment that it is asked for.
          const asked = new URL(request.url ?? request, scope);
          const revision = asked.searchParams.get("__WB_REVISION__");
          const putting = revision ? `${pathOf(asked.href)} ${revision}` : asked.href;
          // An install's record is its from the moment that it is asked for: a delete asked after it goes after it.
          if (asked.href.includes("service-worker.js?record=") && instance.worker.state === "installing") {
            instance.worker.recordAsked = asked.href;
          }
          this.putting.set(putting, (this.putting.get(putting) ?? 0) + 1);
          const [earlier, written] = this.inOrder(asked.href);
          const done = () => {
            const left = this.putting.get(putting) - 1;
            if (left) this.putting.set(putting, left);
            else this.putting.delete(putting);
            written();
          };
          return this.answer(instance, "cache.put", async () => {
            await earlier;
            const url = new URL(request.url ?? request, scope).href;
            if (response.status === 206 || response.type === "error") throw new errors.TypeError("not a whole answer");
            const body = Buffer.from(await response.arrayBuffer());
            const cache = storage.caches.get(cacheName);
            if (!cache) return;
            const before = cache.get(url)?.body.length ?? 0;
            if (url.endsWith("service-worker.js?refused")) this.noteRefusedAt(JSON.parse(body).usage);
            if (storage.refuseNext || this.usage() - before + body.length > storage.quota) {
              storage.refuseNext = false;
              this.refusedCount++;
              if (url.includes("__WB_REVISION__")) this.refusals++;
              this.say(`refused to keep ${url} for ${instance.worker.name}`);
              throw this.quotaError(errors);
            }
            const [path, bare] = [pathOf(url), url.replace(/\?.*/, "")];
            const { status } = response;
            const headers = [...response.headers];
            const plain = plainOf(body, headers);
            const entry = { url, path, bare, body, plain, hash: sha256(plain), status, headers, by: instance.worker.name };
            cache.set(url, entry);
            if (instance.worker.name === "the release's worker") this.releaseWrites = (this.releaseWrites ?? 0) + 1;
            // What is kept since the brink takes its room: a file, or a note that a page's word has a worker write.
            if (this.brinkAt) this.brinkAt.keptSince += body.length - before;
            this.noteCacheWrite(instance);
            // A file that a start does not need takes only the room that is free: one that a worker keeps after it
            // let a file go took room that was free beside that file, unless it is one that went and came back.
            const back = (this.lettings ?? []).some((letting) => letting.entry.url === url);
            const takesFree = !before && !back && url.includes("__WB_REVISION__") && !isStart(path);
            for (const letting of this.lettings ?? []) {
              const { instance: by, entry: gone, alone } = letting;
              if (by === instance && gone.url === url && gone.hash === entry.hash) letting.back = alone;
              if (by === instance && takesFree) (letting.keptAfter ??= []).push(entry);
            }
            this.noteWritten(url);
            if (url.includes("service-worker.js?record=") && instance.worker.state === "installing") {
              instance.worker.recorded = true;
              // A step may have the browser killed just then.
              if (this.killWhenRecorded) {
                this.killWhenRecorded = false;
                this.background(() => this.kill());
              }
            }
            // A first visit takes its page over as soon as its start is kept: the rest comes after.
            const { worker } = instance;
            if (worker.first && worker.state === "installing" && url.includes("__WB_REVISION__") && !isStart(path)) {
              this.fault("installed", `${worker.name} kept ${name(path)} on a first visit before it took its page over`);
            }
            const as = url.replace(scope, "");
            this.detail(() => `${instance.worker.name} kept ${this.versionName(path, plain)} as ${as}`);
            this.checkKeeping(instance, entry);
          }, { settled: done });
        },
        delete: (request, options) => {
          // A cache does what it is asked in the order asked: a delete is held to the builds guarded when it was.
          const guarded = this.guardedBuilds(instance.turnSince ?? 0);
          this.checkRecordLetGo(instance, hrefOf(String(request.url ?? request)));
          const [earlier, written] = this.inOrder(hrefOf(String(request.url ?? request)));
          const deleted = async () => {
            await earlier;
            // Firefox at the brim of the site's limit refuses a delete, and lets the next one through, the same
            // asked again among them.
            const refused = this.engine === "firefox" && this.atLimit() && !storage.deleteRefused;
            storage.deleteRefused = refused;
            if (refused) throw this.quotaError(errors);
            const entry = find(request, options);
            if (!entry) return false;
            this.checkLettingGo(instance, entry, guarded);
            this.noteLettingGo(instance, entry, guarded);
            if (instance.worker.name === "the release's worker") (this.releaseLetGo ??= []).push([this.letGo ?? 0, entry.body.length]);
            this.countLetGo(entry);
            storage.caches.get(cacheName)?.delete(entry.url);
            this.noteCacheWrite(instance, !entry.url.includes("__WB_REVISION__"));
            this.noteWritten(entry.url);
            this.detail(() => `${instance.worker.name} let go of ${this.versionName(entry.path, entry.plain)}`);
            return true;
          };
          return this.answer(instance, "cache.delete", deleted, { settled: written });
        },
        add: () => Promise.reject(new errors.Error("not used by the game")),
        addAll: () => Promise.reject(new errors.Error("not used by the game")),
      };
    };
    return {
      open: (cacheName) =>
        this.answer(instance, "caches.open", () => {
          if (!storage.caches.has(cacheName)) storage.caches.set(cacheName, new Map());
          return cacheOf(cacheName);
        }),
      has: (cacheName) => this.answer(instance, "caches.has", () => storage.caches.has(cacheName)),
      delete: (cacheName) => this.answer(instance, "caches.delete", () => storage.caches.delete(cacheName)),
      keys: () =>
        this.answer(instance, "caches.keys", () => {
          if (this.engine === "firefox" && this.refusesLookups && this.atLimit()) throw this.quotaError(errors);
          return [...storage.caches.keys()];
        }),
      match: (request, { cacheName, ...options } = {}) =>
        this.answer(instance, "caches.match", async () => {
          const url = String(request.url ?? request);
          if (this.engine === "firefox" && this.refusesLookups && this.atLimit() && !url.includes("__WB_REVISION__")) {
            throw this.quotaError(errors);
          }
          const names = cacheName ? [cacheName] : [...storage.caches.keys()];
          for (const each of names.filter((at) => storage.caches.has(at))) {
            const found = finder(each)(request, options);
            if (found) return responseOf(found);
          }
          return undefined;
        }),
    };
  }

  // A cache writes an entry in the order that its writes were asked, whatever order the answers come in: a put or a
  // delete waits until each asked before it of the same address has been done, or given up with its worker. Says what
  // to wait on, and what to call once done.
  inOrder(url) {
    const earlier = this.writing.get(url) ?? Promise.resolve();
    let written;
    const done = new Promise((given) => (written = given));
    this.writing.set(url, done);
    return [earlier, written];
  }

  // What a worker keeps leaves the saves their share, of the quota as the worker last learnt it: one that falls between
  // the worker's estimate and its write is not one that it could judge by, and the next keeping, or a save's call for
  // room, gives the saves their share again. Nor is one that falls while the event that writes is under way: a page's
  // request may write by its own estimate, though the keeping beside it has estimated since. Nor is the room that the
  // release's worker took since the worker's last estimate.
  checkKeeping(instance, entry) {
    const path = pathOf(entry.url);
    if (!entry.url.includes("__WB_REVISION__")) return;
    const quota = Math.max(this.storage.quota, instance.estimated ?? 0, instance.quotaBefore ?? 0);
    const kept = this.cacheBytes();
    // The release's worker keeps without the site's turn: what it kept since this worker's last estimate, this worker
    // could not count.
    const unseen = instance.worker.name !== "the release's worker" && (this.releaseWrites ?? 0) !== (instance.releaseWritesSeen ?? 0);
    if (kept > quota - savesShare(quota) / 2 && !unseen) {
      this.fault(
        "room",
        `${instance.worker.name} kept ${this.versionName(path, entry.plain)}, which left the kept files ${kept} bytes of a quota of ${quota}: the saves have less than half their share of ${savesShare(quota)}`,
      );
    }
    const revision = new URL(entry.url).searchParams.get("__WB_REVISION__");
    if (path !== "index.html" && revision !== entry.hash) {
      this.fault("served", `${instance.worker.name} kept ${this.versionName(path, entry.plain)} under another version's hash`);
    }
  }
  // No start file of a build that plays, waits or installs is let go of.
  checkLettingGo(instance, entry, guarded) {
    const path = pathOf(entry.url);
    if (!isStart(path)) return;
    // A copy kept under the revision of another version (the release kept the network's page under its own page's) is
    // not where a start of the build that has those bytes looks for it.
    const revision = new URL(entry.url).searchParams.get("__WB_REVISION__");
    if (revision && revision !== entry.hash) return;
    for (const [worker, does] of guarded) {
      if (this.sites[worker.build - 1].files.get(path).hash !== entry.hash) continue;
      // Kept twice, it is not lost.
      const copies = this.keptEntries();
      if (copies.filter(({ hash, path: at }) => hash === entry.hash && at === path).length > 1) continue;
      this.fault(
        "guarded",
        `${instance.worker.name} let go of ${name(path)} of build ${worker.build}, whose start it is and which ${does}`,
      );
    }
  }
  // Nor is the record of a build that waits or installs, by which every other keeping guards its start, once that
  // build has asked for it to be kept: its own worker alone lets it go, where its install fails. The build that plays
  // is guarded by its note instead.
  checkRecordLetGo(instance, url) {
    if (!url.includes("service-worker.js?record=")) return;
    const { installing, waiting, active } = this.registration;
    for (const [worker, does] of [[installing, "installs"], [waiting, "waits"]]) {
      if (!worker || worker.recordAsked !== url || worker.build === instance.worker.build) continue;
      // Where the player cleared the caches since, there is nothing to let go of until it is asked for again.
      const kept = [...this.storage.caches.values()].some((cache) => cache.has(url));
      if (!kept && !this.putting.has(url)) continue;
      if (worker.build === active?.build) continue;
      const text = `${instance.worker.name} let go of the record of build ${worker.build}, which ${does}`;
      // The build that installs may let go of the record of the one that waits, which its install replaces: that
      // is judged once the install has ended, by whether it did.
      if (worker === waiting && instance.worker === installing) (instance.worker.replacing ??= []).push({ worker, text });
      else this.fault("guarded", text);
    }
  }
  // The build that waits when an install ends is replaced by it, if it installed: a record of the build that waited,
  // let go of by that install, is let go of for good reason only then.
  judgeReplacing(worker, installed) {
    for (const { worker: waiter, text } of worker.replacing ?? []) {
      if (!installed || this.registration.waiting !== waiter) this.fault("guarded", `${text}, and the install did not replace it`);
    }
    worker.replacing = [];
  }

  // A build that took over from the release without its start kept has it kept again once a start with a network has
  // played it and all that it set going has ended, while the network still has that build and nothing changed the
  // ground: where the quota holds that start beside the release's kept start and the saves' share, and refused nothing
  // since the takeover.
  checkKeptAgain() {
    const { unkept } = this;
    if (!unkept || unkept.due === null) return;
    const { worker, due } = unkept;
    unkept.due = null;
    if (this.startKept(worker.build)) return void (this.unkept = null);
    if (due !== this.epoch || this.registration.active !== worker || this.network.build !== worker.build) return;
    if (this.refusedCount) return;
    const bytes = (build) =>
      [...this.sites[build - 1].files].filter(([path]) => isStart(path)).reduce((sum, [, file]) => sum + file.bytes.length, 0);
    const quota = Math.min(this.storage.quota, this.quotaLow ?? Infinity);
    const saves = Math.max(savesShare(quota), databaseBytes(this.storage.database.files));
    if (bytes(worker.build) + bytes(1) + saves + 4 * KiB > quota) return;
    this.fault("updated", `build ${worker.build} took over from the release without its start kept, and a start with a network that played it did not keep it again`);
  }

  // Once a newer build has taken over and let the build before go, with no other build installing or waiting since,
  // no record of a build is left: a start can play none of them. A worker stopped meanwhile does that at its next start.
  checkRecords() {
    const { takeover } = this;
    const { active, waiting, installing } = this.registration;
    if (!takeover || active !== takeover.worker || waiting || installing || this.installs !== takeover.installs) return;
    if (active.state !== "activated" || !takeover.instance?.alive || active.instance !== takeover.instance) return;
    // Firefox at the brim of the site's limit may refuse to list the cache, and the records are then left for later.
    if (this.refusesLookups) return;
    // A build that took over without its start kept whole lets the build before go, the records with it, only once a
    // start has kept its start again.
    if (!this.startKept(active.build)) return;
    // Its own record stays where the note of the build that plays could not be written in its place.
    const own = stampOf(this.sites[active.build - 1]);
    for (const cache of this.storage.caches.values()) {
      for (const { url, body } of cache.values()) {
        if (!url.includes("service-worker.js?record=")) continue;
        const { stamp } = JSON.parse(body);
        if (stamp === own) continue;
        const build = this.sites.find((site) => stampOf(site) === stamp)?.build;
        this.fault("records", `the record of build ${build} was left after build ${active.build} took over, though no start can play it`);
      }
    }
  }

  // The disk at the brink: at the next keeping of the build that plays, with every start file kept and nothing else
  // under way, the quota is set where the room for its files is, to the byte, the size of the least of its pictures
  // that are not kept, as a disk that fills or empties stops at any byte. The room is a whole number of bytes only at
  // some quotas: until they can be met, the brink waits for a later keeping.
  atBrink(instance) {
    if (!this.brink || this.brinkAt) return;
    const { worker } = instance;
    const { active, waiting, installing } = this.registration;
    if (worker !== active || worker.state !== "activated" || waiting || installing) return;
    // A keeping estimates the usage in the site's turn, and lists the cache next; a giving of room, for one, does not.
    if (this.holders?.get("orvane room") !== instance) return;
    if (worker.name === "the release's worker" || !this.network.online || this.network.build !== worker.build) return;
    const record = this.ownRecordOf(worker.build);
    if (!record) return;
    if (!this.startKept(worker.build)) return this.startBrink(instance, record);
    const unkept = this.unkeptPictures(worker.build);
    if (!unkept.length) return this.overBrink(instance, record);
    const [least] = unkept.sort(([, a], [, b]) => a.bytes.length - b.bytes.length);
    const size = least[1].bytes.length;
    const at = this.brinkQuota(instance, record, size);
    // Here a whole number of bytes: the room is one only at some quotas.
    if (!at || !Number.isInteger(at.quota) || size < at.quota / 32) return;
    const { quota, records, usage } = at;
    this.stopDisk(quota, `${name(least[0])} of ${size} bytes just fits`);
    this.brinkAt = {
      instance,
      worker,
      quota,
      size,
      records,
      usage,
      listed: undefined,
      keptSince: 0,
      ground: this.ground(),
    };
  }
  // The quota at which `roomLeft` is `room` to the byte, with the room of the build's `record` and the usage now: the
  // quota, less the saves' sixteenth, the record's room, in Firefox the journal's eighth, and the usage. None where the
  // worker's limit would not be that quota, as where a refusal that it can know of was at a lower usage.
  brinkQuota(instance, record, room) {
    const records = Math.ceil(1.25 * record.body.length);
    const usage = this.usage();
    const quota = (16 * (room + records + usage)) / (this.engine === "firefox" ? 13 : 15);
    if (this.roomLeft(quota, records, usage) !== room || quota > 2 ** 22 || instance.refusedAt < quota) return null;
    return { quota, records, usage };
  }
  stopDisk(quota, where) {
    this.brink = false;
    this.storage.quota = quota;
    this.say(`the disk stops where ${where}: a quota of ${quota}`);
  }
  // At the brink of a start: where start files of the build are missing, with no copy of them kept at all, the quota
  // is set so that the room left is their size, to the byte, within the margin that counts such room as none. They
  // take that room, and nothing is let go of for them.
  startBrink(instance, record) {
    const { files, start } = JSON.parse(record.body);
    const site = this.sites[instance.worker.build - 1];
    const missing = files.slice(0, start).filter(([path]) => !this.kept(path, site.files.get(path)?.hash));
    const copies = this.keptEntries().filter(({ url }) => url.includes("__WB_REVISION__"));
    if (missing.some(([path]) => copies.some((entry) => entry.path === path))) return;
    const size = missing.reduce((sum, [, , bytes]) => sum + bytes, 0);
    const quota = size && this.brinkQuota(instance, record, size)?.quota;
    if (!quota || size >= quota / 32) return;
    this.stopDisk(quota, `the start's ${size} bytes missing just fit, within the margin`);
  }
  // Past the brink, where every picture is kept: the quota is set where the kept files are over their room by just so
  // much that, once the files needed least have gone to give it back, one of them proves not to be needed after all,
  // to the byte. The rule's order is read from the build's record: its own files that a start does not need, from the
  // last. Where files of no build are kept too, they would go first, and the brink waits for a later keeping.
  overBrink(instance, record) {
    const { worker } = instance;
    const site = this.sites[worker.build - 1];
    const { files, start } = JSON.parse(record.body);
    const own = new Set(files.map(([path]) => path));
    const kept = this.keptEntries().filter(({ url }) => url.includes("__WB_REVISION__"));
    if (kept.some((entry) => !own.has(entry.path) || site.files.get(entry.path)?.hash !== entry.hash)) return;
    const sizes = files
      .slice(start)
      .filter(([path]) => !/\.(ogg|mp3)$/.test(path) || path.endsWith(`.${this.kind}`))
      .reverse()
      .map(([path]) => [path, kept.find((entry) => entry.path === path)?.body.length])
      .filter(([, size]) => size !== undefined);
    // The files needed least go until the room is none or more; the last of them to go is put back first, where it
    // fits. With the room `least - gone`, where `least` is the smallest of the `gone`, and smaller than every file that
    // went after it, it alone fits once they have all gone, in a room of exactly its size.
    for (let last = 1, gone = sizes[0]?.[1]; last < sizes.length; last++) {
      gone += sizes[last][1];
      const went = sizes.slice(0, last + 1).map(([, size]) => size);
      const least = Math.min(...went);
      const at = went.lastIndexOf(least);
      if (at === last) continue;
      // The room to the byte: the rule counts the saves' share in fractions of a byte, and so may the quota here.
      const quota = this.brinkQuota(instance, record, least - gone)?.quota;
      if (!quota || gone - least < quota / 32) continue;
      return this.stopDisk(quota, `${name(sizes[at][0])} of ${least} bytes, let go of to give room back, just fits`);
    }
  }
  // What a keeping's room turns on, besides the quota: a clear, a network's change, a file let go of, an install, a
  // refusal, a page's call for room.
  ground() {
    return [this.epoch, this.changes, this.letGo ?? 0, this.installs ?? 0, this.refusedCount, this.roomAsks];
  }
  // The least usage at which a refusal is written down in the cache now, which a worker started now reads as its limit;
  // and each refusal written down while a worker runs, which it may have noted itself (a refused note too).
  refusedAt() {
    const note = this.noteEntry("refused");
    return note ? JSON.parse(note.body).usage : Infinity;
  }
  noteRefusedAt(usage) {
    for (const instance of this.instances ?? []) {
      if (instance.alive) instance.refusedAt = Math.min(instance.refusedAt, usage);
      else this.instances.delete(instance);
    }
  }
  // The brink was met by an estimate that no keeping's listing followed: it waits for the next.
  offBrink() {
    this.brink = true;
    this.brinkAt = null;
  }
  unkeptPictures(build) {
    const files = [...this.sites[build - 1].files];
    const pictures = files.filter(([path]) => path.startsWith("assets/pictures/") && !isStart(path));
    return pictures.filter(([path, { hash }]) => !this.kept(path, hash));
  }
  // The note of the build that plays, or the record, that `build` wrote of its own files.
  ownRecordOf(build) {
    const stamp = stampOf(this.sites[build - 1]);
    return this.recordEntries().find(({ body }) => JSON.parse(body).stamp === stamp);
  }
  // The kept records of builds' files: the note of the build that plays, and each build's record.
  recordEntries() {
    return this.keptEntries().filter(({ url }) => /service-worker\.js\?(record=|playing$)/.test(url));
  }
  // The worker's note of `name`, as kept, if it is.
  noteEntry(name) {
    return this.keptEntries().find(({ url }) => url.endsWith(`service-worker.js?${name}`));
  }
  // Once the keeping that met the brink has ended, with nothing changed under it, none of the pictures that it did not
  // keep fits in the room that it had: the room at the brink, less what any worker or page kept since.
  checkBrink() {
    const at = this.brinkAt;
    if (!at?.listed) return;
    this.brinkAt = null;
    const { worker, instance, quota, size, records, usage, keptSince, ground } = at;
    const { active, waiting, installing } = this.registration;
    const same = this.ground().every((value, index) => value === ground[index]);
    if (!same || this.storage.quota !== quota || !instance.alive || active !== worker || waiting || installing) return;
    const free = this.roomLeft(quota, records, usage) - keptSince;
    for (const [path, { bytes }] of this.unkeptPictures(worker.build)) {
      if (bytes.length > free || free < savesShare(quota) / 2) continue;
      this.fault("fits", `${worker.name} left ${this.versionName(path, bytes)} out, though ${free} bytes of a quota of ${quota} are free for it`);
    }
  }

  // A file of a build that a start may play, let go of by a keeping, or to give room: what it was let go for must need
  // it, so that, once all is done, the room left is less than the file would take. Held only to a worker that knows of
  // no refusal at a usage below the quota (a refusal lowers its limit below the quota, for a day), between two quiet
  // moments in which the quota refused nothing and no page asked for room for a save (which takes at least 64 KiB), and
  // for as long as the quota is no more than the least it was since the quiet moment before the file went, and the
  // caches have not been cleared.
  noteLettingGo(instance, entry, guarded) {
    if (!entry.url.includes("__WB_REVISION__") || isStart(entry.path)) return;
    if (/\.(ogg|mp3)$/.test(entry.path) && !entry.path.endsWith(`.${this.kind}`)) return;
    const builds = [...guarded.map(([worker]) => worker.build), instance.worker.build];
    if (!builds.some((build) => this.sites[build - 1].files.get(entry.path)?.hash === entry.hash)) return;
    // The worker may have judged the room by the least quota since the last quiet moment.
    const quota = Math.min(this.storage.quota, this.quotaLow ?? Infinity);
    // The release's worker lets files go without the site's turn that today's take for it: what it let go of after
    // another worker's last look at the cache, and between that worker's estimate of the usage and its first look
    // after, that worker cannot have known of, and counts as kept still.
    const after = this.letGo ?? 0;
    const looked = Math.min(instance.looked ?? after, after);
    const within = ([at], from = Infinity, to = -Infinity) => at >= from && at < to;
    const unseen = (this.releaseLetGo ?? [])
      .filter((going) => within(going, looked, after) || within(going, instance.estimatedAt, instance.listedSince))
      .reduce((sum, [, size]) => sum + size, 0);
    const alone = (instance.othersWrote ?? 0) === (instance.othersFrom ?? 0);
    const by = instance.worker.name;
    // A kept copy cut short under a keeping, by a quit that the model lets come at any moment, gave back room that the
    // keeping counted as kept: one that estimated the usage before the cut, or whose file went before it. The cuts are
    // counted as the keeping estimated.
    const cuts = instance.cutsAtEstimate ?? this.cuts;
    (this.lettings ??= []).push({ entry, quota, changes: this.changes, cuts, by, instance, after, unseen, alone });
  }
  // How many bytes the workers have let go of, those that the check of need counts or not: the room that a file let go
  // of was needed for is judged without what went after it for other reasons, an older build's files at a takeover.
  countLetGo(entry) {
    this.letGo = (this.letGo ?? 0) + entry.body.length;
  }
  // The room that the worker leaves for a newer build's record, to the byte: a quarter more than its own, as the note
  // of the build that plays, or a record, shows it; a few KiB where neither is kept.
  recordsRoom() {
    const records = this.recordEntries();
    return records.length ? Math.max(...records.map(({ body }) => Math.ceil(1.25 * body.length))) : 4 * KiB;
  }
  // The room left for files as the worker counts it at `quota` with `usage`: it leaves the saves their share and
  // `records` for a newer build's record, and in Firefox the room of the journal of its cache's writes.
  roomLeft(quota, records, usage) {
    const journal = this.engine === "firefox" ? Math.min(2 ** 19, quota / 8) : 0;
    return quota - savesShare(quota) - records - journal - usage;
  }
  checkNeed() {
    const lettings = this.lettings ?? [];
    const counts = [this.refusedCount, this.refusals, this.roomAsks];
    const before = this.countsQuiet ?? [0, 0, 0];
    [this.lettings, this.quotaLow, this.countsQuiet] = [[], this.storage.quota, counts];
    if (counts.some((count, at) => count !== before[at])) return;
    const { quota } = this.storage;
    const free = this.roomLeft(quota, this.recordsRoom(), this.usage());
    // A worker that was cut short, or knows of a refusal below the quota, judged the room by other measures: what it
    // let go of is not held to need, and counts as gone for other reasons. So does what the release's worker let go
    // of: it lets go of every file that is not its build's, for no need of room.
    const judged = ({ instance, by }) =>
      !instance.cutShort && instance.refusedAt >= quota && by !== "the release's worker";
    for (const { entry, quota: then, changes, cuts, by, instance, after, unseen, back, keptAfter = [] } of lettings) {
      if (quota > then || changes !== this.changes || cuts !== this.cuts || !judged({ instance, by })) continue;
      // What went after it, but for the files that it was let go of with, and what the worker could not have seen go.
      const later = lettings
        .filter((other) => other.after > after && judged(other))
        .reduce((sum, other) => sum + other.entry.body.length, 0);
      // A file that the same worker kept again, with nothing let go of after it whose room it may have taken, and no
      // other worker's write between, is judged by the room that it would have left had it not come back.
      const keptNow = this.kept(entry.path, entry.hash);
      if (keptNow && (!back || later)) continue;
      const again = keptNow ? entry.body.length : 0;
      const since = (this.letGo ?? 0) - after - entry.body.length - later + unseen;
      // What the worker kept after it of the files that a start does not need, and keeps still, is room that was free.
      const taken = keptAfter.filter(({ path, hash }) => this.kept(path, hash)).reduce((sum, { body }) => sum + body.length, 0);
      if (entry.body.length <= free + again + taken - since) {
        const what = `${this.versionName(entry.path, entry.plain)}${again ? " and kept it again" : ""}`;
        this.fault("needless", `${by} let go of ${what}, though ${free} bytes of a quota of ${quota} are free beside it`);
      }
    }
  }

  // ---- The network, and the browser's own cache in front of it, which keeps what it was last given for each address
  // and serves it to a plain request, with or without a network.

  // What the network has for `url` now: its body, or nothing.
  networkFile(url) {
    if (!this.network.online || !this.network.build) return undefined;
    const site = this.sites[this.network.build - 1];
    const path = pathOf(url);
    return path === "service-worker.js" ? Buffer.from(site.script) : site.files.get(path)?.bytes;
  }
  // Whether a worker's request asks for a file that is kept, or whose keeping is under way, as it asks: what another
  // keeping starts to keep only after that, the worker could not have known of. What was asked for is the version that
  // the request's hash names, or without one what the network has.
  //
  // A file asked for without a hash is a page's on the network's build, which the worker knows by that build's listing
  // on the network: where the network's build has changed since the start of a window that is asking for a file, the
  // worker can no longer know which version that window's build has, nor that it is kept.
  keptAsAsked(request) {
    const path = pathOf(request.url);
    const changed = this.asking.some(({ changes }) => changes !== this.changes);
    if (!request.integrity && path !== "index.html" && changed) return false;
    const body = this.networkFile(request.url);
    const asked = request.integrity ? request.integrity.replace(/^sha256-/, "") : body && sha256(body);
    return Boolean(asked) && (this.kept(path, asked) || this.putting.has(`${path} ${asked}`));
  }
  // `unfit` is the asking worker's keepings' fetches whose copy on the network was not its build's, each by the file's
  // path and the hash asked for, to the count of changes when it came, and `unfitWhenAsked` whether this one was among
  // them as it was asked: asked again while the network's build is the same, the keeping fetches the whole file only to
  // throw it away again. A worker started anew knows none of them. `heldWhenAsked` is the hash of the file that the
  // worker held in its hand as it asked, where it held it as a page's request for it that is under way came: the worker
  // could have answered that page with it.
  async fromNetwork(request, who, { keptWhenAsked = false, unfit = null, unfitWhenAsked = false, heldWhenAsked } = {}) {
    const url = new URL(request.url);
    url.search = "";
    const remembered = this.network.remembered.get(url.href);
    const mode = request.cache;
    let entry;
    if (remembered && ["default", "force-cache", "only-if-cached"].includes(mode)) entry = remembered;
    else {
      if (!this.network.online || !this.network.build) throw new TypeError("Failed to fetch");
      const path = pathOf(url.href);
      const body = this.networkFile(url.href);
      entry = { url: url.href, body: body ?? Buffer.from("not found"), status: body ? 200 : 404, headers: [] };
      // The page is the one file that no hash names: a worker asks for it to learn which build the network has, and
      // can know only its own build's page to be kept. And a start asks for the page past the browser's own cache
      // to learn just that, which nothing that is kept can tell it: only the keeping's fetch of it counts.
      const asked = request.integrity ? request.integrity.replace(/^sha256-/, "") : body && sha256(body);
      const own = who && this.buildsOf(path, body).includes(who.build);
      const knowable = path !== "index.html" || request.integrity || (own && mode !== "no-cache");
      // The release's worker kept another build's page as its own, under its own page's revision: no worker of that
      // build could know it to be kept.
      const underOwnKey = this.keptUnder(path, asked);
      if (who && body && asked === sha256(body) && knowable && keptWhenAsked && this.kept(path, asked) && underOwnKey) {
        this.fault("refetch", `${who.name} fetched ${this.versionName(path, body)} again, which was kept`);
      }
      if (who && body && heldWhenAsked === sha256(body) && path !== "index.html") {
        this.fault("refetch", `${who.name} fetched ${this.versionName(path, body)} again, which it held in its hand as a page asked for it`);
      }
      const notItsOwn = request.integrity ? asked !== sha256(body ?? "") : !own;
      if (unfit && body && notItsOwn) {
        if (unfitWhenAsked) {
          this.fault(
            "refetch",
            `${who.name}'s keeping fetched ${this.versionName(path, body)} again, which failed its check before, and the network's build is the same`,
          );
        }
        unfit.set(`${path} ${request.integrity ?? ""}`, this.changes);
      }
      if (mode !== "no-store") this.network.remembered.set(url.href, entry);
      this.detail(() => `${who ? who.name : "a page"} fetched ${this.versionName(path, body)} from the network`);
    }
    const integrity = request.integrity;
    if (integrity && integrity !== `sha256-${sha256(entry.body)}`) throw new TypeError(`integrity check failed: ${url}`);
    return responseOf(entry);
  }
  workerFetch(instance) {
    return (input, init) => {
      let request;
      try {
        request = new Request(input, init);
      } catch (failure) {
        return Promise.reject(new instance.errors.TypeError(failure.message));
      }
      const keptWhenAsked = this.keptAsAsked(request);
      // A file that the worker holds in its hand still, as it did when a page's request for it that is under way came,
      // from a window that started on the network's build as it is still: the worker can know the file to be the
      // page's build's.
      const held = this.heldBy(instance, request.url);
      const askedHeld = [...(instance.askedHeld ?? [])].some(
        ({ url, hash, changes }) => url === bareOf(request.url) && hash === held && changes === this.changes,
      );
      const heldWhenAsked = held && askedHeld ? held : undefined;
      // Only the keeping fetches past the browser's own cache, to keep what it fetches.
      const unfit = request.cache === "reload" ? (instance.unfit ??= new Map()) : null;
      const unfitWhenAsked = unfit?.get(`${pathOf(request.url)} ${request.integrity ?? ""}`) === this.changes;
      return this.answer(instance, `fetch ${pathOf(request.url)}`, () =>
        this.fromNetwork(request, instance.worker, { keptWhenAsked, unfit, unfitWhenAsked, heldWhenAsked }).catch((failure) => {
          throw new instance.errors.TypeError(failure.message);
        }),
      );
    };
  }

  // ---- The workers.

  newWorker(build) {
    const name = this.release && build === 1 ? "the release's worker" : `build ${build}'s worker`;
    const worker = { id: ++this.ids, build, name, script: this.sites[build - 1].script };
    worker.state = "parsed";
    worker.instance = null;
    let activated;
    worker.activated = new Promise((done) => (activated = done));
    worker.markActivated = () => {
      worker.state = "activated";
      activated();
    };
    return worker;
  }

  // The worker's script running, started anew if the browser has stopped it; but never a redundant worker's, as a
  // browser does not: an event for it, as a request of a window closed in the middle of its start, runs no script.
  // Started again, it went on keeping and letting go by what it knew, past a kill too.
  running(worker) {
    if (worker.instance?.alive) return worker.instance;
    if (worker.state === "redundant") return { worker, alive: false, listeners: new Map(), died: Promise.resolve() };
    const instance = { worker, alive: true, listeners: new Map(), refusedAt: this.refusedAt() };
    let died;
    instance.died = new Promise((done) => (died = done));
    instance.stop = () => {
      instance.alive = false;
      died();
    };
    const timers = new Map();
    const self = {
      addEventListener: (type, listener) => instance.listeners.set(type, [...(instance.listeners.get(type) ?? []), listener]),
      removeEventListener: () => {},
      registration: this.registrationFor(instance),
      clients: this.clientsFor(instance),
      fetch: this.workerFetch(instance),
      navigator: {
        userAgent: this.engine,
        locks: this.locksFor(instance),
        storage: {
          estimate: () =>
            this.answer(instance, "estimate", () => {
              this.atBrink(instance);
              instance.estimated = this.storage.quota;
              instance.releaseWritesSeen = this.releaseWrites ?? 0;
              [instance.estimatedAt, instance.listedSince] = [this.letGo ?? 0, undefined];
              instance.othersAtEstimate = instance.othersWrote ?? 0;
              instance.cutsAtEstimate = this.cuts;
              const usage = this.usage();
              this.clearsAsEstimated(instance);
              return { usage, quota: this.storage.quota };
            }),
        },
      },
      location: new URL(`${scope}service-worker.js`),
      // A worker that skips waiting takes over once installed, whatever windows run on the one before.
      skipWaiting: () =>
        this.answer(instance, "skipWaiting", () => {
          worker.skipsWaiting = true;
          if (worker.state === "installed") return this.tryActivate();
        }),
      setTimeout: (callback, ms = 0, ...rest) => {
        const id = timers.size + 1 + Math.random();
        timers.set(id, true);
        (this.order.timer ?? this.timer.bind(this))(ms).then(() => instance.alive && timers.delete(id) && callback(...rest));
        return id;
      },
      clearTimeout: (id) => timers.delete(id),
      setInterval: () => 0,
      clearInterval: () => {},
      queueMicrotask,
      MessageChannel: this.channelFor(instance),
      console: { log() {}, info() {}, debug() {}, warn() {}, error() {}, groupCollapsed() {}, groupEnd() {} },
      // A digest is worked out off the worker's thread, and answers in an order of its own among the fakes' answers.
      crypto: {
        subtle: {
          digest: (algorithm, data) =>
            this.answer(instance, "digest", () => {
              const bytes = ArrayBuffer.isView(data) ? data : new Uint8Array(data);
              const digest = createHash(String(algorithm.name ?? algorithm).replace("-", "").toLowerCase());
              const done = digest.update(bytes).digest();
              return done.buffer.slice(done.byteOffset, done.byteOffset + done.length);
            }),
        },
        getRandomValues: (array) => webcrypto.getRandomValues(array),
        randomUUID: () => webcrypto.randomUUID(),
      },
      ...{ Request, Response, Headers, URL, URLSearchParams, Blob, ReadableStream, TextEncoder, TextDecoder },
      ...{ atob, btoa, structuredClone, ExtendableEvent, FetchEvent, ExtendableMessageEvent },
      ...(this.packs ? { CompressionStream: Packing.of(gzipSync), DecompressionStream: Packing.of(gunzipSync) } : {}),
    };
    const context = vm.createContext(self);
    self.self = context;
    vm.runInContext(prelude, context);
    instance.errors = vm.runInContext("({ Error, TypeError, DOMException })", context);
    self.caches = this.cacheStorage(instance);
    compiled(worker.script, worker.name, worker.name !== "the release's worker").runInContext(context);
    // What the worker holds in its hand, fetched and checked but not kept: the files by address, as it has them.
    instance.hand = () => self.heldByWorker?.inHand;
    worker.instance = instance;
    (this.instances ??= new Set()).add(instance);
    return instance;
  }

  // A channel for a worker's question to another: the answer reaches the worker that asked as a message of its own,
  // unless the browser has stopped it meanwhile.
  channelFor(instance) {
    return channel((data, reach) =>
      this.background(async () => {
        await this.answer(null, "message to the worker", () => {});
        if (!instance.alive) return;
        this.detail(() => `${instance.worker.name} was answered ${JSON.stringify(data)}`);
        reach();
      }),
    );
  }

  // The site's locks, shared by its workers: one holder at a time for each name, in the order asked; a worker that is
  // stopped lets go of what it holds.
  locksFor(instance) {
    return {
      request: (name, ...rest) => {
        const callback = rest.at(-1);
        const before = this.locks.get(name) ?? Promise.resolve();
        const granted = () =>
          this.answer(instance, `lock ${name}`, () => {}).then(async () => {
            (this.holders ??= new Map()).set(name, instance);
            // When the worker's turn of the site began, among the installs' beginnings.
            if (name === "orvane room") instance.turnSince = ++this.moment;
            try {
              return await callback({ name, mode: "exclusive" });
            } finally {
              if (name === "orvane room") instance.turnSince = null;
              if (this.holders.get(name) === instance) this.holders.delete(name);
            }
          });
        const run = before.then(() => Promise.race([instance.died, granted()]));
        this.locks.set(name, run.catch(() => {}));
        return run;
      },
      // The locks held, by workers still running.
      query: () =>
        this.answer(instance, "locks held", () => ({
          held: [...(this.holders ?? new Map())].filter(([, holder]) => holder.alive).map(([name]) => ({ name, mode: "exclusive" })),
          pending: [],
        })),
    };
  }

  stop(worker) {
    if (worker?.instance?.alive) {
      // A worker stopped while an event's work is under way, or while it waits on the browser, is cut short: what it
      // let go of for files that it had yet to keep is judged by no need, since the keeping that would have kept them
      // never ends.
      worker.instance.cutShort = worker.instance.underWay > 0 || worker.instance.awaiting > 0;
      worker.instance.stop();
      this.say(`stopped ${worker.name}`);
    }
  }

  // Dispatches `event` to the worker, started if it must be, and says the event and the worker's instance.
  dispatch(worker, event) {
    const instance = this.running(worker);
    // A page's request that the worker could answer from its hand as it comes, while it is under way.
    const held = event.request && this.heldBy(instance, event.request.url);
    const window = this.windows.find(({ id }) => id === event.clientId);
    if (held && window?.changes === this.changes) {
      const asked = { url: bareOf(event.request.url), hash: held, changes: this.changes };
      (instance.askedHeld ??= new Set()).add(asked);
      event.ended().finally(() => instance.askedHeld.delete(asked));
    }
    for (const listener of instance.listeners.get(event.type) ?? []) listener.call(instance, event);
    instance.underWay = (instance.underWay ?? 0) + 1;
    event.ended().finally(() => --instance.underWay || (instance.quotaBefore = undefined));
    return instance;
  }
  // The hash of the file at `url` that the worker holds in its hand, fetched and checked but not kept; or nothing.
  heldBy(instance, url) {
    const bytes = instance.hand?.()?.get(bareOf(url))?.bytes;
    return bytes ? sha256(bytes) : undefined;
  }
  // Whether the event's lifetime ended well; a worker stopped meanwhile ends it badly.
  lifetime(instance, event) {
    return Promise.race([event.ended(), instance.died.then(() => false)]);
  }

  registrationFor(instance) {
    const view = (worker) =>
      worker && {
        scriptURL: `${scope}service-worker.js`,
        get state() {
          return worker.state;
        },
        // A message from one worker to another, as from no window.
        postMessage: (data, ports = []) => {
          this.detail(() => `${instance.worker.name} asked ${worker.name} ${JSON.stringify(data)}`);
          this.post(worker, data, null, ports);
        },
        addEventListener: () => {},
      };
    const registration = this.registration;
    return {
      scope,
      get installing() {
        return view(registration.installing);
      },
      get waiting() {
        return view(registration.waiting);
      },
      get active() {
        return view(registration.active);
      },
      navigationPreload: { enable: async () => {}, disable: async () => {}, getState: async () => ({ enabled: false }) },
      update: () => Promise.resolve(),
      unregister: () => Promise.resolve(false),
      addEventListener: () => {},
    };
  }

  // A window as a worker sees it.
  clientView(window, instance) {
    return {
      id: window.id,
      url: window.url,
      type: "window",
      frameType: "top-level",
      visibilityState: "visible",
      focused: false,
      postMessage: (data) => {
        if (data?.heard) this.background(() => this.answer(null, "message to a page", () => window.heard?.()));
      },
      focus: async () => this.clientView(window, instance),
      navigate: () =>
        this.answer(instance, "client.navigate", () => {
          if (!this.windows.includes(window)) throw new instance.errors.TypeError("no such window");
          this.say(`${instance.worker.name} had window ${window.id} start anew`);
          this.close(window);
          this.background(() => this.start());
          return null;
        }),
    };
  }

  clientsFor(instance) {
    const { worker, errors } = instance;
    const client = (window) => this.clientView(window, instance);
    return {
      get: (id) =>
        this.answer(instance, "clients.get", () => {
          const window = this.windows.find((each) => each.id === id);
          return window && client(window);
        }),
      matchAll: ({ includeUncontrolled = false } = {}) =>
        this.answer(instance, "clients.matchAll", () =>
          this.windows.filter((window) => includeUncontrolled || window.controller === worker).map(client),
        ),
      claim: () =>
        this.answer(instance, "clients.claim", () => {
          if (this.registration.active !== worker) throw new errors.DOMException("not active", "InvalidStateError");
          for (const window of this.windows) if (window.controller !== worker) this.controllerChange(window, worker);
        }),
      openWindow: () => Promise.resolve(null),
    };
  }

  // The page's side of a new controller: it tells the worker its build, if another served its start, and the kind of
  // its sounds.
  controllerChange(window, worker) {
    window.controller = worker;
    this.say(`${worker.name} took window ${window.id} over`);
    const site = window.build && this.sites[window.build - 1];
    // A page that plays may ask for a file as soon as it has said its build: the worker may be given the request
    // before the message.
    const asks = () => window.decoded && this.playsOnWith(window, "assets/pictures/camp/0.webp");
    if (site && worker !== window.startedWith) {
      window.held = this.heldUntilHeard(window);
      this.post(worker, { build: stampOf(site), restored: false }, window);
      this.background(asks);
    }
    if (window.decoded) this.post(worker, { keepSounds: this.kind }, window);
  }

  // Once a page has said its build to a worker that took it over, its requests wait until that worker says that it
  // has heard it, or for a page's long timer: the release's worker says nothing.
  heldUntilHeard(window) {
    let release;
    const held = new Promise((done) => (release = done));
    window.heard = release;
    this.timer(5000).then(release);
    void held.then(() => window.held === held && (window.held = null));
    return held;
  }

  // A message from a page to a worker; `ports` as a MessageChannel's far end would be given. `then` is run once the
  // worker has been given it.
  post(worker, data, window, ports = [], then = () => {}) {
    if (!worker || worker.state === "redundant") return;
    if (data.roomForSaves !== undefined) this.roomAsks++;
    this.background(async () => {
      await this.answer(null, "message", () => {});
      if (worker.state === "redundant") return;
      const instance = this.running(worker);
      const source = window && this.windows.includes(window) ? this.clientView(window, instance) : null;
      const event = new ExtendableMessageEvent("message", { data, source, ports, origin: new URL(scope).origin });
      this.dispatch(worker, event);
      this.background(then);
      await this.lifetime(instance, event);
    });
  }
  // Looks for a newer worker on the network, as a page's registration does, and installs it.
  async update() {
    if (!this.network.online || !this.network.build) return;
    const script = this.sites[this.network.build - 1].script;
    const { installing, waiting, active } = this.registration;
    if ((installing ?? waiting ?? active)?.script === script) return;
    await this.install(this.newWorker(this.network.build));
  }

  async install(worker) {
    this.installs = (this.installs ?? 0) + 1;
    const replaced = this.registration.installing;
    if (replaced) this.redundant(replaced);
    this.registration.installing = worker;
    worker.state = "installing";
    worker.installingSince = ++this.moment;
    // A first visit: no build plays yet, and this one is judged on leaving one that plays offline.
    const { epoch, storage } = this;
    Object.assign(worker, { first: !this.registration.active, epoch, spoiled: this.spoiled, leastQuota: storage.quota, cleared: this.cleared });
    this.say(`${worker.name} installs`);
    const event = new ExtendableEvent("install");
    const instance = this.dispatch(worker, event);
    const installed = await this.lifetime(instance, event);
    if (this.registration.installing !== worker) return this.judgeReplacing(worker, false);
    this.judgeReplacing(worker, installed);
    this.registration.installing = null;
    if (!installed) {
      this.say(`${worker.name} failed to install`);
      this.judgeFirstVisit(worker, "failed to install");
      this.redundant(worker);
      return;
    }
    worker.state = "installed";
    if (this.registration.waiting) this.redundant(this.registration.waiting);
    this.registration.waiting = worker;
    this.say(`${worker.name} waits`);
    await this.tryActivate();
  }

  redundant(worker) {
    worker.state = "redundant";
    this.stop(worker);
    for (const at of ["installing", "waiting", "active"]) if (this.registration[at] === worker) this.registration[at] = null;
  }

  // A worker that waits takes over once no window runs on the active one.
  // A start whose page the active worker is answering is a window of that worker's already, as its navigation's client:
  // the browser lets the worker finish its answer before another takes over.
  async tryActivate() {
    const { waiting, active } = this.registration;
    const windows = [...this.windows, ...this.starting];
    if (!waiting || (active && !waiting.skipsWaiting && windows.some((window) => window.controller === active))) return;
    if (active) this.redundant(active);
    this.registration.waiting = null;
    this.registration.active = waiting;
    // The windows of the worker before, where it skipped waiting, are the new one's now.
    for (const window of this.windows) if (active && window.controller === active) this.controllerChange(window, waiting);
    waiting.state = "activating";
    this.say(`${waiting.name} activates`);
    // A newer build that takes over leaves a start without a network its own start files.
    // A kept program spoiled since the newer build installed is not its worker's doing: it cannot know before it starts.
    // The release's worker lets a waiting build's start go, and the browser lets that build take over all the same: its
    // start is kept again by the next start with a network that plays it (`checkKeptAgain`).
    // Nor can a worker keep again a start that the player cleared with the caches since the build installed, once the
    // network no longer gives that build, or where no start has had the network give it since the clear.
    this.unkept = null;
    const given = this.network.online && this.network.build === waiting.build;
    const since = waiting.cleared === this.cleared || this.startedOn.get(waiting.build) === this.cleared;
    const refetchable = waiting.epoch === this.epoch || (given && since);
    if (active && this.startKept(active.build) && !this.startKept(waiting.build) && waiting.spoiled === this.spoiled && refetchable) {
      if (active.name !== "the release's worker") this.fault("whole", `build ${waiting.build} took over from build ${active.build} without its start kept`);
      else {
        this.unkept = { worker: waiting, due: null };
        this.say(`build ${waiting.build} took over from the release without its start kept`);
      }
    }
    if (!active && !this.startKept(waiting.build)) this.judgeFirstVisit(waiting, "took over without its start kept");
    const event = new ExtendableEvent("activate");
    const instance = this.dispatch(waiting, event);
    this.takeover = active ? { worker: waiting, installs: this.installs, instance } : null;
    await this.lifetime(instance, event);
    if (waiting.state !== "activating") return;
    waiting.markActivated();
    // A page that no worker serves asks the active one to take it over.
    for (const window of this.windows) if (!window.controller) this.post(waiting, { takeOver: true }, window);
  }

  // A first visit whose start the quota holds ends with a worker that plays it offline, unless the ground changed under
  // its install: the player cleared the caches, the browser stopped the worker or was killed, the network went or
  // changed its build. Those leave the next start with a network to install again. A file that the caches refused, or a
  // save that the database refused for want of room, says to the worker that the quota is full, and it holds to that
  // for a day unless the player clears the caches: as far as it can know, the quota cannot hold the start. A worker
  // that was refused before a clear may write its note of that after it, and the note holds as well.
  judgeFirstVisit(worker, what) {
    if (!worker.first || worker.epoch !== this.epoch || worker.spoiled !== this.spoiled) return;
    if (this.refusals !== this.refusalsCleared) return;
    const noted = (cache) => [...cache.keys()].some((url) => url.endsWith("?refused"));
    if ([...this.storage.caches.values()].some(noted)) return;
    const start = [...this.sites[worker.build - 1].files].filter(([path]) => isStart(path));
    const bytes = start.reduce((sum, [, { bytes }]) => sum + bytes.length, 0);
    const saves = Math.max(savesShare(worker.leastQuota), databaseBytes(this.storage.database.files));
    // A few notes and the record of the build that plays beside the start.
    if (bytes + saves + 2 * KiB > worker.leastQuota) return;
    this.fault(
      "installed",
      `build ${worker.build}'s first visit ${what}, though its start of ${bytes} bytes fits in a quota of ${worker.leastQuota} and nothing changed under it: no game without a network`,
    );
  }

  // ---- The player.

  // A start of the game in a new window: says what it played.
  async start() {
    const online = this.network.online;
    if (online) this.startedOn.set(this.network.build, this.cleared);
    const [epoch, spoiled] = [this.epoch, this.spoiled];
    const keptStarts = this.keptStarts();
    await this.tryActivate();
    const id = `window-${++this.ids}`;
    const active = this.registration.active;
    const controller = active && active.state !== "redundant" ? active : null;
    const window = { id, url: scope, controller, startedWith: controller, build: 0, decoded: false };
    window.changes = this.changes;
    const served = {};
    const ask = (path, mode, clientId) => this.asksFor(window, () => asked(path, mode, clientId));
    // A start that the worker sends to another address goes there, as a browser follows a redirect, in the same window.
    const asked = async (path, mode, clientId, redirects = 0) => {
      const url = mode === "navigate" ? window.url : `${scope}${path === "index.html" ? "" : path}`;
      const request = new Request(url, { mode: mode === "navigate" ? "same-origin" : mode });
      if (mode === "navigate") Object.defineProperty(request, "mode", { value: "navigate" });
      let response = null;
      const worker = window.controller;
      if (worker) {
        if (worker.state === "activating") await Promise.race([worker.activated, worker.instance?.died]);
        const event = new FetchEvent("fetch", {
          request,
          clientId: mode === "navigate" ? "" : clientId,
          resultingClientId: mode === "navigate" ? id : "",
          preloadResponse: Promise.resolve(undefined),
          handled: Promise.resolve(),
        });
        const instance = this.dispatch(worker, event);
        this.background(() => this.lifetime(instance, event));
        if (event.answer) {
          response = await Promise.race([event.answer.catch(() => null), instance.died.then(() => null)]);
        } else response = await this.pageFetch(request);
      } else response = await this.pageFetch(request);
      const to = mode === "navigate" && [301, 302, 303, 307, 308].includes(response?.status) && response.headers.get("location");
      if (to && redirects < 5) {
        window.url = new URL(to, url).href;
        this.say(`the start in window ${window.id} was sent to ${window.url.replace(scope, "")}`);
        return asked(path, mode, clientId, redirects + 1);
      }
      const body =
        response && response.type !== "error" && response.status === 200 ? Buffer.from(await response.arrayBuffer()) : null;
      served[path] = body;
      return body;
    };
    this.starting.add(window);
    const page = await ask("index.html", "navigate");
    this.starting.delete(window);
    const builds = this.buildsOf("index.html", page);
    if (page) {
      window.build = builds[0] ?? 0;
      this.windows.push(window);
    } else this.background(() => this.tryActivate());
    if (page) {
      const paths = [
        "manifest.webmanifest",
        "assets/pictures/title_scene/0.webp",
        "assets/pictures/logo/0.webp",
        "orvane.js",
        "orvane.wasm",
      ];
      const modes = { "orvane.js": "no-cors", "orvane.wasm": "cors", "manifest.webmanifest": "cors" };
      await Promise.all(paths.map((path) => ask(path, modes[path] ?? "no-cors", id)));
    }
    // A start that the network, the player or the browser changed the ground under is judged only on mixing builds, as
    // is one whose kept program was spoiled meanwhile.
    const disturbed = epoch !== this.epoch || spoiled !== this.spoiled;
    // The release's worker knows no other build's kept start: it can play only its own.
    const playable = controller?.name === "the release's worker" ? keptStarts.filter((build) => build === 1) : keptStarts;
    const outcome = this.judgeStart({ served, online, keptStarts: disturbed ? [] : playable, controller, window, epoch });
    if (this.unkept?.worker === controller && online && outcome.played === controller.build && !disturbed) this.unkept.due = epoch;
    // A program that does not link with its wasm fails the page, which tells its worker to let the kept copies go.
    const program = served["orvane.js"] && served["orvane.wasm"];
    if (page && program && !outcome.played && window.controller) this.post(window.controller, { dropProgram: true }, window);
    if (outcome.played) await this.play(window);
    return outcome;
  }

  // What a start played: one build whole, or what it lacked or mixed.
  judgeStart({ served, online, keptStarts, controller, window, epoch }) {
    const whole = ["index.html", "orvane.js", "orvane.wasm"];
    const lacking = whole.filter((path) => !served[path]);
    const common = whole.reduce(
      (builds, path) => builds.filter((build) => this.buildsOf(path, served[path]).includes(build)),
      [1, 2, 3, 4],
    );
    const how = online ? "a start with a network" : "a start without a network";
    let played = lacking.length === 0 && common.length > 0 ? common.at(-1) : 0;
    // The release's worker kept another build's page as its own after a clear, which it then serves with its program.
    const release = controller?.name === "the release's worker";
    if (!lacking.length && !common.length) {
      const [page, ...rest] = whole.map((path) => this.versionName(path, served[path]));
      if (controller && epoch === this.epoch && !release) this.fault("whole", `${how} played ${page} with ${rest.join(" and ")}`);
    } else if (lacking.length && !online && keptStarts.length && controller && !window.closed) {
      this.fault(
        "whole",
        `${how} played nothing (not given ${lacking.join(", ")}), though the start of build ${keptStarts.join(" and ")} was kept`,
      );
    }
    // Every file that the page was served is of the build that it plays.
    if (played && controller && epoch === this.epoch) {
      for (const [path, body] of Object.entries(served)) {
        if (body && !this.buildsOf(path, body).includes(played)) {
          this.fault("served", `${how} of build ${played} was served ${this.versionName(path, body)}`);
        }
      }
    }
    window.build = played || window.build;
    this.say(`${how} in window ${window.id} played ${played ? `build ${played}` : "nothing"}`);
    return { played, lacking };
  }

  // A page that plays: registers the worker, which looks for a newer one; decodes a sound and says its kind to every
  // worker; asks an active worker that serves it not to take it over.
  async play(window) {
    this.openSaves(window);
    this.background(() => this.update());
    const body = await this.pageAsks(window, `assets/sounds/tune.${this.kind}`);
    if (body && this.windows.includes(window)) {
      window.decoded = true;
      const { installing, waiting, active } = this.registration;
      for (const worker of [installing, waiting, active]) this.post(worker, { keepSounds: this.kind }, window);
    }
    const { active } = this.registration;
    if (active?.state === "activated" && !window.controller) this.post(active, { takeOver: true }, window);
  }

  // A page's request for one of its build's files once it plays, through the worker that serves it if any: the body
  // that it was given, or nothing.
  pageAsks(window, path) {
    return this.asksFor(window, () => this.askedBy(window, path));
  }
  // What `asking` gives, while the window's request is under way.
  async asksFor(window, asking) {
    this.asking.push(window);
    try {
      return await asking();
    } finally {
      this.asking.splice(this.asking.indexOf(window), 1);
    }
  }
  async askedBy(window, path) {
    await window.held;
    if (!this.windows.includes(window)) return null;
    const request = new Request(`${scope}${path}`);
    const bodyOf = async (answer) => (answer?.status === 200 ? Buffer.from(await answer.arrayBuffer()) : null);
    if (!window.controller) return bodyOf(await this.pageFetch(request));
    const event = new FetchEvent("fetch", {
      request,
      clientId: window.id,
      resultingClientId: "",
      preloadResponse: Promise.resolve(undefined),
    });
    const instance = this.dispatch(window.controller, event);
    this.background(() => this.lifetime(instance, event));
    const answer = event.answer
      ? await Promise.race([event.answer.catch(() => null), instance.died.then(() => null)])
      : await this.pageFetch(request);
    return bodyOf(answer);
  }

  // The player plays on in every window, which asks for a picture and a sound that its start did not need. Each is of
  // the window's build, unless the player cleared the caches or the network's build changed since its start: the
  // worker cannot know a page's build once its notes have gone, nor have a page's file from the network as its build
  // had it once the network has another.
  async playOn() {
    await Promise.all(
      this.windows
        .filter(({ build }) => build)
        .map(async (window) => {
          // The camp changes in the last build: a page must be given its own build's.
          const paths = ["assets/pictures/rock/0.webp", "assets/pictures/camp/0.webp", `assets/sounds/step.${this.kind}`];
          for (const path of paths) await this.playsOnWith(window, path);
        }),
    );
  }
  // A window that plays asks for `path`, which must be of its build.
  async playsOnWith(window, path) {
    const body = await this.pageAsks(window, path);
    // A page that no worker serves is given what the network and the browser's own cache give.
    if (!body || !this.windows.includes(window) || window.changes !== this.changes || !window.controller) return;
    // The release's worker serves what it keeps of a path to every page, which nothing can mend now.
    if (window.controller.name === "the release's worker") return;
    if (!this.buildsOf(path, body).includes(window.build)) {
      const given = this.versionName(path, body);
      this.fault("served", `a page of build ${window.build} that played on was served ${given}`);
    }
  }

  pageFetch(request) {
    return this.answer(null, `page fetch ${pathOf(request.url)}`, () => this.fromNetwork(request, null)).catch(() => null);
  }

  close(window = this.windows[0]) {
    if (!window) return;
    this.windows = this.windows.filter((each) => each !== window);
    window.page?.stop();
    // A window that the player closed in the middle of its start played nothing by the player's own hand.
    window.closed = true;
    this.say(`window ${window.id} closed`);
    this.background(() => this.tryActivate());
  }

  // The browser stops every worker, as it does one that has nothing to do; one that was installing has failed to.
  stopWorkers() {
    this.epoch++;
    const { installing, waiting, active } = this.registration;
    if (installing) this.redundant(installing);
    const keeping = [waiting, active].filter((worker) => worker?.instance?.alive && worker.instance.underWay > 0);
    for (const worker of [waiting, active]) this.stop(worker);
    // A page that plays asks a worker that was keeping whether it still does, within seconds: the question starts the
    // worker again, and it keeps the rest.
    const asking = this.windows.find((window) => window.decoded);
    for (const worker of asking ? keeping : []) this.post(worker, { stillKeeping: true }, asking);
  }

  // The browser is killed: no window is left, no worker runs, and what the storage holds stays.
  kill() {
    this.epoch++;
    for (const window of this.windows) window.page?.stop();
    this.windows = [];
    this.storage.local.memory = new Map(this.storage.local.disk);
    this.starting.clear();
    this.stopWorkers();
    this.say("the browser was killed");
  }

  // A step may have the player clear the caches just as a keeping has estimated the usage, before it lists the cache:
  // the estimate counts files that are gone by then.
  clearsAsEstimated(instance) {
    if (!this.clearWhenEstimated || this.holders?.get("orvane room") !== instance || !this.storage.caches.size) return;
    this.clearWhenEstimated = false;
    this.say(`the player clears the caches as ${instance.worker.name} has estimated the usage`);
    this.clearCaches();
  }

  // A step may have the site go back to a build whose record outlived its install, and a window start on it, just as the
  // worker that plays lists its cache while no worker installs or waits.
  startsAsListed(instance) {
    const { installing, waiting, active } = this.registration;
    if (installing || waiting || instance.worker !== active) return;
    const build = [...this.recordedBuilds()].find((recorded) => recorded !== active.build);
    if (!build) return;
    this.startWhenListed = this.startWhenRelisted = false;
    this.say(`the site goes back to build ${build}, whose record is kept, and a window starts`);
    this.putUp(build);
    this.background(() => this.start());
  }

  // A build put up in the middle of a start changes the ground under it, as a network going does.
  putUp(build) {
    // The release is the build that players have: the site goes on from it, and never back to it here.
    if (this.release && build === 1 && this.network.build !== 1) build = this.network.build;
    if (build !== this.network.build) this.epoch++, this.changes++;
    this.network.build = build;
  }

  goOnline(online) {
    if (online !== this.network.online) this.epoch++;
    this.network.online = online;
  }

  // Every kept copy of `path` cut short, as a browser quit while it wrote it leaves one, or changed in one byte. An
  // install under way can no longer be judged on its first visit: what it kept is not what it was given.
  spoil(path, how) {
    // The release's worker serves a kept program unchecked, which nothing can mend now.
    if (this.release) return;
    let cut = false;
    for (const cache of this.storage.caches.values()) {
      for (const entry of cache.values()) {
        if (entry.path !== path || !entry.url.includes("__WB_REVISION__")) continue;
        const body = Buffer.from(entry.body);
        if (how === "cut") [(entry.body = body.subarray(0, body.length >> 1)), (cut = true)];
        // A change changed again stays changed: it never gives the bytes back as they were.
        else [(body[body.length >> 1] = (body[body.length >> 1] + 1) & 0xff), (entry.body = body)];
        entry.plain = plainOf(entry.body, entry.headers);
        entry.hash = sha256(entry.plain);
      }
    }
    this.spoiled++;
    if (cut) this.cuts++;
  }

  clearCaches() {
    this.cleared++;
    this.refusalsCleared = this.refusals;
    this.storage.caches.clear();
    this.network.remembered.clear();
    this.epoch++;
    this.changes++;
    this.say("the player cleared the caches");
  }

  // The browser takes the site's storage away under the pages that play: `database` the player clears IndexedDB alone;
  // `evicted` the disk filled and the browser deleted the database and the caches; `all` the player cleared all the
  // site's data, local storage too. The pages still hold their games: each stores its whole game at its next save.
  takeAway(what) {
    const { database, local } = this.storage;
    for (const connection of [...database.connections]) connection.forceClose();
    Object.assign(database, { files: new Map(), exists: false });
    if (what !== "database") this.clearCaches();
    if (what === "all") {
      [local.memory, local.disk] = [new Map(), new Map()];
      this.oldGame = {};
    }
    for (const { page } of this.windows) if (page) Object.assign(page, { takenAway: true, savedSince: false });
    [this.durable, this.durableGame] = [0, "no game"];
    this.say(`the browser took away the site's ${takenAway[what]}`);
  }

  // ---- The saves, kept by the game's own code in each page that plays.

  // Each state of the game's files right after one of its writes is a whole game. They are numbered in the order they
  // were written, so that a start can be held to reading the newest game stored, or one written after it.
  noteGame(held) {
    this.games.set(gameKey(held), ++this.written);
  }
  // The page's saves are read before its program starts.
  openSaves(window) {
    const page = openPage(this, window.url);
    Object.assign(window, { page });
    page.window = window;
    this.background(() => Promise.race([page.ready.then(() => this.loaded(window)), page.died]));
  }
  // A start reads the newest game stored, or one written after it, and always a whole one. Where the database holds
  // this copy's game but cannot be opened, it reads none, and says at each save that it cannot save.
  loaded(window) {
    const { page } = window;
    page.loaded = true;
    const { held, unreachable } = page.saves;
    this.say(`window ${window.id} read ${unreachable ? "no game: the database holds it" : describe(held)}`);
    if (unreachable) return;
    const number = this.games.get(gameKey(held));
    if (number === undefined) this.fault("killed", `a start read half of a save: ${describe(held)}`);
    else if (number < this.durable) {
      const prefix = `${page.saves.folder}orvane/`;
      const inDatabase = [...this.storage.database.files.keys()].some((key) => key.startsWith(prefix));
      const text = `a start read ${describe(held)}, an earlier save than the one stored (${this.durableGame})`;
      this.fault("killed", !page.saves.database && inDatabase ? `${text}, which the database holds` : text);
    }
  }
  // The game saves in window `at` of those that have read their game, else the one that started last: its character,
  // then its music, which goes back and forth.
  save(at) {
    const window = this.savingWindow(at);
    if (!window) return;
    const day = ++this.days;
    this.say(`window ${window.id} saves day ${day}`);
    this.writeGame(window, gameFiles(day));
  }
  // The player turns the music on or off in window `at`, which writes that file alone.
  music(at) {
    const window = this.savingWindow(at);
    if (!window) return;
    const music = said(window.page.saves.held.get("orvane/sound.ini")) === 'music="off"' ? "on" : "off";
    this.say(`window ${window.id} turns the music ${music}`);
    this.writeGame(window, [["orvane/sound.ini", `[sound]\nmusic="${music}"\n`]]);
  }
  savingWindow(at) {
    const loaded = this.windows.filter((each) => each.page?.loaded);
    return at === undefined ? loaded.at(-1) : loaded[at % Math.max(1, loaded.length)];
  }
  writeGame(window, files) {
    const { page } = window;
    this.saver = page;
    page.savedSince = true;
    for (const [name, content] of files) {
      const stored = page.write(name, content);
      this.noteGame(page.saves.held);
      // In local storage a write that says it was stored is, until the browser loses what it had not written down.
      if (stored && !page.saves.database) page.confirmed = { number: this.written, game: describe(page.saves.held) };
    }
  }
  // Local storage has written down what the pages set in it: in its fallback, a start after a kill reads at least the
  // game that the saving page had stored then.
  flushed() {
    const page = this.saver;
    if (page?.alive && !page.saves.database && page.confirmed && page.confirmed.number > this.durable) {
      [this.durable, this.durableGame] = [page.confirmed.number, page.confirmed.game];
    }
  }
  // Where the database is in use, the game is told at its next write of every write that failed before: once the
  // page has nothing under way and no failure to tell, every file that it counts as stored is in the database as it
  // last wrote it, and a start after a kill reads that game.
  checkSaves() {
    const { local, database } = this.storage;
    for (const [name, content] of Object.entries(this.oldGame)) {
      if (local.memory.get(name) !== content) this.fault("killed", `the older builds' ${name} was changed or removed`);
    }
    for (const window of this.windows) {
      const page = window.page;
      if (!page?.loaded || !page.alive || !page.saves.database) continue;
      const { held, unstored, failing, folder } = page.saves;
      const { lastEnded } = page;
      // A page that asked the worker for room has given up only once its patience with the answer is over too.
      const givenUp = page.inFlight === 0 && page.waiting === 0;
      if (failing.size && lastEnded.quota && givenUp) this.refusedWithRoom(page, lastEnded);
      // A page whose database was taken away opens it again at its next save, and stores its whole game there.
      const reachable = !database.refused && !lastEnded.quota && lastEnded !== "refused";
      // Judged once nothing is under way: opening the database again is not a transaction of the page's.
      if (page.takenAway && page.savedSince && failing.size && this.busy === 0 && reachable) {
        this.fault("taken", `a page whose database was taken away under it stored nothing at its next save: ${[...failing].join(", ")}`);
      }
      if (page !== this.saver || page.inFlight > 0 || failing.size > 0) continue;
      // What the page stored before its database was taken away is gone, which it cannot know until it next saves.
      if (page.takenAway && !(page.savedSince && page.saves.unstored.size === 0)) continue;
      page.takenAway = false;
      for (const [name, content] of held) {
        const stored = database.files.get(folder + name);
        if (!unstored.has(name) && stored !== content) {
          this.fault(
            "killed",
            `the game was told that its ${name} was stored as it last wrote it (${said(content)}), but a start after a kill would read ${said(stored)}`,
          );
        }
      }
      const number = this.games.get(gameKey(held));
      if (unstored.size === 0 && number > this.durable) [this.durable, this.durableGame] = [number, describe(held)];
    }
  }
  // A save that the quota refused, once the page has given up on it: it should have had room, within the saves' share.
  // It is judged by the quota that refused it and by what was kept then: the quota may have changed while the page
  // waited for room, and the player may have cleared the caches.
  refusedWithRoom(page, { batch, limit: quota, kept, guarded }) {
    const others = new Map([...this.storage.database.files].filter(([key]) => !batch.has(key)));
    const bytes = databaseBytes([...batch].filter(([, content]) => content !== undefined));
    // No worker lets go of a start file of a build that a start may still play, not even for a save, nor of the notes
    // that say which those are: where those alone leave the save no room, as when the quota is cut below the starts of
    // the build that plays and the one that waits, no room can be given.
    const saves = databaseBytes(others) + bytes;
    if (saves <= savesShare(quota) && saves + guarded <= quota) {
      this.fault("saves", `a save of ${bytes} bytes was refused, with ${kept} bytes of a quota of ${quota} kept as files`);
    }
  }
}

export const takenAway = { database: "database", evicted: "database and caches, its disk full", all: "data" };

// The game's files as a save writes them, by name, for a day of play.
const filler = "-".repeat(KiB);
const gameFiles = (day) => [
  ["orvane/save_character_new_system.ini", `[new_system]\nday="${day}"\n;${filler}\n`],
  ["orvane/sound.ini", `[sound]\nmusic="${day % 2 ? "on" : "off"}"\n`],
];
export const olderGame = Object.fromEntries(gameFiles(0));
const gameKey = (held) => JSON.stringify([...held].filter(([, content]) => content !== undefined).sort());
// A file of the game in a few words: its day, or its music.
const said = (content) =>
  content === undefined ? "none" : (/day="(\d+)"/.exec(content)?.[0] ?? /music="(\w+)"/.exec(content)?.[0] ?? content);
// A game in a few words.
function describe(held) {
  const [character, music] = gameFiles(0).map(([name]) => said(held.get(name)));
  return held.size ? `character ${character}, music ${music}` : "no game";
}

// The browser's gzip streams, which work off the worker's thread: here at once, as the body ends, since Node's own
// work in its thread pool is nothing that the harness can wait on. A body that cannot be undone fails the stream.
class Packing extends TransformStream {
  static of(work) {
    return class extends Packing {
      constructor(format) {
        if (format !== "gzip") throw new TypeError(`not a format that the game uses: ${format}`);
        super(work);
      }
    };
  }
  constructor(work) {
    const chunks = [];
    super({
      transform: (chunk) => void chunks.push(Buffer.from(chunk.buffer, chunk.byteOffset, chunk.byteLength)),
      flush: (controller) => controller.enqueue(new Uint8Array(work(Buffer.concat(chunks)))),
    });
  }
}

// Each build's script is compiled once, and run in each context anew, as a browser starts a worker. Today's builds
// have the worker's state laid open to the model as `heldByWorker`, so that it can see what the worker holds in its
// hand: the bundle names it as it likes, and it is found by its first field.
const scripts = new Map();
const stateOpens = "={onTheNetwork:null,";
function compiled(script, name, seen = false) {
  if (!scripts.has(script)) {
    if (seen && script.split(stateOpens).length !== 2) throw new Error(`the model cannot find the state in ${name}'s script`);
    const text = seen ? script.replace(stateOpens, `=self.heldByWorker${stateOpens}`) : script;
    scripts.set(script, new vm.Script(text, { filename: `${name}.js` }));
  }
  return scripts.get(script);
}

function responseOf({ url, body, status, headers }) {
  const response = status === 204 ? new Response(null, { status, headers }) : new Answer(body, { status, headers });
  Object.defineProperty(response, "url", { value: url });
  return response;
}
// An answer of the fakes, whose body is made a stream only where the worker asks for it as one: Node's streams take
// longer to make than the rest of most answers. Read once, as any answer's body.
class Answer extends Response {
  #bytes;
  #stream;
  #used = false;
  constructor(bytes, init) {
    super(null, init);
    this.#bytes = bytes;
  }
  get body() {
    this.#stream ??= new Response(this.#bytes).body;
    return this.#stream;
  }
  get bodyUsed() {
    return this.#used || Boolean(this.#stream?.locked);
  }
  #take() {
    if (this.bodyUsed) return Promise.reject(new TypeError("Body is unusable: Body has already been read"));
    if (this.#stream) return null;
    this.#used = true;
    return Promise.resolve(this.#bytes);
  }
  arrayBuffer() {
    const bytes = this.#take();
    if (!bytes) return new Response(this.#stream).arrayBuffer();
    return bytes.then((each) => each.buffer.slice(each.byteOffset, each.byteOffset + each.length));
  }
  text() {
    return this.arrayBuffer().then((buffer) => new TextDecoder().decode(buffer));
  }
  json() {
    return this.text().then(JSON.parse);
  }
  blob() {
    return this.arrayBuffer().then((buffer) => new Blob([buffer], { type: this.headers.get("content-type") ?? "" }));
  }
  clone() {
    if (this.bodyUsed) throw new TypeError("Response.clone: Body has already been consumed.");
    const init = { status: this.status, statusText: this.statusText, headers: this.headers };
    let copy;
    if (this.#stream) {
      const [own, other] = this.#stream.tee();
      this.#stream = own;
      copy = new Response(other, init);
    } else copy = new Answer(this.#bytes, init);
    Object.defineProperty(copy, "url", { value: this.url });
    return copy;
  }
}

// The name that a build's page says it is of.
function stampOf(site) {
  return /name="orvane-build" content="([^"]*)"/.exec(site.files.get("index.html").bytes.toString())?.[1] ?? "";
}
