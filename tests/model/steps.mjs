// The steps of a player's life with the game, as fast-check commands over the fake browser: each runs one step, then
// says what the player met that they must not.
import assert from "node:assert/strict";
import fc from "fast-check";
import { takenAway } from "./browser.mjs";

// Says the faults met so far, and what the harness itself failed at.
export function noFaults(browser) {
  if (browser.harness.length) throw browser.harness[0];
  browser.checkSaves();
  const faults = browser.faults.filter(({ check }) => !browser.checks || browser.checks.includes(check));
  if (faults.length) {
    const lines = faults.map(({ check, text }) => `- ${text} [${check}]`).join("\n");
    const trace = Number(process.env.ORVANE_MODEL_TRACE) || 0;
    const shown = browser.trace.slice(-(trace > 1 ? trace : trace === 1 ? 400 : 40));
    assert.fail(`${lines}\n\nwhat happened:\n${shown.join("\n")}`);
  }
}

// Under a scheduler a step only begins: what it sets going goes on beside the steps after it, in the order that the
// scheduler picks. Otherwise each step runs until nothing is under way.
const step = (text, run) => ({
  check: () => true,
  async run(_, browser) {
    noFaults(browser);
    browser.say(`> ${text}`);
    if (browser.scheduled) browser.background(() => run(browser));
    else {
      await run(browser);
      await browser.settle();
    }
    noFaults(browser);
  },
  toString: () => text,
});

// A start and play, with `flag` of the browser set until all that it set going has ended: an ordering that the browser
// brings about when it meets the moment that the flag waits for.
const playWhile = (flag, text) => ({
  check: () => true,
  async run(_, browser) {
    noFaults(browser);
    browser.say(`> ${text}`);
    browser[flag] = true;
    browser.background(() => browser.start());
    await browser.settle();
    browser[flag] = false;
    noFaults(browser);
  },
  toString: () => text,
});

// The steps, by name, for a row to list them as fast-check shows them.
export const steps = {
  putUp: (build) => step(`put up build ${build}`, (browser) => browser.putUp(build)),
  // The next build after the one on the network, the first after the last.
  update: () => step("put up the next build", (browser) => browser.putUp((browser.network.build % 4) + 1)),
  // The build before the one on the network, as when a release is withdrawn; the last before the first.
  rollBack: () => step("put up the build before", (browser) => browser.putUp(((browser.network.build + 2) % 4) + 1)),
  quit: () => step("close every window", (browser) => [...browser.windows].forEach((window) => browser.close(window))),
  start: () => step("start", (browser) => browser.start()),
  close: (at) =>
    step(`close window ${at}`, (browser) => browser.close(browser.windows[at % Math.max(1, browser.windows.length)])),
  stop: () => step("stop the worker", (browser) => browser.stopWorkers()),
  kill: () => step("kill the browser", (browser) => browser.kill()),
  network: (online) => step(online ? "go online" : "go offline", (browser) => browser.goOnline(online)),
  quota: (kib) => step(`quota ${kib} KiB`, (browser) => void (browser.storage.quota = kib * 1024)),
  clear: () => step("clear the caches", (browser) => browser.clearCaches()),
  // The disk fills or empties to where a picture just fits, at the next keeping of the build that plays that can meet
  // it to the byte.
  brink: () => step("the disk stops at the brink of a picture", (browser) => void (browser.brink = true)),
  // A kept program file cut short, as a browser quit while it wrote it leaves one, or changed.
  spoil: (path, how) =>
    step(`${how === "cut" ? "cut short" : "change"} the kept ${path}`, (browser) => browser.spoil(path, how)),
  refuse: () => step("refuse the next write", (browser) => void (browser.storage.refuseNext = true)),
  save: () => step("save", (browser) => browser.save()),
  // Two windows of the game save the same files, each its own game.
  saveIn: (at) => step(`save in window ${at}`, (browser) => browser.save(at)),
  music: (at) => step(`turn the music on or off in window ${at}`, (browser) => browser.music(at)),
  // Where the database is refused (a private window, a broken profile), the next start keeps its saves elsewhere.
  database: (given) =>
    step(given ? "the browser gives the database again" : "the browser refuses the database", (browser) => {
      browser.storage.database.refused = !given;
    }),
  playOn: () => step("play on in every window", (browser) => browser.playOn()),
  // The site's storage taken away under the pages that play: the database alone, the database and the caches (a disk
  // that filled), or all the site's data.
  takeAway: (what) => step(`the browser takes away the site's ${takenAway[what]}`, (browser) => browser.takeAway(what)),
  // A start and play, and the browser killed as soon as a build that installs beside another has written its record.
  killRecorded: () =>
    playWhile(
      "killWhenRecorded",
      "start and play a while, and the browser is killed once a build that installs has written its record",
    ),
  // A start and play, and the site goes back to a build whose record outlived its install, and a window starts on it,
  // as the worker that plays lists its cache.
  startListed: () =>
    playWhile(
      "startWhenListed",
      "start and play a while, and a window starts on a build whose record outlived its install as the worker that plays lists its cache",
    ),
  // A start and play, and the player clears the caches as a keeping has estimated the usage, before it lists them.
  clearEstimated: () =>
    playWhile("clearWhenEstimated", "start and play a while, and the player clears the caches as a keeping has estimated the usage"),
  // The same, as that worker lists its cache a second time, as it looks again just before it lets files go.
  startRelisted: () => {
    const text = "start and play a while, and a window starts on a build whose record outlived its install as the worker that plays lists its cache a second time";
    const play = playWhile("startWhenRelisted", text);
    return { ...play, run: (model, browser) => ((browser.relistings = 0), play.run(model, browser)) };
  },
  // The worker of the build that waits is slow to be answered from now on, its thread busy on a loaded machine: the
  // other workers go on meanwhile.
  busy: () =>
    step("the worker of the build that waits is slow to be answered", (browser) => {
      browser.slow = browser.registration.waiting?.build ?? 0;
    }),
  // The browser's own cache lets the site's files go, as one short of disk does: only the network has them then.
  evict: () => step("the browser's own cache lets the site go", (browser) => browser.network.remembered.clear()),
  // What is kept now, and later whether it still is: for a stretch in which the worker can fetch nothing, and so has
  // nothing to let a kept file go for.
  remember: () => ({
    check: () => true,
    run: (_, browser) => void browser.rememberKept(),
    toString: () => "note what is kept",
  }),
  keptAsBefore: () => ({
    check: () => true,
    run: (_, browser) => browser.settle().then(() => (browser.keptAsBefore(), noFaults(browser))),
    toString: () => "what was kept is kept still",
  }),
  // How often the records of builds have been written, and later that they were not written again: for a stretch in
  // which only installs fail that cannot keep their start beside the one that plays.
  rememberWrites: () => ({
    check: () => true,
    run: (_, browser) => browser.settle().then(() => browser.rememberWrites()),
    toString: () => "note the records' writes",
  }),
  writtenAsBefore: () => ({
    check: () => true,
    run: (_, browser) => browser.settle().then(() => (browser.writtenAsBefore(), noFaults(browser))),
    toString: () => "no record written since",
  }),
  // A start, and the player plays until all that it set going has ended.
  play: () => ({
    check: () => true,
    async run(_, browser) {
      noFaults(browser);
      browser.say("> start and play a while");
      browser.background(() => browser.start());
      await browser.settle();
      noFaults(browser);
    },
    toString: () => "start and play a while",
  }),
  // The player leaves the game alone until all that is under way has ended.
  wait: () => ({
    check: () => true,
    run: (_, browser) => (browser.say("> wait"), browser.settle().then(() => noFaults(browser))),
    toString: () => "wait",
  }),
};

// Steps that a player's life brings together, each run as the steps it is made of, one after the other: what a fault
// needs in a row is seldom met in a row by steps picked one at a time.
export const together = (...parts) => ({
  check: () => true,
  async run(model, browser) {
    for (const part of parts) await part.run(model, browser);
  },
  toString: () => parts.join(", "),
});

// The orderings that the worker's care turns on, as steps of their own:
export const episodes = {
  // a release put up while a page plays, and withdrawn once it installs: the network is back on the build that plays,
  // and a restart then takes the withdrawn build over while the one that plays installs again;
  withdrawn: () => together(steps.update(), steps.play(), steps.rollBack()),
  // the quota cut, and a save that it refuses asks the worker for room, which the browser stops meanwhile;
  roomStopped: (kib) => together(steps.quota(kib), steps.save(), steps.stop()),
  // the browser killed while a build installs beside one that waits, once it has written its record: the next start,
  // which has the build that waited take over, its worker slow to be answered, finds the other build on the network
  // again and installs it while the one that took over lets the build before go.
  killedInstalling: () =>
    together(steps.update(), steps.play(), steps.update(), steps.killRecorded(), steps.busy(), steps.play()),
  // the browser killed twice while builds install beside one that waits, and again once the network has moved on: the
  // record of the build killed last outlives its install. With the quota cut, a start of the build that plays lets
  // that build's files go, as files of no build, while the site goes back to it and a window starts, and it installs
  // again: its record is written again under the same key, which tells the letting go nothing.
  relisted: (kib, again = false) =>
    together(
      ...[steps.network(true), steps.quota(1024), steps.putUp(1), episodes.killedInstalling(), episodes.killedInstalling()],
      ...[steps.update(), steps.kill(), steps.quota(kib), again ? steps.startRelisted() : steps.startListed()],
    ),
  // the browser quit as it wrote the program, which it left cut short, and the player opens three windows of the game
  // at once with a network: each start finds the cut copy, and one lets it go while the others still look at it, as
  // the keeping fetches and keeps it again.
  quitWriting: (path) =>
    together(steps.quit(), steps.network(true), steps.quota(1024), steps.wait(), steps.spoil(path, "cut"), steps.start(), steps.start(), steps.start()),
};

export const quotas = [1024, 64, 40, 28, 20];

// The steps, the commonest in a player's life given more often: a player starts, updates and closes the game far more
// often than the browser is killed or the caches cleared.
const often = (times, arbitrary) => Array.from({ length: times }, () => arbitrary);
export const commands = fc.commands(
  [
    ...often(3, fc.constant(steps.update())),
    fc.constant(steps.rollBack()),
    fc.integer({ min: 1, max: 4 }).map(steps.putUp),
    ...often(2, fc.constant(steps.start())),
    ...often(3, fc.constant(steps.play())),
    ...often(2, fc.constant(steps.quit())),
    fc.nat(3).map(steps.close),
    ...often(2, fc.constant(steps.wait())),
    fc.constant(steps.stop()),
    fc.constant(steps.kill()),
    ...often(3, fc.boolean().map(steps.network)),
    fc.constantFrom(...quotas).map(steps.quota),
    ...often(2, fc.constant(steps.brink())),
    fc.constant(steps.clear()),
    fc.constant(steps.clearEstimated()),
    fc.constant(steps.refuse()),
    fc.constant(steps.save()),
    fc.constant(steps.playOn()),
    fc.tuple(fc.constantFrom("orvane.wasm", "orvane.js"), fc.constantFrom("cut", "change")).map(([path, how]) => steps.spoil(path, how)),
    fc.constant(episodes.withdrawn()),
    fc.constantFrom(28, 20).map(episodes.roomStopped),
    fc.constant(episodes.killedInstalling()),
    fc.constantFrom(28, 20).map(episodes.relisted),
    fc.constantFrom(28, 20).map((kib) => episodes.relisted(kib, true)),
  ],
  { maxCommands: 30, size: "max" },
);

// A sequence may end in an ordering that the steps picked one at a time seldom bring about, from whatever the steps
// before it left. It is drawn after the steps, so that a sequence's steps are those that it would have without it.
export const endings = fc.option(fc.constantFrom("orvane.wasm", "orvane.js").map(episodes.quitWriting), {
  nil: null,
  freq: 2,
});

// The steps for the saves: more saves and kills, and the database refused at times.
export const savesCommands = fc.commands(
  [
    fc.constant(steps.update()),
    ...often(3, fc.constant(steps.play())),
    fc.constant(steps.start()),
    fc.constant(steps.quit()),
    fc.nat(3).map(steps.close),
    fc.constant(steps.wait()),
    fc.constant(steps.stop()),
    ...often(2, fc.constant(steps.kill())),
    fc.boolean().map(steps.network),
    fc.constantFrom(...quotas).map(steps.quota),
    fc.constant(steps.refuse()),
    ...often(5, fc.constant(steps.save())),
    ...often(2, fc.nat(3).map(steps.saveIn)),
    fc.nat(3).map(steps.music),
    fc.boolean().map(steps.database),
    fc.constantFrom("database", "evicted", "all").map(steps.takeAway),
  ],
  { maxCommands: 30, size: "max" },
);
