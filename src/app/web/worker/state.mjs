// Everything that the worker changes while it runs, in one place. What must outlive the browser stopping the worker is
// written down in the cache as well (notes.mjs); each of these is then read back from there when first needed.
export const state = {
  // Pages that play the network's build whole, by id, each to the name of the build that its page said, and pages of
  // other builds, by id; null until read back. Then the pages found to be neither, by id.
  onTheNetwork: null,
  ofOtherBuilds: null,
  ofThisBuild: new Set(),
  // Each build's listing of its files as the network has it, by the name that its page says (serving.mjs).
  listings: new Map(),
  // Pages that play another build's kept start, by id, each with that build's name; null until read back.
  onKeptBuild: null,
  // The reads of those notes under way, by the note's name, which requests that ask at once share.
  notesRead: new Map(),
  // How many writes of each of those notes are under way, by name (serving.mjs).
  noteWrites: new Map(),
  // The pages that are saying which build they are, by id, each to a promise that settles once the worker has heard it.
  buildsSaid: new Map(),
  // Pages that this worker wrote down as they started, and that the browser has not listed as its clients yet.
  unlisted: new Set(),
  // Whether a page has asked this worker for a sound yet.
  soundsAsked: false,
  // Files fetched and checked whose keeping the quota refused, or that a page fetched while a keeping was under way, by
  // address: { bytes, init }. The keeping takes them from here.
  inHand: new Map(),
  // This build's files whose copy on the network failed its hash, by cache key, each to the name of the build that the
  // network's page said just after (keep.mjs).
  elsewhere: new Map(),
  // The fetches of this build's files under way, by address, each to { bytes, init } or null.
  fetching: new Map(),
  // The pages' requests of this build's files that began while no keeping was under way, by address, each to a
  // promise that settles once the request has ended, its answer kept or not.
  pageFetches: new Map(),
  // The least usage at which the quota refused a file (undefined until read back), and whether that is still to be
  // written down.
  refused: undefined,
  refusalToWrite: false,
  // The most that the saves' database has held, where the browser tells it apart (undefined until read back), and
  // whether that is still to be written down.
  savesHeld: undefined,
  savesToWrite: false,
  // The giving of room for a save or a note under way: one at a time.
  giving: Promise.resolve(),
  // How many files the pages' own requests have kept.
  pagesKept: 0,
  // Whether the browser estimates a quota for the site (WebKitGTK's worker gives none); undefined until it has
  // estimated once.
  quotaGiven: undefined,
  // The keeping under way: one at a time, and how many are under way or waiting for their turn.
  keeping: Promise.resolve(),
  keepings: 0,
  // Whether a keeping has ended since the browser started this worker: one that has not may be a worker that the
  // browser stopped while it kept, started again (lifecycle.mjs).
  keptOnce: false,
  // The records of builds that the cache's listing names, by key, as read.
  records: new Map(),
  // Whether this build came on a first visit.
  firstBuild: false,
  // Whether this worker is known to be the active one: it has activated, served a page's request, or been asked what a
  // page asks only the active worker.
  active: false,
  // The letting go of the build before, once begun.
  lettingGo: null,
};
