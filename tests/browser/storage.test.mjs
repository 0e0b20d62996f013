// How the kept files of the browser version hold up when the cache, the quota, the network or an update misbehave, in
// Chromium at a phone's size: one table, each row played on a site of two builds.
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { gzipSync } from "node:zlib";
import { createHash } from "node:crypto";
import { chromium } from "playwright-core";
import { serveFolders } from "../../tools/serve.mjs";
import {
  cameBack,
  changed,
  hold,
  intercept,
  lookForUpdate,
  oggSounds,
  record,
  recordShowings,
  recordsKept,
  savesOfPage,
  servedHash,
  slowSoundsToKeep,
  twoBuilds,
  withoutRelease,
} from "../support/builds.mjs";
import { chromiumPath, createCharacter, openPhone, phoneSize, site } from "../support/phone.mjs";
import { continueGame, controlled, countTakeovers, recordSounds, servedByWorker, takeovers, untilKept, untilSoundsKept } from "../support/playing.mjs";
import { until } from "../support/waiting.mjs";

// Two builds on a site whose root serves the first until `put(second)`, seen from a browser with a profile of its own
// that keeps what it is given, as a player's does. Each start is a window of its own on the title, which counts the
// sounds that start and those that fail. Playwright turns Chromium's back-forward cache off unless `backForward`.
async function siteOfTwoBuilds(t, kind, { backForward = false } = {}) {
  const builds = twoBuilds(t, kind);
  const folders = { "/": builds.first.folder };
  const first = await serveFolders(folders, 0);
  t.after(() => first.close());
  const served = record(t, first);
  const profile = mkdtempSync(join(tmpdir(), "orvane-profile-"));
  const cached = backForward ? { ignoreDefaultArgs: ["--disable-back-forward-cache"] } : {};
  const launch = () => chromium.launchPersistentContext(profile, { executablePath: chromiumPath, ...phoneSize, ...cached });
  let context = await launch();
  t.after(async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  });
  const { port } = first.address();
  // A start in a window of its own, where the site's quota is `quota` bytes if given.
  const start = async ({ quota, prepare = () => {} } = {}) => {
    const failed = [];
    const open = async () => {
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      if (quota) await cdp.send("Storage.overrideQuotaForOrigin", { origin: `http://127.0.0.1:${port}`, quotaSize: quota });
      return page;
    };
    const phone = await openPhone(
      t,
      async (page) => {
        page.on("requestfailed", (request) => failed.push(request.url()));
        // A redirect, as the worker sends a start to its own address marked with the build that it plays, is no failure.
        const redirect = (response) => response.status() >= 300 && response.status() < 400;
        page.on("response", (response) => response.ok() || redirect(response) || failed.push(response.url()));
        await page.addInitScript(recordSounds);
        await prepare(page);
      },
      port,
      open,
    );
    // What the title asked for and did not get.
    phone.failedForTitle = [...failed];
    phone.failedSounds = () => failed.filter((url) => url.includes("/sounds/"));
    phone.soundsStarted = () => phone.page.evaluate(() => window.soundsStarted);
    return phone;
  };
  const play = async (phone) => {
    await createCharacter(phone);
    await servedByWorker(phone);
    await untilSoundsKept(phone, oggSounds);
  };
  // A start that goes on with the game, and hears it.
  const resumesWithSound = async (phone) => {
    await continueGame(phone);
    assert.ok(await phone.shows("Day.1"));
    await until("a sound", async () => (await phone.soundsStarted()) > 0);
    assert.deepEqual([...phone.crashes, ...phone.failedSounds()], []);
  };
  // The second build put up, and kept by a start that plays the first.
  const update = async () => {
    put(builds.second);
    const phone = await start();
    assert.notEqual(await phone.page.evaluate(lookForUpdate), "redundant");
  };
  // Once the server has sent nothing for two seconds: the workers have kept all they will.
  const quiet = () => until("the server quiet", () => Date.now() - (game.served.sent.at(-1)?.at ?? 0) > 2000);
  const closeAll = async () => Promise.all(context.pages().map((page) => page.close()));
  let own = first;
  const offline = () => {
    own.closeAllConnections();
    own.close();
  };
  // The server back on the same address, recording what it sends from then on.
  const online = async () => {
    own = await serveFolders(folders, port);
    t.after(() => own.close());
    game.served = record(t, own);
  };
  // The browser quit as a player quits it, and started again on the same profile.
  const restart = async () => {
    await context.close();
    context = await launch();
    game.context = context;
  };
  // Once the workers have kept what they will, every window closed and the server stopped: a start without a network.
  const startOffline = async (options) => {
    await quiet();
    await closeAll();
    offline();
    return start(options);
  };
  // The browser stops its service workers, as it does those that have been idle a while; they start again when asked.
  // The browser's service workers, as the DevTools protocol tells of them, from a page that none of them serves.
  const workers = async (use) => {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    const states = new Map();
    cdp.on("ServiceWorker.workerVersionUpdated", ({ versions }) => versions.forEach((v) => states.set(v.versionId, v.status)));
    await cdp.send("ServiceWorker.enable");
    await use(cdp, states);
    await page.close();
  };
  const stopWorkers = () => workers((cdp) => cdp.send("ServiceWorker.stopAllWorkers"));
  // The workers stopped as soon as one has come to `status`, once, watched from a window of no game.
  const stopAt = async (status) => {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    let stopped = false;
    cdp.on("ServiceWorker.workerVersionUpdated", ({ versions }) => {
      if (stopped || !versions.some((version) => version.status === status)) return;
      stopped = true;
      void cdp.send("ServiceWorker.stopAllWorkers");
    });
    await cdp.send("ServiceWorker.enable");
    return () => stopped;
  };
  // Once every window has closed, the newer build that waited has taken over: the browser does that in its own time,
  // once the older worker's events have ended. The protocol tells of the workers only a moment after it is enabled.
  const takenOver = () =>
    workers((cdp, states) =>
      until(
        "the newer build taken over",
        () => states.size > 0 && ![...states.values()].some((state) => /^(installed|activating)$/.test(state)),
      ),
    );
  // The page of `phone` reloaded, on to the title.
  const reload = async (phone) => {
    await phone.page.reload();
    await until("the title after a reload", () => phone.shows("NEW"));
  };
  function put(build) {
    folders["/"] = build.folder;
  }
  // Which of `files`, each [path, hash], the site's caches hold, as the DevTools protocol lists them from a window on
  // the site's credits, which the protocol needs: no start of the game is made to look.
  const kept = async (files) => {
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${port}/CREDITS.md`).catch(() => {});
    const cdp = await context.newCDPSession(page);
    const urls = [];
    const { caches } = await cdp.send("CacheStorage.requestCacheNames", { securityOrigin: `http://127.0.0.1:${port}` });
    for (const { cacheId } of caches) {
      const { cacheDataEntries } = await cdp.send("CacheStorage.requestEntries", { cacheId, skipCount: 0, pageSize: 10000 });
      urls.push(...cacheDataEntries.map(({ requestURL }) => new URL(requestURL)));
    }
    await page.close();
    const holds = ([path, hash]) => urls.some((url) => url.pathname === `/${path}` && url.searchParams.get("__WB_REVISION__") === hash);
    return files.filter(holds).map(([path]) => path);
  };
  const game = { ...builds, own: first, port, served, context, start, play, resumesWithSound, update, quiet, closeAll, offline };
  return Object.assign(game, { startOffline, stopWorkers, stopAt, takenOver, reload, put, online, restart, kept });
}

// Runs in the page: starts the game again at the moment that a newer build's worker has kept its files.
function startAsInstallEnds() {
  void navigator.serviceWorker.getRegistration().then((registration) => {
    registration.addEventListener("updatefound", () => {
      const worker = registration.installing;
      worker.addEventListener("statechange", () => {
        if (worker.state === "installed") location.href = "index.html?seed=1&again";
      });
    });
    registration.update().catch(() => {});
  });
}

// Runs in the page: the headers that the caches keep with the files whose names end with one of `names`.
async function keptHeaders(names) {
  const kept = [];
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    for (const request of await cache.keys()) {
      if (!names.some((file) => new URL(request.url).pathname.endsWith(file))) continue;
      const response = await cache.match(request);
      const [encoding, length] = ["content-encoding", "content-length"].map((name) => response.headers.get(name));
      kept.push({ url: request.url, encoding, length, bytes: (await response.arrayBuffer()).byteLength });
    }
  }
  return kept;
}

// Runs in the page: the SHA-256 of each copy that the caches keep of `file`.
async function keptHashes(file) {
  const hashes = [];
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    for (const request of await cache.keys()) {
      if (!new URL(request.url).pathname.endsWith(`/${file}`)) continue;
      const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", await (await cache.match(request)).arrayBuffer()));
      hashes.push(Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join(""));
    }
  }
  return hashes;
}

// The caches of the scope that hold the game's page, and how many files each holds.
const keptBuilds = (phone) =>
  phone.page.evaluate(async () => {
    const builds = [];
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      const files = await cache.keys();
      if (files.some(({ url }) => /\/index\.html(\?|$)/.test(url))) builds.push(files.length);
    }
    return builds;
  });

const deleteCaches = (phone) =>
  phone.page.evaluate(async () => Promise.all((await caches.keys()).map((name) => caches.delete(name))));

// Deletes the file named `file` from every cache, as a cache cleared in part would.
const forget = (phone, file) =>
  phone.page.evaluate(async (file) => {
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      for (const request of await cache.keys()) if (new URL(request.url).pathname.endsWith(`/${file}`)) await cache.delete(request);
    }
  }, file);

// A game played, the kept wasm gone, a newer build put up that does not link with it, and every window closed: the start
// after that, which plays the newer build from the network.
async function wasmGoneThenNewer(game) {
  const first = await game.start();
  await game.play(first);
  await forget(first, "orvane.wasm");
  game.put(game.second);
  await game.closeAll();
  return game.start();
}

// A first visit that begins a game under `quota`, and saves `saves` times more once its worker has kept what it will;
// then every window closed and the workers stopped: a second start, and where the record of what the server sent stood
// before it. Each save writes the whole game to the database again, and Chromium's count of the database grows by
// about 20 KB at each.
const databaseBytes = (phone) =>
  phone.page.evaluate(async () => (await navigator.storage.estimate()).usageDetails?.indexedDB ?? 0);
async function secondStart(game, quota, saves = 0) {
  const first = await game.start({ quota });
  await createCharacter(first);
  await game.quiet();
  if (saves) {
    await first.press(90, 17); // the menu
    // The effects a step quieter and a step louder again: each step saves.
    for (let step = 0; step < saves; step++) await first.press(step % 2 ? 355 : 45, 360);
    await first.press(50, 20); // back to the game
    await until("the saves written", async () => (await databaseBytes(first)) > saves * 15_000);
  }
  await game.closeAll();
  await game.stopWorkers();
  const since = game.served.sent.length;
  return { since, again: await game.start({ quota }) };
}

// The site's files that a browser keeps on install: all but the sounds and the worker.
const buildFiles = readdirSync(site, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile() && !entry.parentPath.includes("sounds") && entry.name !== "service-worker.js")
  .map((entry) => join(entry.parentPath, entry.name));
const buildBytes = buildFiles.reduce((sum, file) => sum + statSync(file).size, 0);

// Put in a page before its own scripts: it counts the workers' word that they have heard its build.
function countHeard() {
  window.heard = 0;
  navigator.serviceWorker?.addEventListener("message", ({ data }) => data?.heard && window.heard++);
}

// How the offline files hold up when the cache, the quota, the network or an update misbehave. A row is a name and
// what it does with a site of two builds.
const offlineCases = [
  {
    name: "the caches deleted while online: the title shows, the game plays, and then plays offline",
    run: async (t, game) => {
      const first = await game.start();
      await game.play(first);
      await deleteCaches(first);
      const again = await game.start();
      await game.resumesWithSound(again);
      // The worker fetches what went, and the next start without a network plays.
      await untilKept(again, "the files kept again", async () => (await keptBuilds(again))[0] >= buildFiles.length);
      await untilSoundsKept(again, oggSounds, "the sounds kept again");
      game.offline();
      await game.resumesWithSound(await game.start());
    },
  },
  {
    name: "a start made as a newer build's install ends: the title within 5 s",
    run: async (t, game) => {
      const running = await game.start();
      await game.play(running);
      // The first build's worker fetches a file for the page every 100 ms.
      await running.page.evaluate(() => setInterval(() => fetch("assets/sounds/18.mp3"), 100));
      const worker = hold(t, game.own, "/service-worker.js");
      game.put(game.second);
      const phone = await game.start();
      await phone.page.evaluate(startAsInstallEnds);
      await until("the newer worker asked for", () => worker.waiting.length > 0);
      worker.release();
      await phone.page.waitForURL(/again/, { waitUntil: "commit", timeout: 60_000 });
      await until("the title", () => phone.shows("NEW"));
      const waited = Date.now() - (await phone.page.evaluate(() => performance.timeOrigin));
      t.diagnostic(`the start showed the title after ${Math.round(waited)} ms`);
      assert.ok(waited < 5000, `the start showed the title after ${waited} ms`);
      assert.deepEqual([...running.crashes, ...phone.crashes], []);
    },
  },
  {
    name: "an update, then a start without a network: sounds start and none fails",
    run: async (t, game) => {
      await game.play(await game.start());
      await game.update();
      const phone = await game.startOffline();
      await game.resumesWithSound(phone);
    },
  },
  {
    name: "an update of one tune fetches under 3 MB",
    run: async (t, game) => {
      await game.play(await game.start());
      const since = game.served.sent.length;
      await game.update();
      const bytes = game.served.bytes(since);
      t.diagnostic(`the update fetched ${bytes} bytes`);
      assert.ok(bytes < 3e6, `the update fetched ${bytes} bytes`);
    },
  },
  {
    name: "the worker stopped by the browser while it keeps the sounds, the page playing on: the page's next question has it keep the rest, and the game then plays offline with its sounds",
    run: async (t, game) => {
      // Each sound that the worker asks for to keep comes late, so that it still keeps them when stopped.
      slowSoundsToKeep(t, game.own, 400);
      const first = await game.start();
      await createCharacter(first);
      await servedByWorker(first);
      await untilKept(first, "a few sounds kept", ({ ogg }) => ogg >= 4);
      await game.stopWorkers();
      await untilSoundsKept(first, oggSounds);
      await game.resumesWithSound(await game.startOffline());
    },
  },
  {
    name: "an install whose fetch of one file fails once: the next install goes on from there",
    run: async (t, game) => {
      const failing = "/assets/pictures/card/0.webp";
      let failures = 0;
      intercept(t, game.own, (request, response, answer) =>
        request.url === failing && request.headers["cache-control"] === "no-cache" && !failures++
          ? response.writeHead(503).end()
          : answer(request, response),
      );
      const first = await game.start();
      const installing = async () =>
        first.page.evaluate(async () => !!(await navigator.serviceWorker.getRegistration())?.installing);
      await until("the install failed", async () => failures > 0 && !(await installing()));
      const fetched = game.served.sent.filter((file) => file.keeping && file.status === 200);
      const kept = new Set(fetched.map((file) => file.path));
      const since = game.served.sent.length;
      const again = await game.start();
      await again.page.evaluate(() => navigator.serviceWorker.ready);
      const fetchedAgain = game.served.sent.slice(since).filter((file) => file.keeping && kept.has(file.path));
      assert.deepEqual(fetchedAgain.map(({ path }) => path), []);
    },
  },
  {
    name: "a rollback while a window plays, then every window closed: one build left",
    run: async (t, game) => {
      await (await game.start()).page.evaluate(() => navigator.serviceWorker.ready);
      for (const build of [game.second, game.first]) {
        game.put(build);
        await (await game.start()).page.evaluate(lookForUpdate);
      }
      await game.closeAll();
      for (let start = 0; start < 3; start++) {
        await (await game.start()).page.evaluate(() => navigator.serviceWorker.ready);
        await game.closeAll();
      }
      const last = await game.start();
      assert.equal((await keptBuilds(last)).length, 1);
    },
  },
  {
    name: "a newer build that waits, replaced by another install of the build that plays as the site goes back: the replaced build's record goes as that install ends, and no longer guards its start",
    run: async (t, game) => {
      const playing = await game.start();
      await playing.page.evaluate(() => navigator.serviceWorker.ready);
      game.put(game.second);
      assert.equal(await (await game.start()).page.evaluate(lookForUpdate), "installed");
      assert.equal((await playing.page.evaluate(recordsKept)).length, 1, "the waiting build's record");
      game.put(game.first);
      assert.equal(await (await game.start()).page.evaluate(lookForUpdate), "installed");
      // The build that plays, installed again, waits with its own record; the second build's has gone.
      const records = await playing.page.evaluate(recordsKept);
      assert.equal(records.length, 1, `records: ${records.join(", ")}`);
      assert.equal(await playing.page.evaluate(() => navigator.serviceWorker.controller?.state), "activated");
    },
  },
  {
    name: "a host that compresses what it sends: the kept files' headers match their bodies",
    run: async (t, game) => {
      intercept(t, game.own, (request, response, answer) => {
        const { writeHead, end } = response;
        response.writeHead = (status, headers) =>
          writeHead.call(response, status, status === 200 ? { ...headers, "content-encoding": "gzip" } : headers);
        response.end = (body, ...rest) =>
          end.call(response, response.statusCode === 200 ? gzipSync(body) : body, ...rest);
        answer(request, response);
      });
      const phone = await game.start();
      await game.play(phone);
      const kept = await phone.page.evaluate(keptHeaders, ["index.html", "orvane.js", "m_setelment.ogg"]);
      assert.equal(kept.length, 3);
      for (const { url, encoding, length, bytes } of kept) {
        assert.equal(encoding, null, url);
        assert.ok(length === null || Number(length) === bytes, `${url}: ${length} bytes said, ${bytes} kept`);
      }
    },
  },
  {
    name: "a host that writes into the page it sends: the game plays offline after one visit",
    run: async (t, game) => {
      let visits = 0;
      intercept(t, game.own, (request, response, answer) => {
        const { end } = response;
        const page = new URL(request.url, "http://localhost").pathname === "/index.html";
        response.end = (body, ...rest) =>
          end.call(response, page && body ? `${body}<script>// visit ${++visits}</script>` : body, ...rest);
        answer(request, response);
      });
      await game.play(await game.start());
      await game.resumesWithSound(await game.startOffline());
    },
  },
  {
    name: "the program's wasm gone from the cache, then a build that does not link with it: a start, the reload of the only window and a second window each play the newer build whole",
    builds: { relinked: true },
    run: async (t, game) => {
      const only = await wasmGoneThenNewer(game);
      await game.reload(only);
      const second = await game.start();
      for (const phone of [only, second]) {
        await game.playsProgramOf(phone, game.second);
        assert.deepEqual(phone.crashes, []);
      }
      // Once they have closed, the newer build has taken over, and plays without a network.
      await game.quiet();
      await game.closeAll();
      await game.resumesWithSound(await game.start());
      await game.resumesWithSound(await game.startOffline());
    },
  },
  {
    name: "a quota of 14.2 MiB, then a build that does not link with the first: the starts play one build each, and without a network the newer one plays once it has taken over",
    builds: { relinked: true },
    run: async (t, game) => {
      const quota = 14.2 * 2 ** 20;
      await createCharacter(await game.start({ quota }));
      await game.quiet();
      game.put(game.second);
      const starts = [await game.start({ quota })];
      assert.equal(await starts[0].page.evaluate(lookForUpdate), "installed");
      await game.reload(starts[0]);
      starts.push(await game.start({ quota }));
      await game.quiet();
      await game.closeAll();
      await game.takenOver();
      const newer = await game.start({ quota });
      assert.equal(await newer.page.evaluate(servedHash, "orvane.wasm"), game.hashOf(game.second.folder, "orvane.wasm"));
      const offline = await game.startOffline({ quota });
      assert.deepEqual(offline.failedForTitle, []);
      await continueGame(offline);
      assert.ok(await offline.shows("Day.1"));
      assert.deepEqual([...starts, newer, offline].flatMap((phone) => phone.crashes), []);
    },
  },
  {
    name: "the caches cleared under a running page, then an update: the running page is not given the newer tune, and offline the newer build plays every sound",
    run: async (t, game) => {
      const running = await game.start();
      await game.play(running);
      await deleteCaches(running);
      game.put(game.second);
      assert.notEqual(await running.page.evaluate(servedHash, changed), game.hashOf(game.second.folder, changed));
      // The kind of sound went with the caches: the pages tell it to the newer build as it is found, and it keeps its
      // sounds as it installs, or once it waits. The host gives the newer tune slowly, as a loaded machine does, so the
      // server falls quiet while the worker still keeps it.
      intercept(t, game.own, (request, response, answer) =>
        request.url.endsWith(changed) && request.headers["cache-control"] === "no-cache"
          ? setTimeout(() => answer(request, response), 3000)
          : answer(request, response),
      );
      await game.update();
      const newer = game.hashOf(game.second.folder, changed);
      await until("the newer tune kept", async () => (await running.page.evaluate(keptHashes, changed)).includes(newer));
      await game.resumesWithSound(await game.startOffline());
    },
  },
  {
    name: "the caches cleared with no window open, then an update found by a start that makes no sound, and the network lost as its install ends: without a network the newer build plays every sound",
    run: async (t, game) => {
      await game.play(await game.start());
      await game.closeAll();
      // As the browser's settings clear a site's cached files, its local storage and saves left alone.
      const blank = await game.context.newPage();
      const cdp = await game.context.newCDPSession(blank);
      await cdp.send("Storage.clearDataForOrigin", { origin: `http://127.0.0.1:${game.port}`, storageTypes: "cache_storage" });
      await blank.close();
      // The note of the sounds' kind went with the caches, and the start is never tapped: no sound decodes.
      game.put(game.second);
      const finding = await game.start();
      assert.equal(await finding.page.evaluate(lookForUpdate), "installed");
      game.offline();
      await game.closeAll();
      await game.takenOver();
      await game.resumesWithSound(await game.start());
    },
  },
  {
    name: "a worker that the browser refuses its caches' list and its notes, as Firefox at its storage limit may: a second start and one without a network each show the title, and CONTINUE goes on",
    builds: { refusing: true },
    run: async (t, game) => {
      const first = await game.start();
      await createCharacter(first);
      await servedByWorker(first);
      for (const start of [game.start, game.startOffline]) {
        const phone = await start();
        assert.deepEqual(phone.failedForTitle, []);
        await continueGame(phone);
        assert.ok(await phone.shows("Day.1"));
        assert.deepEqual(phone.crashes, []);
      }
    },
  },
  // A newer worker that lists its clients late, or is given each page's message late, after the page's requests: the
  // running page asks for nothing before that worker has heard its build, and it is answered as a page of its build.
  // The worker says when it has heard, which the page counts (`countHeard`).
  ...[
    [{ slowClients: true }, "whose worker is given its clients late"],
    [{ slowMessages: true }, "whose worker is given each message late"],
  ].map(([builds, slow]) => ({
    name: `the registrations and caches cleared under a running page, then a newer build, ${slow}, and a second window: the running page is given nothing of the newer build as it is taken over, and the newer window plays it`,
    builds,
    run: async (t, game) => {
      const running = await game.start({ prepare: (page) => page.addInitScript(countHeard) });
      await game.play(running);
      await countTakeovers(running);
      const heard = await running.page.evaluate(() => window.heard);
      const cdp = await game.context.newCDPSession(running.page);
      const origin = `http://127.0.0.1:${game.port}`;
      await cdp.send("Storage.clearDataForOrigin", { origin, storageTypes: "cache_storage,service_workers" });
      game.put(game.second);
      const newer = await game.start();
      await until("the running page taken over", async () => (await takeovers(running)) > 0);
      assert.notEqual(await running.page.evaluate(servedHash, changed), game.hashOf(game.second.folder, changed), "the older page");
      const newerHeard = () => running.page.evaluate((before) => window.heard > before, heard);
      await until("the newer worker says that it has heard the page's build", newerHeard);
      await until("the newer window served by the newer worker", () => controlled(newer));
      assert.equal(await newer.page.evaluate(servedHash, changed), game.hashOf(game.second.folder, changed), "the newer page");
      await running.press(200, 470);
      assert.ok(await running.shows("Day.1"));
      assert.deepEqual([...running.crashes, ...newer.crashes], []);
    },
  })),
  {
    name: "a first visit that loses the network while its sounds are kept: the worker has taken the page over, and the game starts without a network",
    run: async (t, game) => {
      hold(t, game.own, "/assets/sounds/m_setelment.ogg");
      const first = await game.start();
      await first.press(200, 388);
      await servedByWorker(first);
      const offline = await game.startOffline();
      assert.deepEqual([...offline.failedForTitle, ...offline.crashes], []);
    },
  },
  {
    name: "a newer build whose page the host fails to give while it is kept: it does not take over without its page, and offline the older build plays",
    builds: { page: true },
    run: async (t, game) => {
      await game.play(await game.start());
      intercept(t, game.own, (request, response, answer) =>
        request.url === "/index.html" && request.headers["cache-control"] === "no-cache"
          ? response.writeHead(503).end()
          : answer(request, response),
      );
      game.put(game.second);
      const phone = await game.start();
      assert.equal(await phone.page.evaluate(lookForUpdate), "redundant");
      await game.resumesWithSound(await game.startOffline());
    },
  },
];

// What a worker knows survives the browser's stopping it.
for (const status of ["installed", "activating"]) {
  offlineCases.push({
    name: `a first visit whose worker the browser stops when it is ${status}: the worker takes the page over and keeps the sounds, and without a network every sound plays`,
    run: async (t, game) => {
      const stopped = await game.stopAt(status);
      const first = await game.start();
      await game.play(first);
      assert.ok(stopped(), `the worker was not stopped ${status}`);
      await game.resumesWithSound(await game.startOffline());
    },
  });
}
offlineCases.push({
  name: "a page on the network's build whose worker the browser stops: it is given the newer build's files still",
  builds: { relinked: true },
  run: async (t, game) => {
    const phone = await wasmGoneThenNewer(game);
    assert.equal(await phone.page.evaluate(servedHash, "orvane.wasm"), game.hashOf(game.second.folder, "orvane.wasm"));
    await game.stopWorkers();
    assert.equal(await phone.page.evaluate(servedHash, changed), game.hashOf(game.second.folder, changed));
    assert.deepEqual(phone.crashes, []);
  },
});

// A page brought back from the back-forward cache would run the program that it started with, whatever worker serves it
// since. Chromium does not bring it back once the newer build has taken over, and says why.
for (const { what, host } of [
  { what: "another site", host: "localhost" },
  { what: "another page of the site", host: "127.0.0.1" },
]) {
  offlineCases.push({
    name: `a window of the older build, the newer build waiting, led to ${what} and back: it plays one build whole, its saves are unchanged, and the game goes on`,
    builds: { relinked: true },
    backForward: true,
    run: async (t, game) => {
      const running = await game.start({ prepare: (page) => page.addInitScript(recordShowings) });
      await game.play(running);
      game.put(game.second);
      assert.equal(await running.page.evaluate(lookForUpdate), "installed");
      const cdp = await game.context.newCDPSession(running.page);
      const refused = [];
      cdp.on("Page.backForwardCacheNotUsed", ({ notRestoredExplanations }) =>
        refused.push(...notRestoredExplanations.map(({ reason }) => reason)),
      );
      await cdp.send("Page.enable");
      const saved = await running.page.evaluate(savesOfPage);
      await running.page.goto(`http://${host}:${game.port}/CREDITS.md`);
      await running.page.goBack({ waitUntil: "commit" });
      const { showings, build } = await cameBack(game, running, saved);
      t.diagnostic(`shown: ${showings}; the ${build} build plays; not brought back for: ${refused.join(", ") || "-"}`);
      assert.deepEqual(running.crashes, []);
    },
  });
}

// A game begun under `quota`, then a newer build found by a second start: that start, and what became of the newer build.
async function newerFound(game, quota) {
  await createCharacter(await game.start({ quota }));
  await game.quiet();
  game.put(game.second);
  const finding = await game.start({ quota });
  return { finding, found: await finding.page.evaluate(lookForUpdate) };
}

// An update under a short quota, found by one start, then every window closed and straight away a start without a
// network: the offline game is still there, on whichever build has its start kept.
for (const megabytes of [3, 8]) {
  offlineCases.push({
    name: `a quota of ${megabytes} MiB, then a newer build with a newer page and program, found by one start; every window closed, then a start without a network: the title, and CONTINUE goes on`,
    builds: { relinked: true, page: true },
    run: async (t, game) => {
      const quota = megabytes * 2 ** 20;
      const { finding } = await newerFound(game, quota);
      const offline = await game.startOffline({ quota });
      assert.deepEqual(offline.failedForTitle, []);
      const newer = await game.newerPlays(offline);
      t.diagnostic(`offline, the ${newer ? "newer" : "older"} build plays`);
      await continueGame(offline);
      assert.ok(await offline.shows("Day.1"));
      assert.deepEqual([...finding.crashes, ...offline.crashes], []);
    },
  });
}

// Where the quota cannot hold two builds' start files, the newer build is played from the network while there is one.
// In Chromium a start takes about 0.78 MB of the site's storage, its program compressed, the worker's script and the
// saves with it; the newer build's page, program and worker would take some 0.46 MB more.
const tooShort = 0.9 * 2 ** 20;
// A game begun under that quota, then a newer build that a second start finds and cannot keep; both windows stay open.
async function tooShortForTwo(game) {
  const open = await game.start({ quota: tooShort });
  await createCharacter(open);
  await game.quiet();
  game.put(game.second);
  const finding = await game.start({ quota: tooShort });
  assert.equal(await finding.page.evaluate(lookForUpdate), "redundant");
  await game.quiet();
  return { open, finding };
}
offlineCases.push({
  name: "a quota of 0.9 MiB, too short for two builds' start files, then a newer page and program: a start with a network plays the newer build whole, and without one the older build plays",
  builds: { relinked: true, page: true },
  run: async (t, game) => {
    const { finding } = await tooShortForTwo(game);
    await game.closeAll();
    const online = await game.start({ quota: tooShort });
    await game.playsProgramOf(online, game.second);
    await continueGame(online);
    assert.ok(await online.shows("Day.1"));
    const offline = await game.startOffline({ quota: tooShort });
    assert.deepEqual(offline.failedForTitle, []);
    assert.equal(await offline.page.evaluate(servedHash, "orvane.wasm"), game.hashOf(game.first.folder, "orvane.wasm"));
    await continueGame(offline);
    assert.ok(await offline.shows("Day.1"));
    assert.deepEqual([finding, online, offline].flatMap((phone) => phone.crashes), []);
  },
});

// A window of the older build left open keeps every start on that build, even where the newer one is played from the
// network once none is: two builds would otherwise write the same saves at once.
offlineCases.push({
  name: "a quota of 0.9 MiB, then a newer page and program, with a window of the older build left open: a new start plays the older build, and CONTINUE goes on",
  builds: { relinked: true, page: true },
  run: async (t, game) => {
    const { open, finding } = await tooShortForTwo(game);
    const beside = await game.start({ quota: tooShort });
    await game.playsProgramOf(beside, game.first);
    await continueGame(beside);
    assert.ok(await beside.shows("Day.1"));
    assert.deepEqual([open, finding, beside].flatMap((phone) => phone.crashes), []);
  },
});

// A quota smaller than the program: each start fetches it from the network, once, and without a network the page says
// that the game stopped rather than leave the browser's error page.
offlineCases.push({
  name: "a quota of 0.5 MiB, less than the program: a start fetches the wasm and the title tune once each, and without a network the page shows the message",
  run: async (t, game) => {
    const quota = 0.5 * 2 ** 20;
    const { since, again } = await secondStart(game, quota);
    await game.quiet();
    const fetched = (path) => game.served.sent.slice(since).filter((file) => file.path === path).length;
    t.diagnostic(`a start fetched ${game.served.bytes(since)} bytes`);
    assert.equal(fetched("/orvane.wasm"), 1, "the wasm");
    assert.ok(fetched(`/${changed}`) <= 1, "the title tune");
    await game.closeAll();
    game.offline();
    const page = await game.context.newPage();
    const answer = await page.goto(`http://127.0.0.1:${game.port}/index.html?seed=1`);
    assert.ok(answer?.ok(), "the page, from the worker");
    await until("the message", () => page.locator("#stopped").isVisible());
    assert.deepEqual(again.crashes, []);
  },
});

// A quota too small for the build keeps first what a start needs, and does not fetch again what never fit: two quotas
// below the build, and one just above it, which has room for some of the sounds too. A worker learns what the quota
// holds to from the first file that it refuses, where the browser's estimate says more, as under the override here,
// and writes it down: a worker that the browser stopped and started again does not learn it anew. The game saves
// between the two starts. Under 8 MiB it saves sixteen times more, and the saves' database grows by more than the
// keeping's margin (a quarter of a MiB there) while staying within the saves' share: counted with the kept files, that
// growth would have the second start let pictures go and fetch others. Under 2 MiB that many saves would take the
// database past the saves' share (an eighth of a MiB), and the start would rightly give it room.
const quotas = [
  { what: "2 MiB, twice what the title needs", quota: 2 * 2 ** 20 },
  { what: "8 MiB, after sixteen saves", quota: 8 * 2 ** 20, saves: 16 },
  { what: "just above the build", quota: buildBytes + 3.5e6, sounds: true },
];
for (const { what, quota, saves, sounds } of quotas) {
  offlineCases.push({
    name: `a quota of ${what}: a second start, by a worker started anew, fetches nothing to keep again, and without a network the title shows and the game goes on`,
    run: async (t, game) => {
      const { since, again } = await secondStart(game, quota, saves);
      await continueGame(again);
      assert.ok(await again.shows("Day.1"));
      if (sounds) await until("a sound online", async () => (await again.soundsStarted()) > 0);
      await game.quiet();
      const keptAgain = game.served.sent.slice(since).filter(({ keeping }) => keeping).map(({ path }) => path);
      assert.deepEqual(keptAgain, [], "fetched again to keep");
      const offline = await game.startOffline({ quota });
      assert.deepEqual(offline.failedForTitle, []);
      await continueGame(offline);
      assert.ok(await offline.shows("Day.1"));
      assert.deepEqual([...again.crashes, ...offline.crashes], []);
    },
  });
}
// A game saved often under 2 MiB takes the saves' database past the saves' share, and the start after gives it the
// room it took. Chromium tidies the database when it starts again, and leaves it out of its estimate until a page opens
// it: the start after that must not take the room back, to give it up again as the game saves.
offlineCases.push({
  name: "a quota of 2 MiB and a game saved sixteen times, the saves' database past the saves' share, then the browser quit and started again: a start fetches again none of the pictures that went to give the database room",
  run: async (t, game) => {
    const quota = 2 * 2 ** 20;
    const { again } = await secondStart(game, quota, 16);
    await continueGame(again);
    await game.quiet();
    const keptBefore = new Set(game.served.sent.filter(({ keeping }) => keeping).map(({ path }) => path));
    t.diagnostic(`the saves' database held ${await databaseBytes(again)} bytes before the restart`);
    await game.closeAll();
    await game.restart();
    const since = game.served.sent.length;
    const last = await game.start({ quota });
    await continueGame(last);
    t.diagnostic(`and ${await databaseBytes(last)} bytes after it`);
    await game.quiet();
    const keptAgain = game.served.sent.slice(since).filter(({ keeping, path }) => keeping && keptBefore.has(path));
    assert.deepEqual(keptAgain.map(({ path }) => path), [], "fetched again to keep");
    assert.deepEqual([...again.crashes, ...last.crashes], []);
  },
});
// The worker learns what the quota holds to from the file that it refuses, and then lets kept files go to give back
// the saves' share. A browser may stop the worker meanwhile: the next start must still know the limit, or it fetches
// again, with an endless room, every file that went. Stopped before it has let them all go, the worker goes on at the
// next start, which may fill what it gives beyond the share with files that no start has fetched yet.
async function untilLetGo() {
  let most = 0;
  for (;;) {
    // The worker's cache, not the saves' own.
    const name = (await caches.keys()).find((cache) => cache.startsWith("orvane http"));
    const keys = name ? await (await caches.open(name)).keys() : [];
    const kept = keys.filter(({ url }) => url.includes("__WB_REVISION__")).length;
    if (kept < most) return;
    most = Math.max(most, kept);
    await new Promise((done) => setTimeout(done, 20));
  }
}
offlineCases.push({
  name: "a quota of 8 MiB, and the worker stopped as it gives back the saves' share once the quota has refused a file: a second start fetches again nothing that the first fetched to keep",
  run: async (t, game) => {
    const quota = 8 * 2 ** 20;
    const first = await game.start({ quota });
    const cdp = await game.context.newCDPSession(first.page);
    await cdp.send("ServiceWorker.enable");
    await first.page.evaluate(untilLetGo);
    await cdp.send("ServiceWorker.stopAllWorkers");
    await game.closeAll();
    const since = game.served.sent.length;
    const fetched = new Set(game.served.sent.filter(({ keeping }) => keeping).map(({ path }) => path));
    const again = await game.start({ quota });
    await game.quiet();
    const keptAgain = game.served.sent.slice(since).filter(({ keeping, path }) => keeping && fetched.has(path));
    assert.deepEqual(keptAgain.map(({ path }) => path), [], "fetched again to keep");
    assert.deepEqual(again.crashes, []);
  },
});
// A start that shows the title with every file that it asked for, and goes on with the game.
async function goesOn(phone) {
  assert.deepEqual(phone.failedForTitle, []);
  await continueGame(phone);
  assert.ok(await phone.shows("Day.1"));
}

// The pictures that the title draws, which a start needs.
const titlePictures = readFileSync(new URL("../../src/app/web/start-pictures.txt", import.meta.url), "utf8")
  .split("\n")
  .filter((line) => line && !line.startsWith("#"));
// Runs in the page: deletes kept pictures that the title does not draw, about `bytes` of them, as a cache cleared in
// part would.
async function forgetPictures({ bytes, title }) {
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    for (const request of await cache.keys()) {
      if (bytes <= 0) return;
      const picture = /\/assets\/pictures\/([^/]+)\//.exec(request.url)?.[1];
      if (!picture || title.includes(picture)) continue;
      bytes -= (await (await cache.match(request)).arrayBuffer()).byteLength;
      await cache.delete(request);
    }
  }
}

// A newer build found by a start that stays open, so that it waits, while a second window plays the older build, as
// two windows or an installed app beside a tab do: the older build's keeping at that start must leave the newer
// build's start alone, or the newer build takes over with no start to play offline.
for (const megabytes of [8, 14.2]) {
  offlineCases.push({
    name: `a quota of ${megabytes} MiB, then a newer page and program that wait while a second window plays the older build under an eighth less room, some of its pictures gone: once every window has closed and the newer build has taken over, a start without a network shows the title, and CONTINUE goes on`,
    builds: { relinked: true, page: true },
    run: async (t, game) => {
      const quota = megabytes * 2 ** 20;
      const { finding, found } = await newerFound(game, quota);
      assert.equal(found, "installed");
      // The site's room shrinks, as a browser's does when its disk fills, and the older build's worker learns it when
      // it keeps again the pictures that went.
      await finding.page.evaluate(forgetPictures, { bytes: 6e5, title: titlePictures });
      const smaller = (quota * 7) / 8;
      const beside = await game.start({ quota: smaller });
      await game.playsProgramOf(beside, game.first);
      await game.quiet();
      await game.closeAll();
      await game.takenOver();
      const offline = await game.startOffline({ quota: smaller });
      await game.playsProgramOf(offline, game.second);
      await goesOn(offline);
      assert.deepEqual([finding, beside, offline].flatMap((phone) => phone.crashes), []);
    },
  });
}

// An update from the release that players have, whose worker knows no records of builds: a second window opened while
// the newer build waits has that worker keep again under a short quota, and every window closed then lets the newer
// build take over. A start without a network after that plays one build whole, or says that the game stopped.
for (const megabytes of [2, 3, 5, 8]) {
  offlineCases.push({
    name: `a quota of ${megabytes} MiB, then an update from the release that players have, found by one start; a second window that plays while it waits, then every window closed: a start without a network shows the title, and CONTINUE goes on`,
    builds: { released: true },
    skip: withoutRelease,
    run: async (t, game) => {
      const quota = megabytes * 2 ** 20;
      const { finding, found } = await newerFound(game, quota);
      t.diagnostic(`the newer build ${found}`);
      // The second window plays on until its sounds are heard, and is closed while the workers may still keep.
      const beside = await game.start({ quota });
      await goesOn(beside);
      await until("a sound", async () => (await beside.soundsStarted()) > 0);
      await beside.press(200, 470); // talk
      const start = { first: startOf(game.first), second: startOf(game.second) };
      t.diagnostic(`kept of the newer build's start as it waits: ${await game.kept(start.second)}`);
      await game.closeAll();
      if (found === "installed") await game.takenOver();
      await game.quiet();
      for (const [build, files] of Object.entries(start)) t.diagnostic(`kept of the ${build} build's start once the newer has taken over: ${await game.kept(files)}`);
      const offline = await game.startOffline({ quota });
      const builds = [game.first, game.second];
      const [wasm, tune] = await Promise.all(["orvane.wasm", changed].map((file) => offline.page.evaluate(servedHash, file)));
      const served = (file, hash) => builds.findIndex(({ folder }) => game.hashOf(folder, file) === hash);
      const played = { wasm: served("orvane.wasm", wasm), tune: served(changed, tune) };
      t.diagnostic(`offline, the wasm of build ${played.wasm} plays, with the tune of build ${played.tune}`);
      // A tune that did not fit is not heard; another build's never is.
      assert.ok(played.wasm >= 0 && [played.wasm, -1].includes(played.tune), JSON.stringify(played));
      // A start on the older build's kept start whose note the quota refused is sent on to its address marked with that
      // build, and so asks for the page twice.
      assert.deepEqual(offline.failedForTitle.filter((url) => !new URL(url).pathname.endsWith("/index.html")), []);
      await continueGame(offline);
      assert.ok(await offline.shows("Day.1"));
      assert.deepEqual([finding, beside, offline].flatMap((phone) => phone.crashes), []);
    },
  });
}

// Runs in the page: deletes the kept copies of `files`, each a [path, hash] of one build, as a worker that took them
// for files of no build would let them go.
async function letGo(files) {
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    for (const request of await cache.keys()) {
      const url = new URL(request.url);
      const named = files.some(([path, hash]) => url.pathname.endsWith(`/${path}`) && url.searchParams.get("__WB_REVISION__") === hash);
      if (named) await cache.delete(request, { ignoreVary: true });
    }
  }
}
// The page, the program and the wasm of a build, each as [path, hash].
const startOf = ({ folder }) =>
  ["index.html", "orvane.js", "orvane.wasm"].map((path) => [path, createHash("sha256").update(readFileSync(join(folder, path))).digest("base64")]);

// A game at 8 MiB, then a newer build that waits, `files` let go of under it, and every window closed: the newer build
// takes over. Says the start that found it.
async function takenOverWithout(game, files) {
  const { finding, found } = await newerFound(game, 8 * 2 ** 20);
  assert.equal(found, "installed");
  await game.quiet();
  await finding.page.evaluate(letGo, files);
  await game.closeAll();
  await game.takenOver();
  return finding;
}

// The browser lets a newer build that waits take over once every window has closed, whatever it has kept: a worker of
// the release that players have, which knows no records of builds, lets the newer build's start go as files of no
// build while it keeps its own. The newer build then goes on without its start: a start without a network plays the
// older build's kept start whole, and the next start with a network keeps the newer start and plays it.
offlineCases.push({
  name: "a newer page and program that wait, their kept start let go of under them, then every window closed: without a network the older build plays whole, and with one the newer build is kept and plays offline after",
  builds: { relinked: true, page: true },
  run: async (t, game) => {
    const finding = await takenOverWithout(game, startOf(game.second));
    const offline = await game.startOffline();
    await game.playsProgramOf(offline, game.first);
    await goesOn(offline);
    await game.closeAll();
    await game.online();
    const again = await game.start();
    await game.playsProgramOf(again, game.second);
    await game.quiet();
    const later = await game.startOffline();
    await game.playsProgramOf(later, game.second);
    await goesOn(later);
    assert.deepEqual([finding, offline, again, later].flatMap((phone) => phone.crashes), []);
  },
});

// The same with the older build's start gone too, as a player who deleted some of the kept files might leave it: no
// build's page is kept, and a start without a network shows the game's own message, not the browser's error page.
offlineCases.push({
  name: "a newer page and program that wait, their kept start and the older build's let go of under them, then every window closed: without a network the page says that the game stopped",
  builds: { relinked: true, page: true },
  run: async (t, game) => {
    await takenOverWithout(game, [...startOf(game.first), ...startOf(game.second)]);
    await game.quiet();
    game.offline();
    const page = await game.context.newPage();
    await page.goto(`http://127.0.0.1:${game.port}/index.html?seed=1`);
    assert.match(await page.textContent("body"), /the game stopped/);
  },
});

// The quota refuses the note of the pages that play the network's build: a worker stopped since must still give such
// a page the network's build, and never this build's tune.
offlineCases.push({
  name: "a page on the network's build whose note the quota refuses, and whose worker the browser stops: it is given the newer build's files still",
  builds: { relinked: true, refusedNote: "network" },
  run: async (t, game) => {
    const phone = await wasmGoneThenNewer(game);
    await game.playsProgramOf(phone, game.second);
    await game.stopWorkers();
    assert.equal(await phone.page.evaluate(servedHash, changed), game.hashOf(game.second.folder, changed));
    assert.deepEqual(phone.crashes, []);
  },
});

// Runs in the page: spoils the kept copy of `file`, which the worker keeps gzip-compressed. "cut short" cuts what is
// kept to half its length, as a browser quit while it wrote it may; "changed" changes a byte near the file's end and
// keeps it compressed again, whole: in the wasm that is a byte of its data, so that it still compiles, and only its
// hash tells it apart. Says for each copy whether it was kept compressed.
async function spoil({ file, how }) {
  const through = (bytes, stream) => new Response(new Blob([bytes]).stream().pipeThrough(stream)).arrayBuffer();
  const spoilt = [];
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    for (const request of await cache.keys()) {
      if (!new URL(request.url).pathname.endsWith(`/${file}`)) continue;
      const kept = await cache.match(request);
      const packed = kept.headers.get("x-orvane-kept") === "gzip";
      let bytes = await kept.arrayBuffer();
      if (how === "cut short") bytes = bytes.slice(0, bytes.byteLength >> 1);
      if (how === "changed") {
        const plain = new Uint8Array(packed ? await through(bytes, new DecompressionStream("gzip")) : bytes);
        plain[plain.length - 64] ^= 1;
        bytes = packed ? await through(plain, new CompressionStream("gzip")) : plain;
      }
      await cache.put(request, new Response(bytes, { headers: kept.headers }));
      spoilt.push(packed);
    }
  }
  return spoilt;
}

// A kept wasm cut short or changed: a start without a network can only say that the game stopped, but the next start
// with one plays, and from then on the game plays offline again.
for (const how of ["cut short", "changed"]) {
  offlineCases.push({
    name: `a kept wasm ${how}, then a start without a network, one with it and one without: the message, then the game goes on twice`,
    run: async (t, game) => {
      const first = await game.start();
      await game.play(first);
      assert.deepEqual(await first.page.evaluate(spoil, { file: "orvane.wasm", how }), [true], "one copy, kept compressed");
      await game.quiet();
      await game.closeAll();
      game.offline();
      const page = await game.context.newPage();
      await page.goto(`http://127.0.0.1:${game.port}/index.html?seed=1`);
      await until("the message", () => page.locator("#stopped").isVisible());
      await page.close();
      await game.online();
      const online = await game.start();
      await goesOn(online);
      const offline = await game.startOffline();
      await goesOn(offline);
      assert.deepEqual([...online.crashes, ...offline.crashes], []);
    },
  });
}

// A first visit whose install cannot keep every file in time, a slow network's or a busy machine's: its worker takes
// the page over once the start is kept, so that a player who quits within seconds of a new game still has the game
// without a network.
offlineCases.push({
  name: "a first visit quit within seconds of its title and a new game, while the rest of the build is still being kept: without a network the title shows, and CONTINUE goes on",
  run: async (t, game) => {
    hold(t, game.own, "/CREDITS.md");
    const first = await game.start();
    await createCharacter(first);
    const titled = Date.now();
    await until("the page served by its worker, or 10 s", async () => (await controlled(first)) || Date.now() - titled > 10_000);
    await game.restart();
    game.offline();
    const offline = await game.start();
    await goesOn(offline);
    assert.deepEqual([...first.crashes, ...offline.crashes], []);
  },
});

// Runs in the page: asks the worker for `bytes` of room for the saves, as a page whose save the quota refused does, and
// says what it answered within 3 s, or null.
async function roomForSaves(bytes) {
  const { active } = await navigator.serviceWorker.ready;
  const channel = new MessageChannel();
  const answer = new Promise((done) => (channel.port1.onmessage = ({ data }) => done(data)));
  active.postMessage({ roomForSaves: bytes }, [channel.port2]);
  return Promise.race([answer, new Promise((done) => setTimeout(() => done(null), 3000))]);
}

// The saves come before the kept files: a save that the quota refused is given room from pictures and sounds, which
// are not fetched straight back, and the game still starts without a network.
offlineCases.push({
  name: "a quota of 8 MiB, full of kept files, then a save that the quota refused: the worker gives back the room asked for, a start fetches none of it again, and without a network the game goes on",
  run: async (t, game) => {
    const quota = 8 * 2 ** 20;
    const first = await game.start({ quota });
    await createCharacter(first);
    await game.quiet();
    const answer = await first.page.evaluate(roomForSaves, 3e5);
    assert.ok(answer?.freed >= 3e5, `answered ${JSON.stringify(answer)}`);
    await game.closeAll();
    await game.stopWorkers();
    const since = game.served.sent.length;
    await game.start({ quota });
    await game.quiet();
    const keptAgain = game.served.sent.slice(since).filter(({ keeping }) => keeping).map(({ path }) => path);
    assert.deepEqual(keptAgain, [], "fetched again to keep");
    await goesOn(await game.startOffline({ quota }));
  },
});

for (const { name, builds, backForward, todo, skip, run } of offlineCases) {
  test(`offline: ${name}`, { todo, skip }, async (t) => run(t, await siteOfTwoBuilds(t, builds, { backForward })));
}
