// The game's service worker, run in a model of the browser: the real bundled worker, for small builds, against fakes
// of the site's storage, the network and the registration, driven through the steps of a player's life with the game
// in the orders that fast-check picks, and held after every step to what a player must be able to count on.
//
//   ORVANE_MODEL_RUNS=2000 node tests/model/model.test.mjs     more sequences; ORVANE_MODEL_SEED picks others
//   ORVANE_MODEL_THREADS=1 node tests/model/model.test.mjs     one case at a time
//   ORVANE_MODEL_TRACE=1 node tests/model/model.test.mjs       a failure says every fetch, keeping and letting go too,
//                                                              the last 400 things that happened; =N the last N
import { availableParallelism } from "node:os";
import { after, describe, test } from "node:test";
import { Worker } from "node:worker_threads";
import { checks, rows, workerChecks } from "./cases.mjs";
import { makeSites } from "./sites.mjs";

const runs = Number(process.env.ORVANE_MODEL_RUNS ?? 200);
const seed = Number(process.env.ORVANE_MODEL_SEED ?? 20261230);
const threads = Number(process.env.ORVANE_MODEL_THREADS ?? Math.max(1, Math.min(8, availableParallelism() - 1)));

// The cases run side by side, in threads that each hold one case at a time.
const written = makeSites();
const idle = [];
const waiting = [];
let started = 0;
const newThread = async () =>
  new Worker(new URL("./holding.mjs", import.meta.url), { workerData: { sites: (await written).sites, release: (await written).release } });
async function inThread(job, from) {
  let thread = idle.pop();
  if (!thread && started < threads) {
    started++;
    thread = await newThread();
  }
  thread ??= await new Promise((given) => waiting.push(given));
  let answered;
  let failed;
  const answer = new Promise((...settle) => ([answered, failed] = settle));
  thread.on("message", answered).on("error", failed);
  thread.postMessage({ job, runs, seed: from });
  let crashed = false;
  try {
    return await answer;
  } catch (failure) {
    crashed = true;
    return { failure: String(failure?.stack ?? failure), sequences: 0, steps: 0, seconds: 0 };
  } finally {
    thread.off("message", answered).off("error", failed);
    // A thread that failed in itself has ended: another takes its place.
    if (crashed) thread = await newThread();
    const next = waiting.shift();
    if (next) next(thread);
    else idle.push(thread);
  }
}
after(async () => {
  (await written).remove();
  await Promise.all(idle.map((thread) => thread.terminate()));
});

async function hold(t, job, from = seed) {
  const { failure, sequences, steps, seconds } = await inThread(job, from);
  const { release } = await written;
  if (release.failure) t.diagnostic(`without the release's sequences: its worker could not be read (${release.failure})`);
  t.diagnostic(`${sequences} sequences, ${steps} steps, ${seconds.toFixed(1)} s`);
  if (failure) throw new Error(failure);
}

const together = { concurrency: true };
describe("the worker", together, () => {
  describe("over sequences of a player's steps", together, () => {
    // Every check of the worker in each part, which runs sequences of its own: as many parts as checks.
    workerChecks.forEach((_, at) =>
      test(`every check of the worker: ${workerChecks.join(", ")}; part ${at + 1}, from seed ${seed + at}`, (t) =>
        hold(t, { kind: "part", at }, seed + at),
      ),
    );
    checks.forEach(([check, says, options], at) => {
      if (!workerChecks.includes(check)) test(says, options, (t) => hold(t, { kind: "check", at }));
    });
  });
  describe("in the sequences that the model found", together, () => {
    rows.forEach(({ says, sequence, options = {} }, at) =>
      test(`${says}: ${sequence.join(", ")}`, options, (t) => hold(t, { kind: "row", at })),
    );
  });
});
