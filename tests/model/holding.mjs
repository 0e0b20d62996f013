// Holds the worker to one check over random sequences, or to one row, in a thread of its own: the test runner's own
// tracking of every promise would otherwise cost more than the model, and the threads run the cases side by side.
import { parentPort, workerData } from "node:worker_threads";
import fc from "fast-check";
import { Browser, chosenBy, olderGame } from "./browser.mjs";
import { checks, rows, workerChecks } from "./cases.mjs";
import { commands, endings, noFaults, quotas, savesCommands } from "./steps.mjs";

// The sites as makeSites() wrote them, their bytes as Buffers again once passed to the thread.
const received = (site) => ({
  ...site,
  files: new Map(
    [...site.files].map(([path, { bytes, hash }]) => [
      path,
      { bytes: Buffer.from(bytes.buffer, bytes.byteOffset, bytes.length), hash },
    ]),
  ),
});
const sites = workerData.sites.map(received);
// Build 1 as the release that players have, with its worker; or none where the repository's history lacks it.
const release = workerData.release.failure ? null : received(workerData.release);
const sitesFrom = (released) => (released && release ? [release, ...sites.slice(1)] : sites);

// How many sequences and steps were run, shrinking included, for the figures that each test says.
const ran = { sequences: 0, steps: 0 };

async function run(browser, s, check, sequence, ending = null) {
  ran.sequences++;
  ran.steps += [...sequence].length + (ending ? 1 : 0);
  browser.checks = [check].flat();
  // The sequence's own steps are gone through as fast-check hands them over, so that it still shrinks them.
  const steps = function* () {
    yield* sequence;
    if (ending) yield ending;
  };
  await fc.scheduledModelRun(s, () => ({ model: {}, real: browser }), steps());
  await browser.settle();
  noFaults(browser);
}

// A browser gives each answer of the storage or the network to a worker in a task of its own: what the worker does
// with one answer, up to its next await of the browser, ends before the next answer comes.
const inTasks = fc.scheduler({ act: async (answer) => (await answer(), await new Promise(setImmediate)) });

// The property of a check, over sequences, engines, quotas and listings refused at the limit; or of a row, over the
// orders of the fakes' answers alone.
function propertyOf({ kind, at }) {
  if (kind === "check" && ["killed", "taken"].includes(checks[at][0])) {
    // The saves, over sequences with more saves and kills, with and without an older build's game in local storage.
    return [
      [inTasks, fc.constantFrom("chromium", "firefox"), fc.constantFrom(...quotas), fc.boolean(), savesCommands],
      async (s, engine, kib, old, sequence) => {
        const oldGame = old ? olderGame : undefined;
        const order = chosenBy(s);
        const browser = new Browser({ sites, engine, oldGame, quota: kib * 1024, order, savesOrder: order });
        await run(browser, s, checks[at][0], sequence);
      },
    ];
  }
  if (kind === "part" || (kind === "check" && checks[at][0] === "updated")) {
    // An update from the release is held over sequences that all begin on it.
    const check = kind === "part" ? workerChecks : checks[at][0];
    const released = kind === "part" ? fc.boolean() : fc.constant(true);
    return [
      [inTasks, fc.constantFrom("chromium", "firefox"), fc.constantFrom(...quotas), fc.boolean(), fc.boolean(), released, commands, endings],
      async (s, engine, kib, refusesLookups, packs, released, sequence, ending) => {
        // Without the release, its sequences are left out, so that the others are the same.
        if (released && !release) return;
        const options = { engine, refusesLookups, packs, quota: kib * 1024, order: chosenBy(s) };
        const browser = new Browser({ sites: sitesFrom(released), release: released && Boolean(release), ...options });
        await run(browser, s, check, sequence, ending);
      },
    ];
  }
  const { check, sequence, setup: { released = false, ...setup } = {} } = rows[at];
  // The saves' answers come in the orders chosen only where a row holds the saves to what a kill leaves.
  return [
    [inTasks],
    (s) => {
      const order = chosenBy(s);
      const saves = ["killed", "taken"].includes(check);
      if (released && !release) throw new Error(`the release's worker could not be read: ${workerData.release.failure}`);
      const browser = new Browser({ sites: sitesFrom(released), release: released, order, savesOrder: saves ? order : undefined, ...setup });
      return run(browser, s, check, sequence);
    },
  ];
}

// Runs the case over `runs` sequences; a failure says the shrunk case and what the player met in it, rather than every
// answer that the scheduler gave.
async function hold({ job, runs, seed }) {
  const [sequences, steps, began] = [ran.sequences, ran.steps, performance.now()];
  const [arbitraries, predicate] = propertyOf(job);
  let failure;
  const caught = fc.asyncProperty(...arbitraries, async (...values) => {
    try {
      await predicate(...values);
    } catch (error) {
      failure = error;
      throw error;
    }
  });
  const result = await fc.check(caught, { numRuns: runs, seed });
  const figures = {
    sequences: ran.sequences - sequences,
    steps: ran.steps - steps,
    seconds: (performance.now() - began) / 1000,
  };
  if (!result.failed) return figures;
  const [, ...setup] = result.counterexample;
  const isSequence = (value) => typeof value === "object" && value?.[Symbol.iterator];
  const shown = setup.map((value) => (isSequence(value) ? [...value].join(", ") : String(value))).join(" | ");
  const said = `${shown}\n${failure?.message ?? failure}\n(seed ${seed}, ${result.numRuns} sequences)`;
  return { ...figures, failure: said };
}

parentPort.on("message", async (message) => {
  try {
    parentPort.postMessage(await hold(message));
  } catch (error) {
    parentPort.postMessage({ failure: String(error?.stack ?? error), sequences: 0, steps: 0, seconds: 0 });
  }
});
