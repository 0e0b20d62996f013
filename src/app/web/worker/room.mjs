// How much the cache may hold: the quota as the browser estimates it, or less once it has refused a file, less the
// saves' share.
import { registerQuotaErrorCallback } from "workbox-core";
import { readNote, writeNote } from "./notes.mjs";
import { state } from "./state.mjs";

export const estimate = async () => (await navigator.storage?.estimate?.()) ?? {};

// What is left to the saves: they share the site's storage, and a save must never find it full of kept files.
export const forTheSaves = (limit) => Math.min(2 ** 20, limit / 16);

// Whether a failure was the quota's refusal, which each engine says its own way: Firefox, for one, refuses a file with
// NS_ERROR_FILE_NO_DEVICE_SPACE once the site is at its limit.
const roomRefusals = /QuotaExceeded|NS_ERROR_FILE_NO_DEVICE_SPACE|NS_ERROR_DOM_QUOTA|NS_ERROR_FILE_TOO_BIG/;
export const fullQuota = (failure) => failure?.code === 22 || roomRefusals.test(`${failure?.name} ${failure?.message}`);

// The least usage of storage at which the quota refused a file: the quota is full to within less than that file, and
// no file is fetched to be kept until less is used. The browser's estimate of the quota may be more than it holds to
// (a developer's override of the quota is not in it, for one).
// It is written down for a day: a browser may give a site more room in time.
const refusedFor = 24 * 60 * 60 * 1000;
export async function quotaRefused() {
  if (state.refused === undefined) {
    const note = await readNote("refused");
    state.refused = note && Date.now() - note.at < refusedFor ? note.usage : Infinity;
  }
  return state.refused;
}
export async function noteRefusal(usage) {
  state.refused = Math.min(await quotaRefused(), usage);
  state.refusalToWrite = true;
}
// Written once the saves' share has been given back, so that there is room for it.
export async function writeRefusal() {
  if (state.refusalToWrite) await writeNote("refused", { usage: state.refused, at: Date.now() });
  state.refusalToWrite = false;
}
// Workbox says when the quota refused a file that a page asked for.
registerQuotaErrorCallback(async () => noteRefusal((await estimate()).usage ?? 0));
