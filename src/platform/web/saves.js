// The game's files in IndexedDB, and the question of keeping them. See browser.h.
mergeInto(LibraryManager.library, {
  // The game reads its files as it needs them and cannot wait, so this copy's files are all read into memory before
  // the program starts, and each write goes to memory at once and on to the database after. A committed transaction
  // is on the disk, and local storage is not: a browser killed in the background keeps the last save that way. Each
  // write stores the whole game, not only the file written: where two windows of the game save, each its own game,
  // the last write wins whole, and a start never reads half of one window's game with half of the other's.
  //
  // Each copy of the game on a site keeps its files under the path of its own folder ("/one/orvane/sound.ini"), so
  // that two copies in two folders never share a game. Builds before this one kept them in local storage: under the
  // folder's path, and before that under the bare name ("orvane/sound.ini"), whichever folder played them. A copy that
  // has no files of its own in the database reads them from there, its folder's names if it has any, else the bare
  // ones, and stores them with its first write. It never changes or removes them, so an older build that the browser
  // still starts finds them as it left them, and every copy starts from the same old game.
  //
  // Where the database is refused (as some private windows do), or does not answer within a few seconds, the files
  // stay in local storage, under the folder's names, as before. Once this copy has written to the database, a note in
  // local storage says so, and a start without the database then reads and writes nothing: local storage holds an
  // older game, and what it saved there would be lost on the database's return, or the database's game for it.
  // The browser writes local storage to the disk up to a minute late, so a kill soon after the first write to the
  // database may lose the note. Where the site has room for them, the note is also kept twice where it is on the disk
  // once made: as an empty database of its own name, and in a cache of the page's own. A start without local
  // storage's note asks the browser which databases the site has, and looks in that cache. A database that is slow to
  // answer (another window's long write holds it) is listed at once, and the start then waits for it as the note says.
  // One that the browser refuses is refused in the listing too, but the cache is kept apart from the databases, and
  // tells the start that the database holds the game. Where neither is kept, a start without the note cannot know
  // that: it plays what local storage holds. Each write is marked with its time, in the database and in local storage,
  // and a start with the database that finds local storage's game written after the database's plays that one, and
  // stores it in the database.
  //
  // An older build that the site goes back to (a release withdrawn) knows nothing of the database, and plays and saves
  // in local storage. Each write to the database keeps, beside the files, a digest of what local storage held for this
  // copy when this page read it; a start that finds local storage's game changed since plays that one, as the later
  // game, and stores it in the database. Local storage emptied by the browser is no game, and changes nothing.
  //
  // The browser may close the database under a playing page, or delete it with the site's data: a disk that fills,
  // or the player clearing the site's data. The page still holds the whole game; the next save opens the database
  // again and stores all of it. While it cannot be opened or written, each save fails and tries again.
  //
  // Where local storage's note says that the database holds this copy's game, a start waits longer for it, saying
  // that the saves are being read; where it still does not answer, or refuses, the title says that the saves cannot
  // be reached now.
  //
  // Local storage is the browser's to clear when it runs short of space, or after some days without a visit, unless it
  // has granted the page to keep it. It is asked once the player has a game, and only where it answers without asking
  // the player, which would stop the game: as an installed app, or where the permission's state says it is granted.
  // Refused, nothing changes.
  $saves__postset: "saves.load();",
  $saves: {
    character: "save_character_new_system.ini",
    asked: false,
    // The longest a start waits for the database, and for a service worker to make room.
    patience: 3000,
    // The longest a start waits for the database where local storage's note says that it holds the game.
    notedPatience: 15000,
    folder: "",
    // This copy's files by name ("orvane/sound.ini"), as the game last wrote them; a removed file is undefined.
    held: null,
    // The names whose content the storage is not known to hold. Each write stores them all, in one transaction.
    unstored: null,
    // How many times the game has written each name. A file that goes back to an earlier content is a new write,
    // which a transaction that stored the earlier one does not answer for: a transaction between them may have stored
    // another content since.
    writes: null,
    // The names whose last storing failed, which the next write answers.
    failing: null,
    // The database, or null where local storage keeps the files.
    database: null,
    // Where the browser closed the database under the page, or deleted it: the next save opens it again.
    closed: false,
    reopening: false,
    // The time and the kind of the write that the database opened again stores: { written, again }.
    reopenedAs: null,
    // The digest of what local storage held for this copy when this page read it, which each write keeps.
    seen: "",
    // The time of the latest write that this page knows of, in the database or in local storage.
    written: 0,
    // Where the database holds this copy's game but did not answer: nothing is stored then.
    unreachable: false,
    noted: false,
    // Whether the empty database that keeps the note is made, or being made; and the note in the page's cache.
    marked: false,
    cached: false,
    note: function () {
      return "orvane saves of " + saves.folder + " in the database";
    },
    // The page's cache, one for every copy on the site, and the address under which it keeps this copy's note.
    noteCache: "orvane saves",
    noteAddress: function () {
      return new URL(saves.folder + "?saves in the database", location.href).href;
    },
    // The time of the last write, in local storage and in the database, beside the files.
    writtenName: function () {
      return "orvane saves of " + saves.folder + " written";
    },
    writtenKey: function () {
      return saves.folder + "orvane saves written";
    },
    seenKey: function () {
      return saves.folder + "orvane saves seen in local storage";
    },
    // A time for a write, later than every write that this page knows of.
    stamp: function () {
      saves.written = Math.max(Date.now(), saves.written + 1);
      return saves.written;
    },

    load: function () {
      saves.folder = new URL(".", location.href).pathname;
      [saves.held, saves.unstored, saves.failing, saves.writes] = [new Map(), new Set(), new Set(), new Map()];
      addRunDependency("saves");
      let started = false;
      let noted = saves.local(saves.note()) !== null;
      const patient = () => setTimeout(() => start(null), saves.notedPatience);
      // The note is made again where only local storage has it: builds before this one kept it there alone.
      const listed = noted
        ? Promise.resolve()
        : saves.listed().then(([marked, cached]) => {
            if (marked) saves.marked = true;
            if (cached) saves.cached = true;
            if ((!marked && !cached) || started) return;
            noted = true;
            patient();
          });
      const waiting = typeof document === "object" ? document.getElementById("reading-saves") : null;
      const start = (database, files, written = 0, seen = undefined) => {
        if (started) return database && database.close();
        started = true;
        if (waiting) waiting.hidden = true;
        saves.database = database;
        if (database) saves.watch(database);
        // Read before the inherited files join them: the note says that the database holds a game, which it then does
        // not yet.
        const inDatabase = Boolean(database) && files.size > 0;
        saves.held = files || new Map();
        saves.unreachable = !database && noted;
        const writtenLocally = Number(saves.local(saves.writtenName())) || 0;
        saves.written = Math.max(written, writtenLocally);
        const local = saves.inheritable();
        saves.seen = saves.digest(local);
        // An older build played in local storage since this copy last read it; a database that has never kept a
        // digest cannot tell, and keeps its game.
        const changedLocally = inDatabase && seen !== undefined && seen !== saves.seen && local.size > 0;
        if (database && (writtenLocally > written || changedLocally)) {
          // A start that could not open the database saved in local storage after the database's last write, or an
          // older build did.
          saves.held = changedLocally ? local : saves.localFiles();
          saves.held.forEach((_, name) => saves.unstored.add(name));
          saves.store();
        } else if (saves.held.size === 0 && !saves.unreachable) saves.inherit();
        else if (inDatabase && seen !== saves.seen) saves.storeSeen();
        if (inDatabase) saves.notice();
        removeRunDependency("saves");
      };
      // Where the database holds the game, a slow one is waited for longer, and the page says why it waits.
      setTimeout(() => {
        if (!noted) start(null);
        else if (waiting && !started) waiting.hidden = false;
      }, saves.patience);
      if (noted) patient();
      // The program starts in a task of its own, not in the database's promise: a failure of its start would
      // otherwise be taken for the database's, and never reach the page's message.
      saves
        .open()
        .then((database) => saves.readAll(database).then((read) => [database, ...read]))
        .then(
          ([database, files, written, seen]) => setTimeout(() => start(database, files, written, seen)),
          (refused) => {
            console.warn(`The game cannot keep its saves in the database: ${refused}`);
            // Once the listing has said whether the database holds the game.
            listed.then(() => setTimeout(() => start(null)));
          },
        );
    },
    open: function () {
      return new Promise((done, fail) => {
        const request = indexedDB.open("orvane", 1);
        request.onupgradeneeded = () => request.result.createObjectStore("files");
        request.onsuccess = () => done(request.result);
        request.onerror = () => fail(request.error);
        request.onblocked = () => fail(new Error("the database is held by another version"));
      });
    },
    // Whether the browser lists the empty database that keeps the note, and whether the page's cache keeps it: each
    // false where the browser cannot say.
    listed: function () {
      const database = Promise.resolve()
        .then(() => (typeof indexedDB.databases === "function" ? indexedDB.databases() : []))
        .then((databases) => databases.some((database) => database.name === saves.note()))
        .catch(() => false);
      const cache = Promise.resolve()
        .then(() => caches.match(saves.noteAddress(), { cacheName: saves.noteCache }))
        .then(Boolean, () => false);
      return Promise.all([database, cache]);
    },
    // Makes the empty database and the cache's entry that keep the note, unless they are made. In Firefox an empty
    // database takes 52 KiB of the site's storage, and a cache of its own 40 KiB: where the site has less room than
    // this, they would take much of the saves' own share (a sixteenth of it), and the note stays in local storage alone.
    roomToMark: 16 * 1024 * 1024,
    mark: function () {
      const [database, cache] = [!saves.marked, !saves.cached];
      if (!database && !cache) return;
      [saves.marked, saves.cached] = [true, true];
      const failed = () => {
        if (database) saves.marked = false;
        if (cache) saves.cached = false;
      };
      const storage = navigator.storage;
      Promise.resolve()
        .then(() => (storage && storage.estimate ? storage.estimate() : {}))
        .then(({ quota }) => {
          if (quota !== undefined && quota < saves.roomToMark) return;
          if (cache) saves.cacheNote();
          if (!database) return;
          const request = indexedDB.open(saves.note());
          request.onsuccess = () => request.result.close();
          request.onerror = () => (saves.marked = false);
        })
        .catch(failed);
    },
    // Keeps the note in the page's cache, unless it holds it already: the browser may have kept it for an earlier page.
    cacheNote: function () {
      const address = saves.noteAddress();
      Promise.resolve()
        .then(() => caches.open(saves.noteCache))
        .then((cache) => cache.match(address).then((kept) => kept || cache.put(address, new Response("1"))))
        .catch(() => (saves.cached = false));
    },
    // The browser closes the database where it fails or is deleted, and another page that deletes it asks this one to
    // close it first: either way the next save opens it again.
    watch: function (database) {
      const lost = () => {
        if (saves.database !== database) return;
        saves.lose();
      };
      database.onclose = lost;
      database.onversionchange = lost;
    },
    // What the page holds is all unstored: the database may have none of it now.
    lose: function () {
      try {
        saves.database.close();
      } catch (closed) {}
      saves.closed = true;
      saves.noted = false;
      saves.marked = false;
      saves.cached = false;
      saves.held.forEach((_, name) => saves.unstored.add(name));
    },
    // Opens the database again and stores the whole game. Writes made meanwhile are stored with it. Where a write that
    // failed has it opened again, the whole game is stored with that write's time, and gives way to a later write that
    // another window stored meanwhile, as a write tried again for room does; a save made since is later than both.
    reopen: function (written) {
      const fresh = written === undefined;
      if (fresh || !saves.reopening) saves.reopenedAs = { written: fresh ? saves.stamp() : written, again: !fresh };
      if (saves.reopening) return;
      saves.reopening = true;
      saves.open().then(
        (database) => {
          saves.reopening = false;
          saves.database = database;
          saves.closed = false;
          saves.watch(database);
          saves.notice();
          saves.storeInDatabase(saves.reopenedAs.again, false, saves.reopenedAs.written, true);
        },
        (refused) => {
          saves.reopening = false;
          console.warn(`The game cannot open its saves' database again: ${refused}`);
          saves.unstored.forEach((name) => saves.failing.add(name));
        },
      );
    },
    // A digest of a copy's files, by two multiplying hashes over the sorted names and contents: whether local storage
    // changed.
    digest: function (files) {
      const text = JSON.stringify(Array.from(files).sort(([one], [other]) => (one < other ? -1 : one > other ? 1 : 0)));
      let low = 0x811c9dc5;
      let high = 0x050c5d1f;
      for (let at = 0; at < text.length; at++) {
        low = Math.imul(low ^ text.charCodeAt(at), 0x01000193) >>> 0;
        high = Math.imul(high ^ text.charCodeAt(at), 0x5bd1e995) >>> 0;
      }
      return (high & 0xfffff).toString(16).padStart(5, "0") + low.toString(16).padStart(8, "0");
    },
    // Keeps the digest of local storage alone, where a start changes nothing else.
    storeSeen: function () {
      try {
        const transaction = saves.database.transaction("files", "readwrite");
        transaction.objectStore("files").put(saves.seen, saves.seenKey());
      } catch (closed) {}
    },
    // This folder's files, and the time of their last write.
    range: function () {
      const prefix = saves.folder + "orvane/";
      return IDBKeyRange.bound(prefix, prefix + "\uffff");
    },
    readAll: function (database) {
      return new Promise((done, fail) => {
        const store = database.transaction("files").objectStore("files");
        const keys = store.getAllKeys(saves.range());
        const contents = store.getAll(saves.range());
        const written = store.get(saves.writtenKey());
        const seen = store.get(saves.seenKey());
        seen.onsuccess = () => {
          const named = keys.result.map((key, index) => [key.slice(saves.folder.length), contents.result[index]]);
          done([new Map(named), Number(written.result) || 0, seen.result]);
        };
        [keys, contents, written, seen].forEach((request) => (request.onerror = () => fail(request.error)));
      });
    },
    local: function (name) {
      try {
        return localStorage.getItem(name);
      } catch (blocked) {
        return null;
      }
    },
    localNames: function () {
      try {
        return Array.from({ length: localStorage.length }, (_, index) => localStorage.key(index));
      } catch (blocked) {
        return [];
      }
    },
    // This folder's files in local storage.
    localFiles: function () {
      const own = saves.localNames().filter((name) => name.startsWith(saves.folder + "orvane/"));
      return new Map(own.map((name) => [name.slice(saves.folder.length), saves.local(name)]));
    },
    // What local storage holds for this copy: its folder's files, else the bare names.
    inheritable: function () {
      const own = saves.localFiles();
      const bare = saves.localNames().filter((name) => name.startsWith("orvane/"));
      return own.size > 0 ? own : new Map(bare.map((name) => [name, saves.local(name)]));
    },
    // What local storage holds for this copy becomes its own with its next write.
    inherit: function () {
      const own = saves.localFiles();
      saves.inheritable().forEach((content, file) => {
        saves.held.set(file, content);
        // In local storage a folder's own files are stored already.
        if (saves.database || own.size === 0) saves.unstored.add(file);
      });
    },

    // The game wrote the file `name`, or moved it.
    changed: function (name) {
      saves.unstored.add(name);
      saves.writes.set(name, (saves.writes.get(name) || 0) + 1);
    },
    // Says whether every write before this one was stored; in local storage, this one too.
    store: function () {
      if (saves.unreachable) return false;
      if (!saves.database) return saves.storeLocally();
      const stored = saves.failing.size === 0;
      if (saves.closed) {
        saves.reopen();
        return stored;
      }
      saves.notice();
      saves.storeInDatabase(false);
      return stored;
    },
    // Notes in local storage, in the empty database of the note's name and in the page's cache, that the database holds
    // this copy's game.
    notice: function () {
      saves.mark();
      if (saves.noted) return;
      try {
        localStorage.setItem(saves.note(), "1");
        saves.noted = true;
      } catch (blockedOrFull) {}
    },
    // In creation order, a transaction that writes a name waits for every earlier one that writes it, and each
    // writes what the game wrote last: a later write is never overtaken by an earlier one. Each writes the whole game
    // in place of the folder's files, with the time of its writing. A write tried again once the service worker has
    // made room keeps the time of its first try, and gives way to a write made after it: another window's save, or
    // this one's, may have been stored meanwhile.
    storeInDatabase: function (again, thrown, written = saves.stamp(), reopened = false) {
      const names = new Set([...saves.held.keys(), ...saves.unstored]);
      const batch = new Map(Array.from(names, (name) => [name, saves.held.get(name)]));
      const writes = new Map(Array.from(batch.keys(), (name) => [name, saves.writes.get(name) || 0]));
      // A file that a later transaction stored while this one waited for room is not failing.
      const failed = () => batch.forEach((_, name) => saves.unstored.has(name) && saves.failing.add(name));
      let [transaction, overtaken, handedOn] = [null, false, false];
      // A database that fails otherwise than for room, or throws at a transaction, is opened again at once: the browser
      // that deleted it may tell this page only after the write that found it gone, and the game may not save again
      // for a while. Where the write that the opening made fails too, the next save opens it again.
      const database = saves.database;
      const lost = () => {
        if (saves.database !== database || saves.closed) return;
        saves.lose();
        if (!reopened) saves.reopen(written);
      };
      // Firefox refuses the first write after one that its quota refused, though the database is open and has room by
      // then: a new transaction takes it.
      const refusedWith = (refused) => {
        handedOn = true;
        try {
          if (transaction) transaction.abort();
        } catch (ended) {}
        const other = thrown || (refused && refused.name !== "InvalidStateError");
        if (other) lost();
        return other ? failed() : saves.storeInDatabase(again, true, written, reopened);
      };
      try {
        transaction = saves.database.transaction("files", "readwrite", { durability: "strict" });
        const store = transaction.objectStore("files");
        const write = () => {
          store.delete(saves.range());
          batch.forEach((content, name) => content !== undefined && store.put(content, saves.folder + name));
          store.put(written, saves.writtenKey());
          store.put(saves.seen, saves.seenKey());
        };
        if (!again) write();
        else {
          const last = store.get(saves.writtenKey());
          last.onsuccess = () => {
            if (Number(last.result) > written) return void (overtaken = true);
            try {
              write();
            } catch (refused) {
              refusedWith(refused);
            }
          };
        }
      } catch (refused) {
        return refusedWith(refused);
      }
      transaction.oncomplete = () => {
        // The game's files are not stored, and not failing: its next write stores them.
        if (overtaken) return;
        batch.forEach((_, name) => {
          saves.failing.delete(name);
          if ((saves.writes.get(name) || 0) === writes.get(name)) saves.unstored.delete(name);
        });
      };
      transaction.onabort = () => {
        if (handedOn) return;
        const full = transaction.error && transaction.error.name === "QuotaExceededError";
        if (!full) lost();
        if (!full || again) return failed();
        let bytes = 0;
        batch.forEach((content, name) => (bytes += 2 * (name.length + (content ? content.length : 0))));
        // The database may have been lost meanwhile, by another write that failed otherwise: opened again, it stores
        // the whole game.
        const retry = () => (saves.closed ? saves.reopen() : saves.storeInDatabase(true, false, written));
        saves.askForRoom(bytes).then((answered) => (answered ? retry() : failed()));
      };
    },
    // The saves come before any kept file: the service worker gives back room from the pictures and sounds it keeps.
    // Says whether it answered in time.
    // A worker that the browser stopped while it gave room never answers: it is asked once more, and the message
    // starts it again.
    askForRoom: function (bytes, again = false) {
      const worker = navigator.serviceWorker;
      if (!worker) return Promise.resolve(false);
      return new Promise((done) => {
        setTimeout(() => done(!again && saves.askForRoom(bytes, true)), saves.patience);
        worker
          .getRegistration()
          .then((registration) => {
            if (!registration || !registration.active) return done(false);
            const channel = new MessageChannel();
            channel.port1.onmessage = () => done(true);
            registration.active.postMessage({ roomForSaves: bytes }, [channel.port2]);
          })
          .catch(() => done(false));
      });
    },
    // The whole game in place of the folder's files, with the time of its writing, or nothing: where local storage
    // refuses a part, what was written goes back to what it was.
    storeLocally: function () {
      const before = new Map();
      const set = (key, value) => {
        if (!before.has(key)) before.set(key, localStorage.getItem(key));
        if (value === null) localStorage.removeItem(key);
        else localStorage.setItem(key, value);
      };
      try {
        const names = Array.from({ length: localStorage.length }, (_, index) => localStorage.key(index));
        // Another window may have written here since.
        saves.written = Math.max(saves.written, Number(localStorage.getItem(saves.writtenName())) || 0);
        saves.held.forEach((content, name) => content !== undefined && set(saves.folder + name, content));
        for (const key of names) {
          const own = key.startsWith(saves.folder + "orvane/");
          if (own && saves.held.get(key.slice(saves.folder.length)) === undefined) set(key, null);
        }
        set(saves.writtenName(), String(saves.stamp()));
      } catch (blockedOrFull) {
        before.forEach((value, key) => {
          try {
            if (value === null) localStorage.removeItem(key);
            else localStorage.setItem(key, value);
          } catch (refused) {}
        });
        return false;
      }
      saves.unstored.clear();
      return true;
    },

    keep: function () {
      if (saves.asked || !navigator.storage || !navigator.storage.persist) return;
      saves.asked = true;
      const installed = saves.installed();
      const granted = () =>
        navigator.permissions.query({ name: "persistent-storage" }).then((permission) => permission.state === "granted");
      Promise.resolve()
        .then(() => installed || (navigator.permissions && granted()))
        .then((silent) => silent && navigator.storage.persist())
        .catch(() => {});
    },
    // An app installed to be fullscreen, as ours is, matches the fullscreen mode, and so does a tab that is fullscreen
    // by the page's request or by the browser's: Firefox's question would take it out of fullscreen. Only the tab has
    // an element in fullscreen, or, in Firefox, a window that is.
    installed: function () {
      const shown = (mode) => matchMedia(`(display-mode: ${mode})`).matches;
      const fullscreenTab = Boolean(document.fullscreenElement || window.fullScreen);
      return shown("standalone") || shown("minimal-ui") || (shown("fullscreen") && !fullscreenTab);
    },
  },

  browser_read_file__deps: ["$saves", "$page"],
  browser_read_file: function (name) {
    const content = saves.held.get(UTF8ToString(name));
    return page.toHeap(content === undefined ? null : content);
  },
  browser_write_file__deps: ["$saves", "$game"],
  // Once the game has stopped, its state may be half changed: it is not written.
  browser_write_file: function (name, content, length) {
    if (game.stopped) return false;
    const file = UTF8ToString(name);
    saves.held.set(file, UTF8ToString(content, length));
    saves.changed(file);
    if (file.endsWith(saves.character)) saves.keep();
    return saves.store();
  },
  browser_failing_file__deps: ["$saves", "$page"],
  browser_failing_file: function () {
    const [first] = saves.database ? saves.failing : [];
    return page.toHeap(first === undefined ? null : first);
  },
  browser_keep_aside__deps: ["$saves", "$game"],
  browser_keep_aside: function (name, aside) {
    if (game.stopped) return 0;
    const [from, to] = [UTF8ToString(name), UTF8ToString(aside)];
    if (saves.held.get(to) !== undefined) return 2;
    const content = saves.held.get(from);
    if (content === undefined) return 0;
    saves.held.set(to, content);
    saves.held.delete(from);
    saves.changed(to);
    saves.changed(from);
    if (saves.store() || saves.database) return 1;
    // Local storage refused it: the file stays where it was.
    saves.held.set(from, content);
    saves.held.delete(to);
    saves.unstored.delete(to);
    return 0;
  },
  browser_saves_out_of_reach__deps: ["$saves"],
  browser_saves_out_of_reach: function () {
    return saves.unreachable;
  },
});
