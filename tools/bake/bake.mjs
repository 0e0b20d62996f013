// Bakes the sources under assets/ into the files that the game loads.
//
//   node tools/bake/bake.mjs OUTPUT_DIR [FILE_PREFIX...]
//
// Every module in jobs/ exports `jobs()`, a list of
//   { file, recipe, make }
// where `file` is the path under OUTPUT_DIR, `recipe` is a string that holds everything the file depends on,
// and `async make(path)` writes the file. A file is made again only when its recipe has changed.
// A module may also export `async finish(outputDir)`, which runs when any of its files was made.
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { availableParallelism } from "node:os";
import { dirname, join, resolve } from "node:path";

const [outputArgument, ...prefixes] = process.argv.slice(2);
if (!outputArgument) {
  console.error("usage: bake.mjs OUTPUT_DIR [FILE_PREFIX...]");
  process.exit(2);
}
const outputDir = resolve(outputArgument);
const ledgerPath = `${outputDir}.ledger.json`;

async function loadModules() {
  const folder = new URL("jobs/", import.meta.url);
  const names = readdirSync(folder).filter((name) => name.endsWith(".mjs"));
  return Promise.all(names.map((name) => import(new URL(name, folder))));
}

function readLedger() {
  try {
    return JSON.parse(readFileSync(ledgerPath, "utf8"));
  } catch {
    return {};
  }
}

async function inParallel(tasks, run) {
  const queue = [...tasks];
  const worker = async () => {
    while (queue.length > 0) await run(queue.shift());
  };
  await Promise.all(Array.from({ length: availableParallelism() }, worker));
}

const ledger = readLedger();
const jobs = [];
for (const owner of await loadModules()) {
  for (const job of await owner.jobs()) {
    jobs.push({ ...job, owner, hash: createHash("sha1").update(job.recipe).digest("hex") });
  }
}

const wanted = (job) => prefixes.length === 0 || prefixes.some((prefix) => job.file.startsWith(prefix));
const stale = jobs.filter((job) => wanted(job) && (ledger[job.file] !== job.hash || !existsSync(join(outputDir, job.file))));

const current = new Set(jobs.map((job) => job.file));
for (const file of Object.keys(ledger).filter((name) => !current.has(name))) {
  rmSync(join(outputDir, file), { force: true });
  delete ledger[file];
}

mkdirSync(outputDir, { recursive: true });
try {
  await inParallel(stale, async (job) => {
    const path = join(outputDir, job.file);
    mkdirSync(dirname(path), { recursive: true });
    delete ledger[job.file];
    await job.make(path);
    ledger[job.file] = job.hash;
  });
  for (const owner of new Set(stale.map((job) => job.owner))) await owner.finish?.(outputDir);
} finally {
  writeFileSync(ledgerPath, JSON.stringify(ledger, null, 1));
}
console.log(`baked ${stale.length} of ${jobs.length} files`);
