// The game's start on the page: its frames, the player's pointer and keys, the page's address and links. The
// libraries beside this one are each a concern of the page: canvas.js, pictures.js, sound.js, workers.js, saves.js
// and failure.js. See browser.h.
mergeInto(LibraryManager.library, {
  $input: {
    pointerDown: false,
    link: null,

    // A touch may open a window only once it has ended, and a mouse's release would be lost to the new window.
    openLink: function () {
      if (input.pointerDown || !input.link) return;
      window.open(input.link, "_blank", "noopener");
      input.link = null;
    },
  },

  browser_start__deps: ["$page", "$gallery", "$kept", "$copies", "$speakers", "$game", "$input"],
  browser_start: function (onStep, onPaint, onPointer, onKey) {
    const canvas = document.querySelector("canvas");
    page.context = canvas.getContext("2d", { alpha: false });
    gallery.entries = new Map();
    gallery.untinted = new Set();
    gallery.awaited = new Set();
    kept.canvases = new Map();
    copies.forget();
    speakers.choose();

    const wake = () => {
      speakers.wake();
      gallery.fetchPrepared();
    };
    const listen = (type, change) =>
      canvas.addEventListener(type, (event) => {
        // Of two buttons held together, only the one that is let go last reports it.
        if (game.stopped || !event.isPrimary || (change > 0 && event.button > 0)) return;
        if (change > 0) canvas.setPointerCapture(event.pointerId);
        if (change !== 0) {
          input.pointerDown = change > 0;
          input.openLink();
          // Only the end of a touch counts as the player's leave to make a sound.
          if (change < 0 || event.pointerType === "mouse") wake();
        }
        const box = canvas.getBoundingClientRect();
        const x = ((event.clientX - box.left) * page.width) / box.width;
        const y = ((event.clientY - box.top) * page.height) / box.height;
        game.run(() => wasmTable.get(onPointer)(change, x, y));
      });
    listen("pointerdown", 1);
    listen("pointermove", 0);
    listen("pointerup", -1);
    listen("pointercancel", -1);
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());

    addEventListener("keydown", (event) => {
      if (game.stopped || event.repeat || event.ctrlKey || event.metaKey || event.altKey) return;
      wake();
      const name = page.toHeap(event.key);
      game.run(() => wasmTable.get(onKey)(name));
      _free(name);
    });
    document.addEventListener("visibilitychange", () => speakers.context && !game.stopped && speakers.wake());
    // A phone's browser may discard the canvases of a page that is not shown, and clear the page's own.
    document.addEventListener("visibilitychange", () => (document.hidden ? kept.forget() : page.forget()));
    canvas.addEventListener("contextlost", page.forget);
    canvas.addEventListener("contextrestored", page.forget);

    const refresh = (time) => {
      if (game.stopped) return;
      requestAnimationFrame(refresh);
      if (game.run(() => wasmTable.get(onStep)(time))) game.run(() => wasmTable.get(onPaint)(), true);
    };
    requestAnimationFrame(refresh);
    // From here on the game's failures are its own to say, and the page's start says none: see index.html.
    Module.running = true;
  },
  browser_parameter__deps: ["$page"],
  browser_parameter: function (name) {
    return page.toHeap(new URLSearchParams(location.search).get(UTF8ToString(name)));
  },
  browser_random: function () {
    return Math.random();
  },
  browser_day_of_month: function () {
    return new Date().getDate();
  },
  browser_open_link__deps: ["$input"],
  browser_open_link: function (address) {
    input.link = UTF8ToString(address);
    input.openLink();
  },
});
