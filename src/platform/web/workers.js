// The page's messages to the game's service workers (src/app/web/service-worker.js).
mergeInto(LibraryManager.library, {
  $workers: {
    // The kind of sound that the workers were told to keep.
    keptSounds: null,

    // The service worker keeps the kind of sound that the page has decoded for offline play, and not the other. A
    // file of the other kind, decoded since its own could not be fetched, changes nothing. Every worker of the game is
    // told, a newer build's too as soon as it is found, and a worker that takes the page over: the cache in which they
    // remember the kind may have been cleared, a newer build keeps its sounds only once it knows the kind, and a first
    // visit's worker keeps them once it has the page. `encoding` is the kind the page plays.
    decoded: function (file, encoding) {
      const kind = file.endsWith(".ogg") ? "ogg" : "mp3";
      if (workers.keptSounds === encoding || kind !== encoding) return;
      workers.keptSounds = encoding;
      if (!window.isSecureContext || !navigator.serviceWorker) return;
      const tell = (worker) => worker && worker.postMessage({ keepSounds: workers.keptSounds });
      navigator.serviceWorker.getRegistration().then((registration) => {
        if (!registration) return;
        [registration.installing, registration.waiting, registration.active].forEach(tell);
        registration.addEventListener("updatefound", () => tell(registration.installing));
      });
      navigator.serviceWorker.addEventListener("controllerchange", () => tell(navigator.serviceWorker.controller));
    },
  },
});
