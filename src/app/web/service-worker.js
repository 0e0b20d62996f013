// Keeps the game's files, so that it starts and plays without a network.
//
// A page runs on one build from its start to its end: the build of the worker that serves it, whose files the worker
// answers from the cache or from the network checked against their hashes, never with another build's. A start whose
// worker can no longer have its own build's program runs whole on the build that the network has instead. A newer
// build's worker keeps its files in the background and then waits until no page runs on the older one, the web's
// usual rule, so that no start waits on an update. The saves share the site's storage, and come first: a page whose
// save the quota refused is given room from the kept files that a start needs least.
//
// The files are kept by their hashes in one cache for this worker's scope (a site may hold several copies of the game,
// each in a folder of its own), so a newer build fetches only the files that changed. They are kept in the listing's
// order, what a start needs first, for as long as the quota has room: what fits is what starts offline.
//
// The build bundles this file and fills in `site`: { files: [[path, hash, size]], sounds: { ogg: [...], mp3: [...] },
// program: [path], build, stamp }, paths relative to this file, each file's SHA-256 in base64, in the order to keep them
// in, and for the program's files their size gzip-compressed; `stamp` is the name of the build that its page says. Of
// the sounds, only the kind that the pages play is kept.
import { activate, install, keepSounds, roomForSaves, sayOwnBuild, stillKeeping, takeOverPage } from "./worker/lifecycle.mjs";
import { dropPlayedProgram, sayBuild, serve } from "./worker/serving.mjs";
import { sounds } from "./worker/files.mjs";
import { state } from "./worker/state.mjs";

self.addEventListener("install", install);
self.addEventListener("activate", activate);
// Only the active worker serves the pages, and is asked to take a page over or to give the saves room.
self.addEventListener("fetch", (event) => ((state.active = true), serve(event)));
self.addEventListener("message", (event) => {
  const { data } = event;
  if (data?.takeOver || data?.roomForSaves !== undefined) state.active = true;
  if (data?.takeOver) return event.waitUntil(takeOverPage());
  if (data?.askBuild) return sayOwnBuild(event);
  if (data?.stillKeeping) return event.waitUntil(stillKeeping(event));
  if (typeof data?.build === "string") return event.waitUntil(sayBuild(event).catch(() => {}));
  if (data?.roomForSaves !== undefined) return event.waitUntil(roomForSaves(event));
  if (data?.dropProgram) return event.waitUntil(dropPlayedProgram(event).catch(() => {}));
  if (Object.hasOwn(sounds, data?.keepSounds)) event.waitUntil(keepSounds(data.keepSounds));
});
