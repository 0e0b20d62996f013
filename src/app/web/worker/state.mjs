// Everything that the worker changes while it runs, in one place. What must outlive the browser stopping the worker is
// written down in the cache as well (notes.mjs); each of these is then read back from there when first needed.
export const state = {
  // Pages that play the network's build whole, and pages of other builds, by id; null until read back. Then the pages
  // found to be neither, by id.
  onTheNetwork: null,
  ofOtherBuilds: null,
  ofThisBuild: new Set(),
  // The hash of the page that each page on the network's build was answered, by its id.
  networkPageHashes: null,
  // Pages that this worker wrote down as they started, and that the browser has not listed as its clients yet.
  unlisted: new Set(),
  // Whether a page has asked this worker for a sound yet.
  soundsAsked: false,
  // Files fetched and checked and not kept yet, by address: { bytes, init }; the fetches under way, by address; and the
  // cache keys of the files that pages were answered from the network, for the keeping to keep.
  inHand: new Map(),
  fetching: new Map(),
  asked: new Set(),
  // The least usage at which the quota refused a file (undefined until read back), and whether that is still to be
  // written down.
  refused: undefined,
  refusalToWrite: false,
  // The keeping under way: one at a time, and how many are under way or waiting for their turn.
  keeping: Promise.resolve(),
  keepings: 0,
  // Whether this build came on a first visit.
  firstBuild: false,
  // The letting go of the build before, once begun.
  lettingGo: null,
};
