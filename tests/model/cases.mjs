// What the model holds the worker to: each check over random sequences of a player's steps, and each sequence that
// fast-check found and shrank, as a row of its own.
import { episodes, steps } from "./steps.mjs";

// The checks. Those of the worker are held together over each sequence, in parts that each run sequences of their own,
// so that each check sees every part's sequences and a fault met in one part hides no other in the rest.
export const checks = [
  ["whole", "a start without a network plays one whole build, if a build's start is kept; no start mixes two builds", {}],
  ["guarded", "no start file of the build that plays, waits or installs is let go of", {}],
  ["room", "the kept files leave the saves their share of the quota", {}],
  ["refetch", "nothing kept is fetched again, nor a file that failed its hash while the network's build is the same", {}],
  ["saves", "a save within the saves' share is written", {}],
  ["killed", "a start after any kill reads a whole game, the one last stored or a later one", {}],
  ["served", "no page is served a file of another build than its own, nor a kept file that differs from its build's", {}],
  ["installed", "a first visit whose start the quota holds takes over once its start is kept, and ends with a worker that has it kept", {}],
  ["records", "no record of a build outlives the builds that a start can play", {}],
  ["needless", "nothing is let go of that what it was let go for does not need", {}],
  ["fits", "a keeping of the build that plays keeps each of its pictures that fits in the room it has, to the byte", {}],
  ["taken", "a page whose database the browser took away stores its whole game at its next save", {}],
  // The release's worker knows no records of builds, and lets a waiting build's start go for its own files; the browser
  // lets that build take over all the same, and no later build can change the release. What a start plays until then,
  // the release's kept start whole or the game's message, the check "whole" holds.
  ["updated", "a build that takes over from the release that players have without its start kept has it kept again by the next start with a network", {}],
];

// The checks of the worker, held together over sequences of a player's steps; the saves are held over sequences of
// their own.
export const workerChecks = checks.map(([check]) => check).filter((check) => !["killed", "taken", "updated"].includes(check));

// The sequences that fast-check found and shrank, and those met in a browser, each run in the orders of the fakes'
// answers that fast-check picks.
export const rows = [
  {
    check: "guarded",
    says: "at 28 KiB build 2 plays and build 3 waits when the player clears the caches, just as build 2's keeping has estimated the usage: build 2 writes its note of the build that plays again, and build 3, told the sounds' kind, keeps its start again and writes its record again too, though a note of the build that plays is kept, since that names another build; build 2 lets go of none of build 3's start",
    setup: { engine: "chromium", quota: 1024 * 1024, packs: true },
    sequence: [
      ...[steps.play(), steps.update(), steps.play(), steps.update(), steps.kill(), steps.quota(28), steps.startListed()],
      steps.clearEstimated(),
    ],
  },
  {
    check: "guarded",
    says: "Firefox at 20 KiB: build 4 installs beside build 2, which plays, and has written its record when the player clears the caches, just as build 2's keeping has estimated the usage; build 4 keeps its start with no record to guard it, and finds its record gone: it writes it again in the site's turn, and keeps again what went meanwhile, so that build 2 lets go of none of the start of build 4, which waits",
    setup: { engine: "firefox", quota: 1024 * 1024, packs: true },
    sequence: [
      ...[steps.play(), steps.update(), steps.play(), steps.update(), steps.killRecorded(), steps.busy(), steps.play()],
      ...[steps.kill(), steps.quota(20), steps.startListed(), steps.playOn(), steps.update(), steps.quit(), steps.update()],
      steps.clearEstimated(),
    ],
  },
  {
    check: "guarded",
    says: "build 1 takes over as build 4 installs beside it after a kill, so that it is written down nowhere but in its record; a copy of build 1 waits and is replaced by build 4, which asks the active worker too and, told that it is build 1, leaves build 1's record, so that build 3, installing in place of build 4, guards build 1's start",
    setup: { engine: "chromium", quota: 1024 * 1024, packs: true },
    sequence: [
      ...[steps.play(), steps.network(true), steps.quota(1024), steps.putUp(1), steps.update(), steps.play(), steps.update()],
      ...[steps.killRecorded(), steps.busy(), steps.play(), steps.update(), steps.play(), steps.update(), steps.killRecorded()],
      ...[steps.busy(), steps.play(), steps.update(), steps.kill(), steps.quota(20), steps.startListed(), steps.update()],
      ...[steps.play(), steps.putUp(3), steps.update(), steps.play(), steps.rollBack(), steps.play()],
    ],
  },
  {
    check: "saves",
    says: "Firefox at 28 KiB, which refuses the worker its listing: build 1 plays as the site goes back to build 4, whose install the browser killed once it had written its record, and build 4 installs again; a save asks for room while build 4 installs and no build waits: the record that the killed install left, whose build holds no install's turn, is no longer guarded beside the install that goes on, and the save is given room from its files",
    setup: { engine: "firefox", quota: 1024 * 1024, refusesLookups: true },
    sequence: [
      ...[steps.update(), steps.network(false), steps.update(), steps.network(true), steps.quota(1024), steps.putUp(1)],
      ...[steps.update(), steps.play(), steps.update(), steps.killRecorded(), steps.busy(), steps.play(), steps.update()],
      ...[steps.play(), steps.update(), steps.killRecorded(), steps.busy(), steps.play(), steps.update(), steps.kill()],
      ...[steps.quota(28), steps.startListed(), steps.update(), steps.quota(1024), steps.quota(28), steps.save()],
      ...[steps.stop(), steps.update(), steps.play(), steps.rollBack()],
    ],
  },
  {
    check: "guarded",
    says: "Firefox at the brim of the site's limit, which refuses the worker its listing: the player clears the caches under the release, which keeps its files again but writes nothing down, and build 3 replaces build 2 as the one that waits, noting the files that build 2 left; at 28 KiB build 3 takes the copies at its start's paths that the notes name for the start of the build that plays, and lets go of none of them, the title picture that build 2 shared with the release among them",
    setup: { engine: "firefox", refusesLookups: true, released: true },
    sequence: [
      ...[steps.play(), steps.update(), steps.clear(), steps.play(), steps.update(), steps.play(), steps.quota(28)],
      ...[steps.save(), steps.stop(), steps.play()],
    ],
  },
  {
    check: "saves",
    says: "build 1 plays, written down nowhere, as the site goes back to build 4, whose installs, the first killed once it had written its record, fail for want of room beside build 1 and leave its start kept; at 28 KiB a save asks for room while no build waits: build 1 takes the copies at its start's paths for no start's, and gives room from them",
    setup: { engine: "chromium", quota: 1024 * 1024 },
    sequence: [
      ...[steps.network(true), steps.quota(1024), steps.putUp(1), steps.update(), steps.play(), steps.update()],
      ...[steps.killRecorded(), steps.busy(), steps.play(), steps.update(), steps.play(), steps.update()],
      ...[steps.killRecorded(), steps.busy(), steps.play(), steps.update(), steps.kill(), steps.quota(28)],
      ...[steps.startListed(), steps.quota(20), steps.save(), steps.stop(), steps.update(), steps.play()],
      ...[steps.update(), steps.killRecorded(), steps.busy(), steps.play(), steps.quit(), steps.clear()],
      ...[steps.network(false), steps.kill(), steps.quit(), steps.quit(), steps.play(), steps.network(true)],
      ...[steps.quota(1024), steps.putUp(1), steps.update(), steps.play(), steps.update(), steps.killRecorded()],
      ...[steps.busy(), steps.play(), steps.update(), steps.play(), steps.update(), steps.killRecorded()],
      ...[steps.busy(), steps.play(), steps.update(), steps.kill(), steps.quota(28), steps.startListed()],
      ...[steps.play(), steps.quota(28), steps.save(), steps.stop(), steps.brink(), steps.update(), steps.update()],
      ...[steps.play(), steps.update(), steps.killRecorded(), steps.busy(), steps.play()],
    ],
  },
  {
    check: "needless",
    says: "the disk stops where a picture just fits, and the kept wasm of build 2, which plays, is cut short under its keeping once that has estimated the usage: the sounds and the picture that the keeping lets go of are judged without the room that the cut gave back, which it could not know of",
    setup: { engine: "chromium", quota: 1024 * 1024 },
    sequence: [
      ...[steps.network(true), steps.update(), steps.play(), steps.rollBack(), steps.start(), steps.brink()],
      ...[steps.network(true), steps.brink(), steps.update(), steps.quit(), steps.save(), steps.spoil("orvane.wasm", "cut")],
      steps.brink(),
    ],
  },
  {
    check: "guarded",
    says: "build 1 takes over as the site goes back to build 4, which installs, so that the note of the build that plays still names build 2; a copy of build 1 waits and is replaced, its record with it, and build 2 installs again: it takes the note that names it for one older than build 1's takeover, and guards build 1's start at the start's paths",
    setup: { packs: true },
    sequence: [
      ...[episodes.relisted(28), steps.update(), steps.play(), steps.rollBack(), steps.save(), steps.play(), steps.rollBack()],
      ...[steps.putUp(2), steps.wait(), steps.play()],
    ],
  },
  {
    check: "served",
    says: "Firefox at the brim of the site's limit, which refuses the worker its lookups: a newer build waits, and a start with the kept wasm cut short plays the network's page of that build, which its record names; the worker, stopped and started again, knows that window's build from its address, marked as a kept start's is: the window that plays on is served nothing of the build that plays",
    setup: { engine: "firefox", refusesLookups: true },
    sequence: [
      ...[steps.play(), steps.rollBack(), steps.play(), steps.spoil("orvane.wasm", "cut"), steps.play(), steps.quota(28)],
      ...[steps.save(), steps.stop(), steps.playOn(), steps.play()],
    ],
  },
  {
    check: "served",
    says: "Firefox at the brim of the site's limit, which refuses the worker its lookups: a start plays the network's build while the kept wasm is cut short, and that build installs and waits; the worker, stopped and started again, cannot read its note of that window, and knows its build from its address, marked though the note was kept: the window that plays on is served nothing of the build that plays",
    setup: { engine: "firefox", refusesLookups: true },
    sequence: [
      ...[steps.play(), steps.rollBack(), steps.spoil("orvane.wasm", "cut"), steps.play(), steps.quota(28), steps.save()],
      ...[steps.stop(), steps.playOn(), steps.play()],
    ],
  },
  {
    check: "records",
    says: "the caches cleared under build 1, which plays, build 2 waits, and build 3 installs as every window closes: build 2 takes over while build 3 installs, which holds back the letting go of build 1's record; once build 3 has failed to install, that record goes",
    sequence: [
      ...[steps.play(), steps.clear(), steps.update(), steps.play(), steps.rollBack(), steps.start(), steps.play()],
      ...[steps.start(), steps.update(), steps.update(), steps.update(), steps.quit(), steps.wait()],
    ],
  },
  {
    check: "needless",
    says: "the player clears the caches between a keeping's estimate of the usage and its listing of the cache, which it finds empty: the usage is estimated again, and no picture goes for the wasm's room, which the clearing gave back",
    setup: { engine: "chromium", quota: 64 * 1024 },
    sequence: [
      ...[steps.update(), steps.play(), steps.update(), steps.update(), steps.play(), steps.putUp(2)],
      ...[steps.play(), steps.stop(), steps.playOn(), steps.update(), steps.clear()],
    ],
  },
  {
    check: "refetch",
    says: "a newer build is put up before the older worker has kept its tune, and the browser's own cache has let it go: the network's copy fails the older build's hash, and no keeping after fetches it again while the network has the same build",
    sequence: [
      ...[steps.quota(20), steps.play(), steps.stop(), steps.quota(1024), steps.update(), steps.evict(), steps.play()],
      steps.play(),
    ],
  },
  {
    check: "guarded",
    says: "a newer build waits while the build that plays keeps its files: the start of the one that waits stays kept",
    setup: { quota: 28 * 1024 },
    sequence: [steps.play(), steps.start(), steps.update(), steps.network(true), steps.play()],
  },
  {
    check: "whole",
    says: "two starts at once, once no window runs the build that plays and its quota cannot hold the newer one's start: each plays the newer build whole from the network",
    setup: { quota: 20 * 1024 },
    sequence: [steps.play(), steps.play(), steps.putUp(2), steps.play(), steps.start(), steps.quit(), steps.play()],
  },
  {
    check: "unwritten",
    says: "a newer build whose start the quota cannot hold beside the one that plays, found by start after start while a window plays: its failed installs write nothing again",
    setup: { quota: 20 * 1024 },
    sequence: [
      ...[steps.play(), steps.putUp(2), steps.play(), steps.wait(), steps.rememberWrites(), steps.play(), steps.play()],
      ...[steps.wait(), steps.writtenAsBefore()],
    ],
  },
  {
    check: "refetch",
    says: "after the player clears the caches, a start fetches each of its files once",
    sequence: [steps.putUp(1), steps.start(), steps.wait(), steps.start(), steps.clear(), steps.wait()],
  },
  {
    check: "whole",
    says: "after a clear, a start plays the newer build from the network, which keeps its start and waits: a start without a network has a game",
    sequence: [
      ...[steps.putUp(1), steps.start(), steps.wait(), steps.putUp(2), steps.clear(), steps.start(), steps.wait()],
      ...[steps.network(false), steps.start()],
    ],
  },
  {
    check: "whole",
    says: "after a clear with no window open, the only window plays the newer build from the network, which keeps its start and takes over: a start without a network has a game",
    sequence: [
      ...[steps.putUp(1), steps.start(), steps.wait(), steps.putUp(2), steps.clear(), steps.quit(), steps.start()],
      ...[steps.wait(), steps.network(false), steps.start()],
    ],
  },
  {
    check: "refetch",
    says: "the browser is killed while a newer build installs, and a start plays it from the network: what its record names and the cache holds is not fetched again",
    setup: { engine: "firefox", quota: 28 * 1024 },
    sequence: [steps.play(), steps.update(), steps.play(), steps.kill(), steps.play()],
  },
  {
    check: "room",
    says: "the quota grows while a page's requests are kept beside the worker's keeping: the saves keep their share",
    sequence: [steps.putUp(1), steps.quota(20), steps.start(), steps.wait(), steps.quota(28), steps.start(), steps.putUp(1)],
  },
  {
    check: "refetch",
    says: "a newer build installs while the build that plays keeps its sounds: each file is fetched once",
    sequence: [steps.putUp(2), steps.start(), steps.kill(), steps.wait(), steps.putUp(3), steps.start(), steps.wait()],
  },
  {
    check: "kept",
    says: "a start without a network, where the quota has since grown enough for the program that the first visit could not keep beside a picture: the picture is not let go of for a program that cannot be fetched",
    setup: { quota: 14 * 1024 },
    sequence: [
      ...[steps.play(), steps.wait(), steps.remember(), steps.quota(17), steps.network(false), steps.evict()],
      ...[steps.start(), steps.wait(), steps.keptAsBefore()],
    ],
  },
  {
    check: "saves",
    says: "the quota falls below what is kept: a save asks the worker for room, and is written",
    sequence: [steps.putUp(1), steps.start(), steps.wait(), steps.quota(28), steps.save(), steps.wait()],
  },
  {
    check: "room",
    says: "after a clear, a start plays the newer build from the network while the older worker keeps its files again and the newer one installs: their keepings leave the saves their share",
    setup: { quota: 28 * 1024 },
    sequence: [
      ...[steps.start(), steps.wait(), steps.start(), steps.quit(), steps.clear(), steps.update(), steps.start()],
      steps.wait(),
    ],
  },
  {
    check: "refetch",
    says: "a start plays the newer build from the network, whose start the quota cannot hold beside the kept one: what the two builds share is answered from the cache, by the newer build's listing",
    setup: { quota: 20 * 1024 },
    sequence: [steps.play(), steps.putUp(2), steps.play(), steps.quit(), steps.play()],
  },
  {
    check: "refetch",
    says: "after a clear, the older worker keeps its files again while the network has a newer build: the newer build's page is not kept as the older one's, and the newer worker fetches its own page once",
    sequence: [steps.start(), steps.wait(), steps.update(), steps.play(), steps.update(), steps.clear(), steps.play()],
  },
  {
    check: "refetch",
    // A worker asks for the page to learn which build the network has: no hash names it, and the worker can know only
    // its own build's page to be kept. Here the network's page is the newer build's, which that build's install kept.
    says: "after a clear, a start asks the network for its page, which a newer build that installs has kept: that is no fetch again, since the worker cannot know which build's page the network has",
    sequence: [steps.play(), steps.update(), steps.clear(), steps.play()],
  },
  {
    check: "saves",
    says: "Firefox at the brim of the site's limit refuses a delete and lets the next through: a save asks the worker for room, and is written",
    setup: { engine: "firefox" },
    sequence: [steps.play(), steps.quota(28), steps.save()],
  },
  {
    check: "saves",
    says: "the quota falls below what Firefox has kept, and each delete asked is refused once: a save asks the worker for room, which asks each delete again, and the save is written",
    setup: { engine: "firefox" },
    sequence: [steps.play(), steps.quota(20), steps.save(), steps.wait()],
  },
  {
    check: "whole",
    says: "after a clear, a start plays the network's build while it moves back and forth: the next start, which has its program kept, plays its own page with it",
    sequence: [
      ...[steps.update(), steps.wait(), steps.play(), steps.quit(), steps.network(true), steps.save(), steps.quit()],
      ...[steps.clear(), steps.start(), steps.putUp(1), steps.quit(), steps.update(), steps.putUp(2), steps.play()],
    ],
  },
  {
    check: "guarded",
    says: "the network goes back to a build that an older worker is letting go of, and it installs again: its start is let go of by no other worker",
    setup: { quota: 28 * 1024 },
    sequence: [
      ...[steps.network(true), steps.quit(), steps.play(), steps.quota(40), steps.putUp(2), steps.network(true)],
      ...[steps.update(), steps.play(), steps.refuse(), steps.quit(), steps.kill(), steps.quota(1024), steps.update()],
      ...[steps.quit(), steps.update(), steps.stop(), steps.quit(), steps.start(), steps.network(true)],
    ],
  },
  {
    check: "room",
    says: "a page plays build 3 from the network while the older worker keeps its start and the newer one installs: what the pages' requests keep counts in their room",
    setup: { quota: 20 * 1024 },
    sequence: [
      ...[steps.refuse(), steps.start(), steps.start(), steps.play(), steps.stop(), steps.play(), steps.quota(28)],
      ...[steps.network(false), steps.putUp(3), steps.start(), steps.network(true), steps.start(), steps.close(0)],
      steps.play(),
    ],
  },
  {
    check: "whole",
    says: "after a clear while a page played the network's build, which then installed and waits with its start kept: a start without a network plays that start, the own build's page being gone",
    sequence: [
      ...[steps.update(), steps.play(), steps.putUp(3), steps.clear(), steps.play(), steps.network(false)],
      steps.start(),
    ],
  },
  {
    check: "guarded",
    says: "after a clear, the older worker keeps its files again while a newer build installs: each keeping learns anew which builds a start may still play, once it has listed the cache, and lets go of none of their start files",
    setup: { quota: 20 * 1024 },
    sequence: [
      ...[steps.close(0), steps.play(), steps.update(), steps.start(), steps.update(), steps.close(0), steps.update()],
      ...[steps.wait(), steps.start(), steps.start(), steps.network(true), steps.update(), steps.clear()],
      ...[steps.update(), steps.play()],
    ],
  },
  {
    check: "refetch",
    says: "a page plays the newer build from the network, and the worker is stopped: started again, it still knows the page's build, and answers from the cache what that build shares with the kept one",
    setup: { quota: 20 * 1024 },
    sequence: [steps.play(), steps.putUp(2), steps.play(), steps.quit(), steps.play(), steps.stop(), steps.playOn()],
  },
  {
    check: "saves",
    says: "Firefox at the brim of the site's limit refuses to list the cache: a save asks the worker for room, which looks up each file that it knows, and the save is written",
    setup: { engine: "firefox", refusesLookups: true },
    sequence: [steps.play(), steps.quota(20), steps.save(), steps.wait()],
  },
  {
    check: "whole",
    says: "every window is closed while the older worker answers a start without a network: the build that waits takes over once that answer is given, and the start plays unless its window was closed too",
    sequence: [
      ...[steps.play(), steps.update(), steps.play(), steps.network(false), steps.start(), steps.quit()],
      steps.putUp(1),
    ],
  },
  {
    check: "refetch",
    // A page on the network's build is answered by that build's listing on the network: once the network has another
    // build, the worker cannot know which version of a file the page's build has, nor so that it is kept.
    says: "after a clear, the network's build changes while a page of the build before asks for its files: what the worker cannot know to be kept is no fetch again",
    sequence: [
      ...[steps.play(), steps.update(), steps.play(), steps.stop(), steps.close(0), steps.wait(), steps.update()],
      ...[steps.clear(), steps.playOn(), steps.quit(), steps.start(), steps.playOn(), steps.putUp(2), steps.wait()],
    ],
  },
  {
    check: "guarded",
    // No room can be given to a save there: the two starts alone take more than the quota. The check of the saves
    // counts a refused save only where the starts that no worker may let go of leave it room.
    says: "the quota is cut below the starts of the build that plays and of the one that waits: a save asks for room, and no start file goes for it",
    sequence: [steps.play(), steps.putUp(2), steps.play(), steps.quota(20), steps.save(), steps.wait()],
  },
  {
    check: "whole",
    says: "the player clears the caches while a newer build waits, and a start plays it from the network, which keeps its start again: its record is written again too, and a start without a network plays that start",
    sequence: [
      ...[steps.play(), steps.update(), steps.play(), steps.clear(), steps.play(), steps.network(false)],
      steps.play(),
    ],
  },
  {
    check: "killed",
    says: "the game writes its music on, off and on again while the first is being stored, and the database refuses the last writes: the music is not counted as stored, and is stored again with the next save",
    sequence: [steps.play(), steps.save(), steps.save(), steps.save(), steps.refuse(), steps.refuse()],
  },
  {
    check: "killed",
    says: "the browser is killed soon after the first save in the database, before local storage's note is on the disk, and the next start cannot open the database, nor list the site's databases: the note in the page's cache says that the database holds the game, and the start plays none, saying that the saves are out of reach",
    sequence: [steps.play(), steps.save(), steps.kill(), steps.database(false), steps.play()],
  },
  {
    check: "guarded",
    says: "after a clear, the network goes back to the build before and forth again: the build before takes over as on a first visit while the newer one installs again, and lets go of nothing that this one keeps",
    setup: { quota: 40 * 1024 },
    sequence: [
      ...[steps.putUp(2), steps.network(false), steps.network(true), steps.play(), steps.clear(), steps.putUp(1)],
      ...[steps.quit(), steps.play(), steps.play(), steps.network(false), steps.update(), steps.network(true)],
      ...[steps.play(), steps.network(true), steps.quit(), steps.start(), steps.quota(1024), steps.play()],
    ],
  },
  {
    check: "saves",
    says: "a page says its sounds' kind while the first visit's build installs, which has that build's record written, and the quota is cut to a little more than its start and a waiting build's: written down as the build that plays, it keeps no second copy of its record, and a save is given room",
    sequence: [steps.update(), steps.play(), steps.update(), steps.play(), steps.quota(21), steps.save(), steps.play()],
  },
  {
    check: "guarded",
    // A window closed in the middle of its start lets the newer build take over while the older worker is answering
    // its requests: that worker is redundant then, and the browser runs it no more.
    says: "every window is closed in the middle of a start, and the newer build takes over without its note of the build that plays, which the quota refused: after a kill, nothing lets go of its start",
    sequence: [
      ...[steps.play(), steps.update(), steps.play(), steps.quota(40), steps.start(), steps.refuse(), steps.quit()],
      steps.kill(),
    ],
  },
  {
    check: "guarded",
    says: "the browser is killed while a newer build waits, and the next start makes it active as the network's build installs: the takeover lets go of no record that the installing build wrote meanwhile, and the build after lets go of none of its start",
    setup: { quota: 40 * 1024 },
    sequence: [
      ...[steps.play(), steps.putUp(4), steps.play(), steps.putUp(1), steps.kill(), steps.play(), steps.update()],
      steps.play(),
    ],
  },

  {
    check: "killed",
    says: "the browser is killed soon after the first save in the database, and the next start, which cannot open the database, saves in local storage: the next start with the database plays that later game",
    sequence: [
      ...[steps.play(), steps.save(), steps.kill(), steps.database(false), steps.play(), steps.save(), steps.wait()],
      ...[steps.database(true), steps.play()],
    ],
  },
  {
    check: "killed",
    says: "two windows of the game save, one its character and the other its music: a start reads the game of the window that saved last, whole",
    sequence: [steps.play(), steps.play(), steps.saveIn(1), steps.music(0), steps.play()],
  },
  {
    check: "killed",
    says: "two windows of the game save in local storage, the database refused, one its character and the other its music: a start reads the game of the window that saved last, whole",
    sequence: [steps.database(false), steps.play(), steps.play(), steps.saveIn(1), steps.music(0), steps.play()],
  },
  {
    check: "killed",
    says: "two windows of the game save while the quota is short, and the first one's save is refused: tried again once the worker has made room, it gives way to the other window's save, made after it",
    sequence: [steps.play(), steps.play(), steps.quota(20), steps.saveIn(0), steps.saveIn(1), steps.wait()],
  },
  {
    check: "installed",
    says: "a first visit's install fails as the network's build changes, and the next build's first visit finds what that install kept: it is of no build, since none plays, and the next build keeps its start in its room and takes over",
    setup: { quota: 20 * 1024 },
    sequence: [
      ...[steps.network(false), steps.network(true), steps.update(), steps.start(), steps.update(), steps.wait()],
      ...[steps.update(), steps.play()],
    ],
  },
  {
    check: "guarded",
    // An install whose record of its files the quota refuses fails: until the record is kept no record names those
    // files, and the keeping of the build that plays may let them go.
    says: "a build installs again beside a newer one that plays, and the quota refuses its record: the newer build's keeping lets go of that build's files, which are of no build, and of no start file that a record names",
    setup: { engine: "firefox" },
    sequence: [
      ...[steps.update(), steps.play(), steps.start(), steps.playOn(), steps.update(), steps.update(), steps.wait()],
      ...[steps.quota(20), steps.start(), steps.putUp(1), steps.refuse(), steps.network(true), steps.update()],
      ...[steps.quit(), steps.update(), steps.stop(), steps.start()],
    ],
  },
  {
    check: "room",
    says: "the quota is cut while a build installs beside the one that plays, whose keeping lets files go for it: the installing build judges the room by the quota now, not by the one that its keeping began with",
    sequence: [
      ...[steps.putUp(3), steps.play(), steps.update(), steps.quota(1024), steps.quit(), steps.start(), steps.update()],
      ...[steps.network(false), steps.close(0), steps.network(true), steps.network(false), steps.playOn()],
      ...[steps.putUp(3), steps.playOn(), steps.quit(), steps.quota(20), steps.network(true), steps.wait()],
    ],
  },
  {
    check: "whole",
    says: "after a clear, starts play the network's builds, which install and wait with their starts kept, and the quota then refuses the note of a page on a kept start: the start is sent to its address marked with that build, and plays it without a network",
    sequence: [
      ...[steps.play(), steps.update(), steps.clear(), steps.play(), steps.putUp(3), steps.play(), steps.quota(20)],
      ...[steps.network(false), steps.play()],
    ],
  },
  {
    check: "whole",
    says: "Firefox at the brim of the site's limit refuses to list the cache when a start without a network looks for a waiting build's kept start after a clear: the records are found among the worker's notes, and the start plays it",
    setup: { engine: "firefox", refusesLookups: true },
    sequence: [
      ...[steps.play(), steps.update(), steps.clear(), steps.play(), steps.quota(20), steps.network(false)],
      steps.play(),
    ],
  },
  {
    check: "saves",
    says: "the worker is stopped while it gives room for a save that the quota refused: the page, given no answer, asks again, and the save is written",
    sequence: [
      ...[steps.start(), steps.network(true), steps.wait(), steps.update(), steps.stop(), steps.update(), steps.quota(28)],
      ...[steps.save(), steps.stop()],
    ],
  },
  {
    check: "whole",
    says: "every kept wasm is cut short while a newer build waits with its start kept: a start with a network plays the newer build from its kept start, and is given its wasm only as that build has it",
    sequence: [steps.play(), steps.update(), steps.play(), steps.spoil("orvane.wasm", "cut"), steps.start()],
  },
  {
    check: "installed",
    says: "a page says its sounds' kind while a first visit's worker installs: the worker keeps only its start before it takes the page over, and the rest after",
    sequence: [steps.play()],
  },
  {
    check: "records",
    says: "the player clears the caches, and the build that plays writes its record again while a newer build installs; that build then takes over as on a first visit: the record of the build before goes",
    sequence: [steps.play(), steps.update(), steps.clear(), steps.play(), steps.quit(), steps.wait()],
  },
  {
    check: "taken",
    says: "the disk fills while the game plays, and the browser deletes the site's database and caches: once it has room again, the page stores its whole game at its next save",
    sequence: [steps.play(), steps.save(), steps.takeAway("evicted"), steps.save(), steps.wait()],
  },
  {
    check: "taken",
    says: "the browser takes the site's database away while the worker is stopped, and the page's next write finds it gone before the browser says so: the page opens it again at once and stores its whole game",
    sequence: [steps.save(), steps.play(), steps.stop(), steps.takeAway("database"), steps.music(0), steps.save()],
  },
  {
    check: "records",
    says: "the network goes back to the build that plays while a newer one waits, which that build then replaces and takes over from: the record of the build that waited goes",
    sequence: [
      ...[steps.play(), steps.rollBack(), steps.rollBack(), steps.play(), steps.update(), steps.update(), steps.play()],
      ...[steps.quit(), steps.playOn()],
    ],
  },
  {
    check: "guarded",
    says: "a start is given a program and wasm that do not link, the network's build having changed in the middle of it, and its page says so: the kept copies, as their build has them, stay",
    sequence: [
      ...[steps.play(), steps.rollBack(), steps.spoil("orvane.wasm", "cut"), steps.putUp(4), steps.stop(), steps.update()],
      ...[steps.update(), steps.start(), steps.save(), steps.close(0), steps.start(), steps.rollBack(), steps.playOn()],
      ...[steps.close(0), steps.start()],
    ],
  },
  {
    check: "updated",
    says: "a build takes over from the release that players have, which let its start go while it waited: the next start with a network keeps it again",
    setup: { released: true },
    sequence: [
      ...[steps.network(true), steps.quit(), steps.quit(), steps.play(), steps.update(), steps.close(0), steps.update()],
      ...[steps.update(), steps.stop(), steps.play(), steps.quota(1024), steps.putUp(1), steps.network(false)],
      ...[steps.network(false), steps.start(), steps.quit(), steps.quota(40), steps.quit(), steps.network(true)],
      ...[steps.play(), steps.wait()],
    ],
  },
  {
    check: "refetch",
    says: "the network goes back a build in the middle of a start of its build after a clear, and forth again: the worker of the build that plays reads that build's listing anew once a start plays it again, and fetches nothing again that is kept",
    sequence: [
      ...[steps.play(), steps.network(false), steps.network(false), steps.save(), steps.close(0), steps.update(), steps.stop()],
      ...[steps.update(), steps.clear(), steps.start(), steps.update(), steps.spoil("orvane.wasm", "cut"), steps.network(true)],
      ...[steps.quota(1024), steps.rollBack(), steps.play(), steps.update(), steps.play()],
    ],
  },
  {
    check: "installed",
    says: "a write is refused just before the player clears the caches, and the worker writes its note of that refusal after the clear: the next first visit holds to the lowered limit, as far as it can know, and may take over without its start",
    sequence: [
      ...[steps.putUp(1), steps.save(), steps.update(), steps.update(), steps.update(), steps.quota(28), steps.save()],
      ...[steps.stop(), steps.start(), steps.stop(), steps.rollBack(), steps.start(), steps.playOn(), steps.update()],
      ...[steps.refuse(), steps.network(false), steps.quota(1024), steps.quit(), steps.network(false), steps.rollBack()],
      ...[steps.network(true), steps.refuse(), steps.start(), steps.clear(), steps.play()],
    ],
  },
  {
    check: "saves",
    says: "a save is refused for want of room and the worker is stopped as it is asked for room: the page has given up on the save only once its patience with the worker's answer is over",
    sequence: [steps.play(), steps.save(), steps.refuse(), steps.quota(28), steps.save(), steps.stop(), steps.update()],
  },
  {
    check: "served",
    says: "a first visit as the site goes back a build: that build's worker takes over the pages that played the build it replaced, and a page that asks for a picture as it says its build is given nothing of that worker's",
    sequence: [steps.start(), steps.rollBack(), steps.play()],
  },
  {
    check: "served",
    says: "an update taken over as the player closes the game, the next one found by the next start, and the quota cut with a kept program cut short: a start of the build that plays, sent to the network's build and back, is served that build's title picture",
    sequence: [
      ...[steps.stop(), steps.start(), steps.spoil("orvane.wasm", "cut"), steps.update(), steps.play(), steps.quit()],
      ...[steps.update(), steps.start(), steps.quota(20), steps.refuse(), steps.spoil("orvane.js", "cut"), steps.play()],
    ],
  },
  {
    check: "saves",
    says: "the quota is cut below two builds' files while a window plays the newer one, and a save is refused while the kept wasms are changed: the worker gives room from the changed copies too, which no start can play, and the save has it",
    sequence: [
      ...[steps.play(), steps.quota(40), steps.update(), steps.play(), steps.quota(20), steps.save()],
      ...[steps.spoil("orvane.wasm", "change"), steps.play()],
    ],
  },
  {
    check: "room",
    says: "the quota is cut while the worker keeps a program that a start let go of as spoiled, and its write is refused: the rounds after judge the room by the quota that the refusal found, and a quota cut after the worker last learnt it is not the worker's to judge by",
    sequence: [
      ...[steps.spoil("orvane.wasm", "cut"), steps.stop(), steps.update(), steps.save(), steps.quit(), steps.kill()],
      ...[steps.play(), steps.start(), steps.start(), steps.spoil("orvane.wasm", "cut"), steps.network(false)],
      ...[steps.network(false), steps.quota(28), steps.refuse()],
    ],
  },
  {
    check: "guarded",
    says: "every kept wasm is cut short, and three starts at once each find the cut copy: one lets it go and the keeping keeps the wasm again, and no other lets go of the sound copy kept in its place",
    sequence: [steps.play(), steps.spoil("orvane.wasm", "cut"), steps.start(), steps.start(), steps.start()],
  },
  {
    check: "saves",
    says: "a save is refused at a quota that cannot hold the starts of the build that plays and of the one that waits, and the player clears the caches before the page has given up on it: the refusal is judged by what was kept when it came",
    sequence: [
      ...[steps.play(), steps.update(), steps.play(), steps.rollBack(), steps.quota(20), steps.save(), steps.stop()],
      ...[steps.update(), steps.play(), steps.rollBack(), steps.clear(), steps.network(false)],
    ],
  },
  {
    check: "saves",
    says: "a build that waits is replaced by another install of the build that plays, the network having gone back and forth: a save that the quota refuses is given room from the replaced build's start, which no start can play",
    sequence: [
      ...[steps.update(), steps.play(), steps.rollBack(), steps.start(), steps.wait(), steps.update(), steps.play()],
      ...[steps.rollBack(), steps.quota(20), steps.save(), steps.stop(), steps.network(false)],
    ],
  },
  {
    check: "installed",
    says: "a first visit's install fails as the network's build changes, after it kept the program that the next build shares, and the browser quit while writing it: the next build's first visit lets go of the cut copy and keeps it again before it takes over",
    sequence: [
      ...[steps.update(), steps.quit(), steps.start(), steps.network(true), steps.quota(1024), steps.putUp(3)],
      ...[steps.spoil("orvane.wasm", "cut"), steps.quit(), steps.network(true), steps.wait(), steps.spoil("orvane.wasm", "cut")],
      ...[steps.start(), steps.start(), steps.start()],
    ],
  },
  {
    check: "guarded",
    says: "a save that the quota refused asks for room as a build installs again whose start a killed install of it kept: the giving of room lists the cache, and the install writes its record only once the giving has let its files go, or before it lists again, so that what goes is no start of that build",
    sequence: [
      ...[steps.close(0), episodes.killedInstalling(), steps.update(), steps.spoil("orvane.wasm", "cut")],
      ...[episodes.killedInstalling(), steps.play(), steps.quota(28), steps.save(), steps.stop(), steps.quota(1024)],
      episodes.killedInstalling(),
    ],
  },
  {
    check: "refetch",
    says: "three windows start at once on the network's build, which the build that plays passes to the network while that build installs: a file that the install is keeping as a page asks for it is answered from the cache once kept, not fetched a second time",
    setup: { quota: 28 * 1024 },
    sequence: [
      ...[steps.update(), steps.playOn(), steps.rollBack(), steps.update(), steps.start(), steps.update(), steps.update()],
      ...[steps.play(), steps.refuse(), steps.refuse(), steps.spoil("orvane.wasm", "cut"), steps.kill(), steps.update()],
      episodes.quitWriting("orvane.wasm"),
    ],
  },
  {
    check: "needless",
    says: "Firefox at a quota cut to 20 KiB, and a start without a network has the build that waits take over: it lets the build before go beside its keeping, which estimated the usage before and listed the cache after, or listed it before and lets go after: the keeping lets nothing go for the room that was given meanwhile",
    setup: { engine: "firefox", packs: true },
    sequence: [
      ...[steps.update(), episodes.killedInstalling(), steps.update(), steps.quit(), steps.start(), steps.quota(20)],
      ...[steps.save(), steps.stop(), steps.network(false), steps.update(), steps.play()],
    ],
  },
  {
    check: "refetch",
    says: "a start plays the kept start of a build that installs, its program cut short under the build that plays, as that build's keeping keeps a file that the page asks for: the page is answered from the cache once it is kept, not with a fetch of its own",
    setup: { engine: "firefox" },
    sequence: [
      ...[steps.play(), steps.stop(), steps.update(), steps.kill(), steps.playOn(), steps.start(), steps.update(), steps.playOn()],
      ...[steps.start(), steps.quota(1024), steps.start(), steps.putUp(1), steps.update(), steps.update()],
      ...[steps.spoil("orvane.js", "cut"), steps.start(), steps.wait()],
    ],
  },
  {
    check: "saves",
    says: "Firefox, which refuses to list the cache at the brim of the site's limit: build 4's record outlives its install, which the browser killed, and at 20 KiB the site goes back to build 4 as build 1, which plays, lists its cache at a start; build 4's installs fail for want of room, and a save that the quota refuses is given room from the files that build 4's record names, looked up by it",
    setup: { engine: "firefox", refusesLookups: true },
    sequence: [episodes.relisted(20), steps.save(), steps.spoil("orvane.wasm", "change"), steps.play()],
  },
  {
    check: "saves",
    says: "Firefox at a quota cut to 28 KiB, which refuses to list the cache, and a build that waits is replaced by another install of the build that plays: a save that the quota refuses is given room from the files that the replaced build left, found by their note",
    setup: { engine: "firefox", refusesLookups: true },
    sequence: [
      ...[steps.putUp(2), steps.update(), steps.play(), steps.update(), steps.killRecorded(), steps.busy(), steps.play()],
      ...[steps.rollBack(), steps.play(), steps.quota(28), steps.save(), steps.stop(), steps.update(), steps.play()],
      steps.rollBack(),
    ],
  },
  {
    check: "guarded",
    says: "the browser is killed once a build that installs beside one that waits has written its record, and the next start has the one that waited take over, its worker slow to be answered, as the other installs again: the takeover lets go of no record that the install wrote meanwhile",
    sequence: [
      ...[steps.play(), steps.update(), steps.play(), steps.update(), steps.killRecorded(), steps.busy(), steps.play()],
      steps.wait(),
    ],
  },

  {
    check: "saves",
    says: "Firefox at the brim of the site's limit refuses a delete twice, another worker's coming between, while the worker gives a refused save room: the refused delete is asked once more, and the save has its room",
    setup: { engine: "firefox", released: true },
    sequence: [
      ...[steps.update(), steps.close(0), steps.network(true), steps.putUp(3), steps.update(), steps.play(), steps.update()],
      ...[steps.killRecorded(), steps.busy(), steps.play(), steps.refuse(), steps.spoil("orvane.wasm", "cut"), steps.update()],
      ...[steps.save(), steps.play(), steps.quota(1024), steps.play(), steps.update(), steps.start(), steps.rollBack()],
      ...[steps.quota(20), steps.save(), steps.stop(), steps.play()],
    ],
  },
  {
    check: "whole",
    says: "every kept wasm is cut short after an update kept its own, and the browser is killed while that update installs again, as other builds take over: the update's next install lets go of its cut copy and keeps it again, and takes over with its start kept",
    sequence: [
      ...[steps.putUp(2), steps.update(), steps.play(), steps.update(), steps.killRecorded(), steps.busy(), steps.play()],
      ...[steps.spoil("orvane.wasm", "cut"), steps.update(), steps.play(), steps.update(), steps.killRecorded(), steps.busy()],
      ...[steps.play(), steps.update(), steps.play(), steps.update(), steps.killRecorded(), steps.busy(), steps.play()],
      ...[steps.kill(), steps.start()],
    ],
  },
  {
    check: "refetch",
    says: "a page plays a waiting build's kept start, whose program the player's last quit cut short, while the build that plays keeps the program that the two builds share again: the page is given the keeping's fetch, not a fetch of its own",
    sequence: [
      ...[steps.refuse(), steps.network(true), steps.update(), steps.play(), steps.update(), steps.killRecorded(), steps.busy()],
      ...[steps.play(), steps.spoil("orvane.js", "cut"), steps.spoil("orvane.wasm", "cut"), steps.play()],
    ],
  },
  {
    check: "killed",
    says: "two windows of the game save, and the database fails the first one's write otherwise than for room: opened again at once, it stores that window's game with the time of its first try, and gives way to the other window's save, made after it",
    sequence: [steps.play(), steps.music(0), steps.play(), steps.refuse(), steps.save(), steps.saveIn(0), steps.play()],
  },
  {
    check: "refetch",
    says: "the quota grows after a first visit that kept only its start, and a page asks for a picture just before the next keeping begins: the keeping waits for the page's request, which keeps the picture, and fetches it no second time",
    setup: { engine: "firefox", quota: 20 * 1024 },
    sequence: [steps.play(), steps.quota(1024), steps.playOn(), steps.play()],
  },
  {
    check: "needless",
    says: "the quota is cut below what the build that plays and the one that waits keep, and a start without a network has both keep: one gives the saves' share back, and the other, finding what it listed gone, asks the rule again and lets nothing more go for the same room",
    setup: { engine: "firefox", packs: true },
    sequence: [
      ...[steps.network(false), steps.start(), steps.network(true), steps.spoil("orvane.wasm", "cut"), steps.update(), steps.quit()],
      ...[steps.update(), steps.play(), steps.update(), steps.killRecorded(), steps.busy(), steps.play(), steps.network(false)],
      ...[steps.spoil("orvane.wasm", "change"), steps.spoil("orvane.wasm", "change"), steps.quota(28), steps.save(), steps.stop()],
      steps.play(),
    ],
  },
  {
    check: "served",
    says: "a page of the release, fetched before any worker, is taken over by build 4 on a first visit along with another window, and each says its build at once: both are written down as of another build, though the cache ends their two writes in either order, and once the worker is stopped neither is served a file of build 4",
    setup: { released: true },
    sequence: [
      ...[steps.start(), steps.update(), steps.update(), steps.update(), steps.play(), steps.quota(28), steps.save()],
      ...[steps.stop(), steps.playOn()],
    ],
  },
  {
    check: "needless",
    says: "the release plays while build 3 waits in place of build 4, and a start without a network at a quota cut to 40 KiB has the release's worker let both builds' files go beside build 3's keeping: what the release let go of between that keeping's estimate and its listing is counted as used still, and the files that build 3 let go for it were needed",
    setup: { released: true },
    sequence: [
      ...[steps.play(), steps.rollBack(), steps.update(), steps.play(), steps.rollBack(), steps.play(), steps.playOn()],
      ...[steps.network(false), steps.quota(40), steps.start(), steps.wait()],
    ],
  },
  {
    check: "needless",
    says: "the caches cleared under build 1, which plays, and in Firefox at 20 KiB a start installs build 2, whose kept program was cut short, as its page says the sounds' kind: build 1 writes its record again beside build 2's keeping, which lets a picture go for its start only where, judged anew as it lets go, the start still fits",
    setup: { engine: "firefox", quota: 1024 * 1024 },
    sequence: [
      ...[steps.quota(28), steps.save(), steps.stop(), steps.wait(), steps.quota(1024), steps.play(), steps.clear(), steps.putUp(1)],
      ...[steps.quota(20), steps.save(), steps.stop(), steps.wait(), steps.update(), steps.save(), steps.playOn(), steps.close(0)],
      ...[steps.spoil("orvane.wasm", "cut"), steps.play()],
    ],
  },
  {
    check: "needless",
    says: "the caches cleared under build 2, which plays, and in Firefox at 20 KiB a start with build 3 on the network, build 2's kept program cut short: build 2 lets a picture go to keep its program, and build 3's install writes its notes, lets a file go for its start and fails: it asks build 2 to keep again, which keeps what fits in the room given back",
    setup: { engine: "firefox", quota: 1024 * 1024 },
    sequence: [
      ...[steps.wait(), steps.network(true), steps.clear(), steps.update(), steps.quota(1024), steps.play(), steps.clear(), steps.putUp(2)],
      ...[steps.quota(20), steps.save(), steps.stop(), steps.wait(), steps.update(), steps.save(), steps.playOn(), steps.close(0)],
      ...[steps.spoil("orvane.wasm", "cut"), steps.play()],
    ],
  },
  {
    check: "fits",
    says: "the release plays, and build 4 takes over at 28 KiB, its program packed: at a quota where the room for build 4's files is, to the byte, the size of the picture that it has not kept, its keeping keeps that picture",
    setup: { engine: "chromium", packs: true, released: true },
    sequence: [
      ...[steps.update(), steps.play(), steps.rollBack(), steps.quota(28), steps.save(), steps.stop(), steps.quota(28)],
      ...[steps.save(), steps.stop(), steps.update(), steps.update(), steps.play(), steps.brink()],
      episodes.quitWriting("orvane.wasm"),
    ],
  },
  {
    check: "guarded",
    says: "the release keeps build 2's page under its own page's revision as build 2 waits, the caches cleared between, and three windows start at once once the kept program was cut short: build 2, which takes over, lets that copy go, where no start of its own looks for its page, and keeps its page under its own",
    setup: { released: true },
    sequence: [
      ...[steps.play(), steps.wait(), steps.quit(), steps.update(), steps.kill(), steps.spoil("orvane.wasm", "cut"), steps.wait()],
      ...[steps.wait(), steps.play(), steps.playOn(), steps.kill(), steps.clear(), steps.quit()],
      episodes.quitWriting("orvane.wasm"),
    ],
  },
  {
    check: "saves",
    says: "build 2 takes over without a network, its kept program cut short, so that build 1's kept start is the one that plays offline, and a save at a quota cut to 20 KiB asks for room: build 1's start and build 2's record are kept for it, and the save that they leave no room is judged by them",
    sequence: [
      ...[steps.play(), steps.putUp(2), steps.play(), steps.spoil("orvane.js", "cut"), steps.network(false), steps.quit()],
      ...[episodes.killedInstalling(), episodes.roomStopped(20), steps.close(0)],
    ],
  },
  {
    check: "fits",
    says: "the disk at the brink as a save that the quota refused asks for room, the worker stopped meanwhile: the giving of room, which estimates the usage and lists the cache as a keeping does but outside the site's turn, does not meet the brink, which waits for a keeping",
    setup: { engine: "firefox", packs: true },
    sequence: [
      ...[steps.network(false), steps.brink(), episodes.killedInstalling(), steps.network(true), steps.play()],
      ...[episodes.roomStopped(20), steps.quit()],
    ],
  },
  {
    check: "needless",
    says: "build 2 plays and build 1 waits as the site went back, both kept programs are cut short, and the quota is cut to 40 KiB: the build that plays gives room back from the cut copies first, which the listing counts whole, and lets no other file go for room that they held",
    sequence: [
      ...[steps.update(), steps.play(), steps.rollBack(), steps.play(), steps.start(), steps.spoil("orvane.wasm", "cut")],
      ...[steps.quota(40), steps.wait()],
    ],
  },
  {
    check: "room",
    says: "the release, then builds 2 to 4 in turn at 40 KiB, a killed install among them, both kept programs cut short, a save at 20 KiB that asks for room as the worker stops, and build 4 plays at 28 KiB: its keeping leaves the saves their share",
    setup: { quota: 40 * 1024, released: true },
    sequence: [
      ...[steps.play(), steps.update(), steps.update(), steps.play(), steps.rollBack(), episodes.killedInstalling()],
      ...[steps.update(), steps.play(), steps.rollBack(), steps.wait(), steps.spoil("orvane.wasm", "cut"), steps.spoil("orvane.wasm", "cut")],
      ...[steps.start(), steps.quota(1024), steps.update(), steps.putUp(1), steps.kill(), steps.playOn(), steps.brink(), steps.start()],
      ...[episodes.roomStopped(20), steps.update(), steps.play(), steps.stop(), steps.quota(28), steps.update(), steps.play()],
    ],
  },
  {
    check: "needless",
    says: "the site goes back a build at 28 KiB, the program packed, and a start without a network finds the kept program cut short: the packed program takes the room that the keeping's margin counts as none before the title tune is let go of for it",
    setup: { packs: true },
    sequence: [
      ...[steps.putUp(2), steps.play(), steps.update(), steps.play(), steps.rollBack(), steps.quota(28), steps.save(), steps.stop()],
      ...[steps.network(false), steps.spoil("orvane.wasm", "cut"), steps.update(), steps.play(), steps.rollBack()],
    ],
  },
  {
    check: "needless",
    says: "Firefox at 40 KiB, the caches cleared under build 4, which plays, as build 3 installs again and waits with its start kept: build 4 keeps its start again, and its page takes the room that the keeping's margin counts as none before the footstep is let go of for it",
    setup: { engine: "firefox", quota: 40 * 1024 },
    sequence: [
      ...[steps.play(), steps.putUp(4), steps.rollBack(), steps.save(), episodes.killedInstalling(), steps.clear()],
      ...[steps.update(), steps.update(), steps.play(), episodes.killedInstalling()],
    ],
  },
  {
    check: "saves",
    says: "Firefox, which refuses to list the cache at the brim of the site's limit: two installs killed once they wrote their records, and build 1, which the site went back to, takes over from build 4, which took over without writing itself down as the build that plays; at 28 KiB a save asks for room, and build 4's files, whose record went at that takeover, are let go of by the takeover too, not left where no listing can find them",
    setup: { engine: "firefox", refusesLookups: true, quota: 1024 * 1024 },
    sequence: [
      ...[steps.close(0), steps.save(), steps.wait(), episodes.killedInstalling(), episodes.killedInstalling(), steps.quit()],
      ...[steps.play(), episodes.roomStopped(28), steps.play()],
    ],
  },
  {
    check: "needless",
    says: "Firefox, the release, then build 3 takes over once build 4's install was killed as it wrote its record, and the worker is stopped before build 3 has written itself down; at 28 KiB the next start writes build 3 down and lets its record go beside its keeping, which estimated the usage before: the keeping lets nothing go for the room that the record gave",
    setup: { engine: "firefox", packs: true, released: true, quota: 1024 * 1024 },
    sequence: [
      ...[steps.play(), steps.update(), steps.play(), steps.kill(), steps.save(), steps.save(), steps.update(), steps.play()],
      ...[steps.update(), steps.killRecorded(), steps.busy(), steps.play(), episodes.roomStopped(28), steps.wait(), steps.play()],
    ],
  },
  {
    check: "records",
    says: "Firefox at the brink of the site's limit as build 3 takes over from build 2, three installs killed once they wrote their records and the caches cleared between: the takeover's deletes of the records before are asked one after another, so that one refused is let through when asked again, and no record is left that no start can play",
    setup: { engine: "firefox", packs: true, quota: 1024 * 1024 },
    sequence: [
      ...[steps.play(), steps.spoil("orvane.wasm", "cut"), episodes.killedInstalling(), steps.clear(), steps.play()],
      ...[episodes.killedInstalling(), steps.brink(), steps.start(), steps.play(), steps.save(), steps.save()],
      ...[episodes.killedInstalling(), steps.wait(), steps.spoil("orvane.js", "cut"), steps.kill(), steps.play()],
    ],
  },
  {
    check: "saves",
    says: "the caches cleared under build 1, which plays, as build 4 installs, and build 1 installs again in build 4's place, which it replaces as it waits: at 28 KiB a save asks for room, and build 1, which plays, takes no copy of another build's start at its own start's paths for the start of the build that plays",
    setup: { quota: 1024 * 1024 },
    sequence: [
      ...[steps.play(), steps.clear(), steps.update(), steps.update(), steps.update(), steps.play(), steps.update()],
      ...[steps.killRecorded(), steps.busy(), steps.play(), episodes.roomStopped(28)],
    ],
  },
  {
    check: "saves",
    says: "the caches cleared, build 2 takes over and writes itself down as the build that plays, then build 3 takes over as build 4 installs, which holds its takeover back, and build 4 waits; at 28 KiB a save asks for room: build 3 takes its takeover up again, build 4 says which build it is, and the records of builds that no start can play go, build 2's among them, so that the save has room",
    setup: { quota: 1024 * 1024 },
    sequence: [
      ...[steps.kill(), steps.play(), steps.close(0), steps.clear(), steps.update(), steps.update(), steps.rollBack()],
      ...[steps.playOn(), steps.play(), steps.kill(), steps.update(), steps.play(), steps.update(), steps.killRecorded()],
      ...[steps.busy(), steps.play(), episodes.roomStopped(28)],
    ],
  },
  {
    check: "guarded",
    says: "the caches cleared under build 2, which plays, as build 3 waits, and the quota refuses build 3's record as it is written again: build 2, which knows itself the active worker, still guards the copies at its start's paths that are not its own, build 3's start among them",
    setup: { quota: 28 * 1024 },
    sequence: [
      ...[steps.update(), steps.close(0), steps.play(), steps.update(), steps.play(), steps.start(), steps.playOn(), steps.quit()],
      ...[steps.start(), steps.refuse(), steps.brink(), steps.network(false), steps.playOn(), steps.clear(), steps.refuse()],
      ...[steps.network(true), steps.spoil("orvane.wasm", "cut"), steps.brink(), steps.start(), steps.refuse(), steps.update(), steps.wait()],
    ],
  },
  {
    check: "needless",
    says: "Firefox at 20 KiB, the site goes back a build while build 2 waits, so that build 1 plays and installs again beside itself, the caches are cleared, and build 2 installs again in its place, replacing build 1 and its record: build 1's keeping, which finds itself written down nowhere, writes its record in the site's turn rather than counting its room as due, and lets no picture go for a record that no page has written",
    setup: { engine: "firefox", packs: true, quota: 1024 * 1024 },
    sequence: [
      ...[steps.play(), steps.quota(20), steps.update(), steps.play(), steps.rollBack(), steps.play(), steps.clear()],
      ...[steps.update(), steps.play(), steps.rollBack(), steps.playOn(), steps.stop(), steps.wait()],
    ],
  },
  {
    check: "needless",
    says: "Firefox at 28 KiB, the kept program cut short by a quit and every window closed offline: the next start lets the cut copy go as its keeping estimates the usage, and the keeping, which counted the copy in the usage and listed the cache without it, lets no sound go for room that the copy gave back",
    setup: { engine: "firefox", quota: 20 * 1024 },
    sequence: [
      ...[steps.wait(), steps.putUp(3), steps.update(), steps.play(), steps.update(), steps.killRecorded(), steps.busy()],
      ...[steps.play(), steps.update(), steps.quota(28), steps.save(), steps.putUp(3), steps.refuse(), steps.playOn()],
      ...[steps.update(), steps.wait(), steps.start(), steps.play(), steps.start(), steps.network(false), steps.close(0)],
      ...[steps.spoil("orvane.wasm", "cut"), steps.quit(), steps.play()],
    ],
  },


  {
    check: "whole",
    says: "the caches cleared again and again while build 4 waits, and the site goes back to build 3: once every window has closed, build 4 takes over without its start, which the network no longer gives and no worker can keep again, and that is not held against the workers",
    setup: { engine: "chromium", released: true, quota: 1024 * 1024 },
    sequence: [
      ...[steps.network(false), steps.save(), steps.play(), steps.start(), steps.quit(), steps.update()],
      ...[steps.play(), steps.rollBack(), steps.start(), steps.clear(), steps.rollBack(), steps.refuse()],
      ...[steps.wait(), steps.putUp(1), steps.network(true), steps.start(), steps.kill(), steps.update()],
      ...[steps.play(), steps.update(), steps.killRecorded(), steps.busy(), steps.play(), steps.save()],
      ...[steps.refuse(), steps.clear(), steps.play(), steps.start(), steps.clear(), steps.playOn()],
      ...[steps.rollBack(), steps.play(), steps.save(), episodes.quitWriting("orvane.wasm")],
    ],
  },
  {
    check: "saves",
    says: "Firefox, which refuses to list the cache at the brim of the site's limit: build 1 installs again in place of build 4, which waited, and notes the files that build 4 left, then takes over from itself once the browser is killed; at 28 KiB a save asks for room: build 4's files went with that note at the takeover, not left where no listing can find them",
    setup: { engine: "firefox", refusesLookups: true, quota: 28 * 1024 },
    sequence: [
      ...[steps.play(), steps.update(), steps.update(), steps.play(), steps.update(), steps.killRecorded()],
      ...[steps.busy(), steps.play(), steps.quota(1024), steps.play(), steps.update(), steps.play()],
      ...[steps.rollBack(), steps.kill(), steps.update(), steps.play(), steps.rollBack(), steps.quota(28)],
      ...[steps.save(), steps.stop(), steps.update(), steps.play(), steps.update(), steps.killRecorded()],
      ...[steps.busy(), steps.play()],
    ],
  },


  {
    check: "saves",
    says: "Firefox: the release plays, and build 3 takes over from it while build 4, then build 3 again, install, which holds the letting go of the release back; at 20 KiB a save asks for room and finds the release's start guarded, as the note of the build that plays names it, and the model counts it guarded too, though the release's note names no stamp",
    setup: { engine: "firefox", refusesLookups: true, packs: true, released: true, quota: 1024 * 1024 },
    sequence: [
      ...[steps.play(), steps.update(), steps.update(), steps.play(), steps.rollBack(), steps.save()],
      ...[steps.update(), steps.refuse(), steps.quit(), steps.update(), steps.play(), steps.rollBack()],
      ...[steps.quota(20), steps.save(), steps.stop(), steps.play()],
    ],
  },
  {
    check: "refetch",
    says: "Firefox, the release, then builds 2 to 4 and back to 3, a killed install and the kept program cut short between, and three starts at once: a page of build 2 asks for its tune just as build 2's keeping keeps it from the worker's hand, and is answered from the cache rather than fetching it again",
    setup: { engine: "firefox", released: true, quota: 1024 * 1024 },
    sequence: [
      ...[steps.brink(), steps.update(), steps.play(), steps.update(), steps.killRecorded(), steps.busy()],
      ...[steps.play(), steps.play(), steps.start(), steps.putUp(1), steps.quit(), steps.save()],
      ...[steps.kill(), steps.update(), steps.play(), steps.rollBack(), episodes.quitWriting("orvane.wasm")],
    ],
  },
  {
    check: "refetch",
    says: "the caches cleared twice while the disk stops at the brink of a picture, and a window that plays on and a new start ask for the same picture at once: the later request is answered from the cache once the earlier one has kept the picture, rather than fetching it a second time",
    setup: { engine: "chromium", quota: 1024 * 1024 },
    sequence: [
      ...[steps.update(), steps.play(), steps.update(), steps.killRecorded(), steps.busy(), steps.play()],
      ...[steps.clear(), steps.update(), steps.quit(), steps.rollBack(), steps.quit(), steps.refuse()],
      ...[steps.brink(), steps.start(), steps.brink(), steps.play(), steps.brink(), steps.playOn()],
      ...[steps.brink(), steps.clear(), steps.play(), steps.playOn(), steps.update(), steps.kill()],
      ...[steps.network(true), steps.rollBack(), steps.playOn(), steps.network(false)],
    ],
  },
  {
    check: "room",
    says: "Chromium, builds taking over in turn and a killed install, then the kept program cut short and every window closed, and at 28 KiB a save and a stopped worker: the next start lets the cut copy go as it keeps, and its keeping counts the usage anew rather than taking the whole program's size as given back, and leaves the saves their share",
    setup: { engine: "chromium", quota: 1024 * 1024 },
    sequence: [
      ...[steps.update(), steps.play(), steps.rollBack(), steps.update(), steps.quit(), steps.update()],
      ...[steps.update(), steps.play(), steps.update(), steps.killRecorded(), steps.busy(), steps.play()],
      ...[steps.spoil("orvane.wasm", "cut"), steps.quit(), steps.quota(28), steps.save(), steps.stop(), steps.start()],
    ],
  },
  {
    check: "room",
    says: "Chromium packing its program, builds taking over and going back, clears and kills, then a browser quit as it writes the kept wasm, and a keeping at 1024 KiB: the disk fills to the brink of its start as it keeps it, and each file after is judged by the room at the quota now, not kept on the rule's answer at 1024 KiB",
    setup: { engine: "chromium", packs: true, quota: 1024 * 1024 },
    sequence: [
      ...[steps.play(), steps.update(), steps.play(), steps.update(), steps.killRecorded(), steps.busy()],
      ...[steps.play(), steps.clear(), steps.update(), steps.quit(), steps.rollBack(), steps.quit()],
      ...[steps.refuse(), steps.spoil("orvane.wasm", "cut"), steps.play(), steps.playOn(), steps.brink(), steps.clear()],
      ...[steps.play(), steps.playOn(), steps.update(), steps.kill(), steps.network(false), steps.rollBack()],
      ...[steps.playOn(), steps.network(false), episodes.quitWriting("orvane.wasm")],
    ],
  },
  {
    check: "saves",
    says: "Chromium: builds 2 and 1 in turn with a clear between, and build 1 waits and takes over as the browser is killed, its worker stopped before it writes itself down as the build that plays; at 20 KiB a save is refused: build 1, alone and written down nowhere, lets go of build 2's start, which no start can play, and the save is written",
    setup: { engine: "chromium", quota: 1024 * 1024 },
    sequence: [
      ...[steps.update(), steps.play(), steps.rollBack(), steps.clear(), steps.update(), steps.play()],
      ...[steps.rollBack(), steps.play(), steps.start(), steps.kill(), steps.quota(28), steps.save()],
      ...[steps.stop(), steps.play(), steps.quota(20), steps.save(), steps.stop(), steps.play()],
    ],
  },
  {
    check: "needless",
    says: "Firefox at 28 KiB, builds in turn, a cut wasm and killed installs, then a clear: the build that plays keeps again while the next build installs beside it, which lets go of a picture that the older keeping had just kept; the older keeping counts it gone, and lets nothing more go for room that it has",
    setup: { engine: "firefox", quota: 20 * 1024 },
    sequence: [
      ...[steps.play(), steps.save(), steps.putUp(4), steps.rollBack(), steps.spoil("orvane.wasm", "cut"), steps.rollBack()],
      ...[steps.update(), steps.quota(28), steps.save(), steps.stop(), steps.update(), steps.update()],
      ...[steps.play(), steps.update(), steps.killRecorded(), steps.busy(), steps.play(), steps.clear()],
      ...[steps.stop(), steps.play()],
    ],
  },
  {
    check: "refetch",
    says: "Chromium, builds in turn with kills, brinks, refusals and a cut wasm, windows left on another build, then every window closed as the kept wasm is written and a wait: a page of the build that plays keeps a sound, and a page on another build that asks for the same sound meanwhile waits for that request, and is answered from the cache",
    setup: { engine: "chromium", quota: 1024 * 1024 },
    sequence: [
      ...[steps.network(true), steps.kill(), steps.refuse(), steps.quit(), steps.brink(), steps.update()],
      ...[steps.play(), steps.update(), steps.killRecorded(), steps.busy(), steps.play(), steps.play()],
      ...[steps.brink(), steps.spoil("orvane.wasm", "cut"), steps.brink(), steps.network(false), steps.quota(28), steps.save()],
      ...[steps.stop(), steps.refuse(), steps.start(), steps.network(false), steps.quota(28), steps.save()],
      ...[steps.stop(), steps.update(), steps.network(false), steps.update(), steps.network(true), steps.brink()],
      ...[steps.update(), steps.play(), steps.rollBack(), steps.update(), steps.play(), steps.update()],
      ...[steps.killRecorded(), steps.busy(), steps.play(), steps.update(), steps.play(), steps.rollBack()],
      ...[steps.update(), steps.playOn(), episodes.quitWriting("orvane.wasm")],
    ],
  },
];
