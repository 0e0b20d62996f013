// The page's messages to the game's service workers (src/app/web/service-worker.js).
mergeInto(LibraryManager.library, {
  $workers: {
    // The kind of sound that the workers were told to keep, and whether the page listens for a newer build's worker
    // and for one that takes it over, to tell them too.
    keptSounds: null,
    listening: false,
    watching: false,

    // The service worker keeps the kind of sound that the page plays for offline play, and not the other: the kind
    // that the page has decoded, or that a start before it decoded (sound.js). Every worker of the game is told, a
    // newer build's too as soon as it is found, and a worker that takes the page over: the cache in which they
    // remember the kind may have been cleared, a newer build keeps its sounds only once it knows the kind, and a first
    // visit's worker keeps them once it has the page. The same kind is told again while the page has found no
    // registration to listen to: a first visit's page has none when it starts.
    keepSounds: function (kind) {
      if (workers.keptSounds === kind && workers.listening) return;
      workers.keptSounds = kind;
      if (!window.isSecureContext || !navigator.serviceWorker) return;
      const tell = (worker) => worker && worker.postMessage({ keepSounds: workers.keptSounds });
      navigator.serviceWorker.getRegistration().then((registration) => {
        if (!registration) return;
        [registration.installing, registration.waiting, registration.active].forEach(tell);
        if (workers.listening) return;
        workers.listening = true;
        registration.addEventListener("updatefound", () => tell(registration.installing));
      });
      if (workers.watching) return;
      workers.watching = true;
      navigator.serviceWorker.addEventListener("controllerchange", () => tell(navigator.serviceWorker.controller));
      // A worker that keeps the whole build without the page's kind of sound, which the player's clearing of the caches
      // made it forget, is told the kind again.
      navigator.serviceWorker.addEventListener("message", ({ data, source }) => {
        if (data && data.keeps && typeof data.kind === "string" && data.kind !== workers.keptSounds) tell(source);
      });
      workers.watchKept();
    },

    // A player may delete the kept files while the page plays, and a start without a network would then find nothing.
    // The page looks at its kept start (the page, the program and its wasm) every ten seconds while it is shown; once
    // a file that it found kept has gone, it tells its worker the kind again, which has the worker keep it all again.
    // A file that was never kept (the quota too short for it) is nothing that went, and asks for nothing; but the
    // worker's cache gone whole, which it makes as it installs, is the player's deleting, whether or not a look had
    // found the files in it: told once, the worker makes it again. The page also looks at once, as soon as a worker
    // takes it over, and when it is shown again: a deletion before the first look, while the page was hidden or its
    // timers throttled, would otherwise never have the start kept again.
    watchKept: function () {
      if (!window.caches) return;
      const program = Array.from(document.scripts, (script) => script.src).filter((src) => src.endsWith(".js"));
      const wasm = program.map((src) => src.replace(/\.js$/, ".wasm"));
      const start = [new URL("index.html", location.href).href, ...program, ...wasm];
      const found = new Set();
      let missing = false;
      const look = async () => {
        const worker = navigator.serviceWorker.controller;
        const registration = worker && !document.hidden && (await navigator.serviceWorker.getRegistration());
        if (!registration) return;
        const options = { cacheName: "orvane " + registration.scope, ignoreSearch: true, ignoreVary: true };
        const kept = await Promise.all(start.map((url) => caches.match(url, options).then(Boolean, () => true)));
        const had = await caches.has(options.cacheName).catch(() => true);
        const gone = start.some((url, at) => found.has(url) && !kept[at]) || (!had && !missing);
        missing = !had;
        start.forEach((url, at) => (kept[at] ? found.add(url) : found.delete(url)));
        if (gone) worker.postMessage({ keepSounds: workers.keptSounds });
      };
      const lookNow = () => void look().catch(() => {});
      setInterval(lookNow, 10000);
      navigator.serviceWorker.addEventListener("controllerchange", lookNow);
      document.addEventListener("visibilitychange", lookNow);
      lookNow();
    },
  },
});
