// The game's files in local storage, and the question of keeping them. See browser.h.
mergeInto(LibraryManager.library, {
  // Local storage is the browser's to clear when it runs short of space, or after some days without a visit, unless it
  // has granted the page to keep it. It is asked once the player has a game, and only where it answers without asking
  // the player, which would stop the game: as an installed app, or where the permission's state says it is granted.
  // Refused, nothing changes.
  //
  // Each copy of the game on a site keeps its files under the path of its own folder ("/one/orvane/sound.ini"), so
  // that two copies in two folders never share a game. Builds before that kept them under the bare name
  // ("orvane/sound.ini"), whichever folder played them. A copy that has no files of its own reads those, as long as no
  // copy has taken them; its first write takes them: it copies them all to its own names and marks them as taken by
  // its folder. A start that only reads changes nothing, and the files stay as they were, for an older build still
  // kept by the browser, and for nothing to be lost. Where a site had one copy, that copy is the one that played them.
  $saves: {
    character: "save_character_new_system.ini",
    asked: false,
    takenBy: "orvane taken by",
    // Whether this folder has files of its own; asked once, and true from its first write on.
    owning: null,
    folder: function () {
      return new URL(".", location.href).pathname;
    },
    names: function () {
      return Array.from({ length: localStorage.length }, (_, index) => localStorage.key(index));
    },
    inheriting: function () {
      if (saves.owning === null) saves.owning = saves.names().some((name) => name.startsWith(saves.folder() + "orvane/"));
      return !saves.owning && localStorage.getItem(saves.takenBy) === null;
    },
    read: function (file) {
      const own = localStorage.getItem(saves.folder() + file);
      return own === null && saves.inheriting() ? localStorage.getItem(file) : own;
    },
    // All or nothing: a copy that a full storage stops halfway is taken back, to be tried again at the next write.
    take: function () {
      if (!saves.inheriting()) return;
      const older = saves.names().filter((name) => name.startsWith("orvane/"));
      try {
        localStorage.setItem(saves.takenBy, saves.folder());
        for (const name of older) localStorage.setItem(saves.folder() + name, localStorage.getItem(name));
      } catch (full) {
        for (const name of older) localStorage.removeItem(saves.folder() + name);
        localStorage.removeItem(saves.takenBy);
        throw full;
      }
      saves.owning = true;
    },
    write: function (file, content) {
      saves.take();
      localStorage.setItem(saves.folder() + file, content);
      saves.owning = true;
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
    try {
      return page.toHeap(saves.read(UTF8ToString(name)));
    } catch (blocked) {
      return 0;
    }
  },
  browser_write_file__deps: ["$saves", "$game"],
  // Once the game has stopped, its state may be half changed: it is not written.
  browser_write_file: function (name, content, length) {
    if (game.stopped) return false;
    try {
      const file = UTF8ToString(name);
      saves.write(file, UTF8ToString(content, length));
      if (file.endsWith(saves.character)) saves.keep();
      return true;
    } catch (blockedOrFull) {
      return false;
    }
  },
  browser_keep_aside__deps: ["$saves", "$game"],
  browser_keep_aside: function (name, aside) {
    if (game.stopped) return 0;
    try {
      saves.take();
      const [from, to] = [UTF8ToString(name), UTF8ToString(aside)].map((file) => saves.folder() + file);
      if (localStorage.getItem(to) !== null) return 2;
      const content = localStorage.getItem(from);
      if (content === null) return 0;
      localStorage.setItem(to, content);
      localStorage.removeItem(from);
      return 1;
    } catch (blockedOrFull) {
      return 0;
    }
  },
});
