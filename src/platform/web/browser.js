// The browser's side of the web platform: canvas, pointer, keys, Web Audio and localStorage. See browser.h.
// Nothing here may stop the game: what cannot be fetched is left out, and tried again later. Only the game's own
// failure stops it, and then for good.
mergeInto(LibraryManager.library, {
  $page: {
    context: null,
    width: 400,
    height: 600,
    pointerDown: false,
    link: null,
    stale: true,
    awaited: null,
    // Paintings that failed in a row; after this many the game stops.
    failures: 0,
    mostFailures: 5,
    said: null,
    stopped: false,

    colour: function (rgb) {
      return "#" + rgb.toString(16).padStart(6, "0");
    },
    toHeap: function (text) {
      if (text === null) return 0;
      const size = lengthBytesUTF8(text) + 1;
      const address = _malloc(size);
      stringToUTF8(text, address, size);
      return address;
    },
    // A touch may open a window only once it has ended, and a mouse's release would be lost to the new window.
    openLink: function () {
      if (page.pointerDown || !page.link) return;
      window.open(page.link, "_blank", "noopener");
      page.link = null;
    },
    // One canvas pixel for each pixel of the display. True when the canvas was resized, which clears it.
    fit: function () {
      const canvas = page.context.canvas;
      const width = Math.max(1, Math.round(canvas.clientWidth * devicePixelRatio));
      const height = Math.max(1, Math.round(canvas.clientHeight * devicePixelRatio));
      const resized = canvas.width !== width || canvas.height !== height;
      if (resized) {
        Object.assign(canvas, { width, height });
        page.forget();
      }
      page.units();
      return resized;
    },
    // The canvas and every kept canvas may have lost their pixels: none is used again, and the next frame is whole.
    forget: function () {
      kept.forget();
      copies.forget();
      page.stale = true;
    },
    // Calls into the game. A failure in its step or its input stops it: it would go on from, and save, what the
    // failed call half changed. Painting changes nothing of the game, so a failed one is tried again, whole, at the
    // next frame, and only a few failures in a row stop the game; an abort or a trap is never tried again.
    run: function (call, painting) {
      const stack = stackSave();
      try {
        const result = call();
        if (painting) page.failures = 0;
        return result;
      } catch (error) {
        // A call left by an exception has not given back what it took of the program's stack.
        stackRestore(stack);
        page.say(error);
        const again = painting && !(error instanceof WebAssembly.RuntimeError) && ++page.failures < page.mostFailures;
        again ? page.recover() : page.stop();
        return false;
      }
    },
    // Each kind of failure once: a C++ exception, which arrives as the address of what was thrown, by its message.
    say: function (error) {
      const text = typeof error === "number" ? "C++ exception: " + page.thrown(error) : String(error);
      if (page.said.has(text)) return;
      page.said.add(text);
      console.error("The game failed: " + (error instanceof Error && error.stack ? error.stack : text));
    },
    thrown: function (address) {
      try {
        const message = _orvane_exception_message(new ExceptionInfo(address).get_type(), address);
        const text = UTF8ToString(message);
        _free(message);
        return text;
      } catch (unreadable) {
        return "thrown at " + address;
      }
    },
    // A painting that throws may leave the canvas inside an area and a picture's state, which are undone (there are
    // never more than two). The canvas keeps what it shows, and the next frame paints it whole.
    recover: function () {
      for (let depth = 0; depth < 4; depth++) page.context.restore();
      page.forget();
    },
    // For good: the frames end, nothing more is written, the sound is silenced, and the page says what to do.
    stop: function () {
      page.stopped = true;
      if (speakers.context) speakers.context.suspend().catch(() => {});
      const message = document.getElementById("stopped");
      if (message) message.hidden = false;
    },
    // Screen units on the canvas, in `context`: the canvas's own, or that of a copy of a picture on it.
    units: function (context = page.context) {
      const canvas = page.context.canvas;
      context.setTransform(canvas.width / page.width, 0, 0, canvas.height / page.height, 0, 0);
    },
    place: function (context, image, x, y, width, height, angle) {
      context.translate(x, y);
      context.rotate((angle * Math.PI) / 180);
      context.scale(width, height);
      context.drawImage(image, -0.5, -0.5, 1, 1);
    },
    // A picture that drew nothing because it had not come, and is there now.
    arrived: function (file) {
      return Boolean((gallery.entries.get(file) || gallery.prepared[file] || {}).image);
    },
  },

  $gallery: {
    entries: null,
    prepared: {},
    most: 60,
    retryAfter: 5000,
    // Tinted pictures drawn without their tint, since no canvas could be had for them.
    untinted: null,

    // The picture if it has arrived. The map is in order of use, so its first entry is the one to drop.
    get: function (file, tint) {
      let entry = gallery.entries.get(file) || gallery.prepared[file];
      gallery.entries.delete(file);
      if (!entry || performance.now() - entry.failedAt > gallery.retryAfter) entry = gallery.fetch(file);
      gallery.entries.set(file, entry);
      if (gallery.entries.size > gallery.most) gallery.entries.delete(gallery.entries.keys().next().value);
      if (!entry.image || tint === 0xffffff) return entry.image;
      const key = "tinted " + file + " " + tint;
      return kept.get(key) || gallery.tinted(entry.image, key, tint) || entry.image;
    },
    fetch: function (file) {
      const entry = { image: null, failedAt: Infinity };
      const image = new Image();
      image.src = "assets/" + file;
      image.decode().then(
        () => (entry.image = image),
        () => (entry.failedAt = performance.now()),
      );
      return entry;
    },
    fetchPrepared: function () {
      for (const file in gallery.prepared) gallery.prepared[file] = gallery.prepared[file] || gallery.fetch(file);
    },
    // Null when the browser gives no canvas: the picture is then drawn untinted, and painted whole once it can be.
    tinted: function (image, key, tint) {
      const context = kept.make(key, image.width, image.height);
      if (!context) {
        gallery.untinted.add(key);
        return null;
      }
      if (gallery.untinted.delete(key)) page.stale = true;
      context.drawImage(image, 0, 0);
      context.globalCompositeOperation = "multiply";
      context.fillStyle = page.colour(tint);
      context.fillRect(0, 0, image.width, image.height);
      context.globalCompositeOperation = "destination-in";
      context.drawImage(image, 0, 0);
      return context.canvas;
    },
  },

  // Every canvas that the page keeps besides its own: the copies of large pictures, and the tinted pictures. They
  // share one budget, since a phone's browser counts every canvas against one limit of memory and gives a canvas no
  // context once it is spent; so a canvas is not asked for again for a while after one was refused. A canvas unused
  // for a second of painting goes, with the screen it was for: time counts only in frames that paint, since one
  // that paints nothing shows what the last one did, and a screen that changes every few seconds must keep what it
  // will draw again. A canvas dropped is shrunk to nothing, so that its pixels go at once, and not whenever it is
  // collected.
  $kept: {
    canvases: null,
    pixels: 0,
    screens: 6,
    // Frames that painted, which are the canvases' clock.
    paintings: 0,
    unusedFor: 60,
    refusedUntil: 0,
    retryAfter: 5000,

    // The canvas kept as `key`, or undefined.
    get: function (key) {
      const entry = kept.canvases.get(key);
      if (!entry) return undefined;
      kept.canvases.delete(key);
      kept.canvases.set(key, Object.assign(entry, { usedAt: kept.paintings }));
      return entry.canvas;
    },
    // The context of a new canvas kept as `key`, or null if the browser gave none. A hidden page keeps none.
    make: function (key, width, height) {
      if (document.hidden || performance.now() < kept.refusedUntil) return null;
      const canvas = Object.assign(document.createElement("canvas"), { width, height });
      const context = canvas.getContext("2d");
      if (!context) {
        kept.refusedUntil = performance.now() + kept.retryAfter;
        kept.shrink(canvas);
        return null;
      }
      kept.canvases.set(key, { canvas, usedAt: kept.paintings });
      kept.pixels += width * height;
      kept.sweep(key, Infinity);
      return context;
    },
    // In order of use: the first canvas that is within the budget and used within `unusedFor` paintings ends the
    // sweep. `spare` stays.
    sweep: function (spare, unusedFor) {
      const canvas = page.context.canvas;
      const budget = kept.screens * canvas.width * canvas.height;
      for (const key of kept.canvases.keys()) {
        const { usedAt } = kept.canvases.get(key);
        if (key === spare || (kept.pixels <= budget && kept.paintings - usedAt < unusedFor)) break;
        kept.drop(key);
      }
    },
    drop: function (key) {
      const entry = kept.canvases.get(key);
      if (!entry) return;
      kept.pixels -= entry.canvas.width * entry.canvas.height;
      kept.canvases.delete(key);
      kept.shrink(entry.canvas);
    },
    shrink: function (canvas) {
      Object.assign(canvas, { width: 0, height: 0 });
    },
    forget: function () {
      for (const entry of kept.canvases.values()) kept.shrink(entry.canvas);
      kept.canvases = new Map();
      kept.pixels = 0;
    },
  },

  // Large pictures already drawn as they stand on the canvas, so that a frame copies their pixels instead of
  // filtering the picture again. A copy starts at the canvas's corner, so that it is drawn with the very transform
  // that the canvas would use, and only its opacity is left to the frame. Only an unturned picture that covers an
  // eighth of the canvas or more, and that stood in the same place at the last painting too, gets one: a picture that
  // moves or grows would make a copy every frame and use none, and so would one that stands for a single painting,
  // as each way of the flicker does on a screen that changes only with it.
  $copies: {
    // The copies' keys of what stood on the canvas at the last painting, and at this one.
    before: null,
    now: null,

    key: function (picture, x, y, width, height) {
      return ["copy", picture, x, y, width, height].join(" ");
    },

    // The copy of `image` drawn with its centre at (x, y) and the size (width, height) in screen units, or null.
    get: function (image, key, x, y, width, height) {
      const canvas = page.context.canvas;
      const [across, down] = [canvas.width / page.width, canvas.height / page.height];
      const right = Math.min(canvas.width, Math.ceil(across * (x + Math.abs(width) / 2)));
      const bottom = Math.min(canvas.height, Math.ceil(down * (y + Math.abs(height) / 2)));
      const left = Math.max(0, Math.floor(across * (x - Math.abs(width) / 2)));
      const top = Math.max(0, Math.floor(down * (y - Math.abs(height) / 2)));
      const shown = Math.max(0, right - left) * Math.max(0, bottom - top);
      if (8 * shown < canvas.width * canvas.height) return null;
      key = copies.key(key, x, y, width, height);
      copies.now.add(key);
      const copy = kept.get(key);
      if (copy) return copy;
      if (!copies.before.has(key)) return null;
      const context = kept.make(key, right, bottom);
      if (!context) return null;
      page.units(context);
      page.place(context, image, x, y, width, height, 0);
      return context.canvas;
    },
    painted: function () {
      copies.before = copies.now;
      copies.now = new Set();
    },
    forget: function () {
      copies.before = new Set();
      copies.now = new Set();
    },
  },

  $speakers: {
    context: null,
    prepared: [],
    buffers: {},
    failedAt: {},
    voices: [],
    lateAfter: 300,
    // A new context may take a moment to start: until then an effect is played, and it sounds once it starts.
    startingFor: 1000,
    openedAt: 0,
    retryAfter: 5000,
    // Ogg Vorbis where the browser decodes it, and otherwise MP3, whose loops are cut out as `joined` says.
    encoding: null,
    kept: null,
    loops: null,

    // A page may make no sound before the first press. Loops that were asked for until then begin now.
    wake: function () {
      if (!speakers.context && window.AudioContext) {
        speakers.context = speakers.open();
        speakers.openedAt = performance.now();
        speakers.voices.forEach(speakers.begin);
        speakers.prepared.forEach((file) => speakers.load(file, true));
      }
      if (speakers.context) document.hidden ? speakers.context.suspend() : speakers.context.resume();
    },
    // At the rate of the files, so that a loop is a whole number of frames.
    open: function () {
      try {
        return new AudioContext({ sampleRate: 44100 });
      } catch (rateRefused) {
        return new AudioContext();
      }
    },
    // By what the browser says it plays; the first Ogg file that it cannot decode turns the page to MP3, and every
    // later start in this folder of the site begins with MP3. Two copies of the game on one site share local storage.
    choose: function () {
      let remembered = null;
      try {
        remembered = localStorage.getItem(speakers.rememberedAs());
      } catch (blocked) {}
      const ogg = remembered !== "mp3" && new Audio().canPlayType('audio/ogg; codecs="vorbis"');
      speakers.encoding = ogg ? "ogg" : "mp3";
    },
    // A key of its own, which no save file's name takes.
    rememberedAs: function () {
      return "orvane sounds in " + new URL(".", location.href).pathname;
    },
    undecodable: function (file) {
      if (!file.endsWith(".ogg") || speakers.encoding !== "ogg") return;
      speakers.encoding = "mp3";
      try {
        localStorage.setItem(speakers.rememberedAs(), "mp3");
      } catch (blockedOrFull) {}
    },
    // The service worker keeps the kind of sound that the page has decoded for offline play, and not the other. A
    // file of the other kind, decoded since its own could not be fetched, changes nothing. Every worker of the game is
    // told, a newer build's too as soon as it is found: the cache in which they remember the kind may have been
    // cleared, and a newer build keeps its sounds only once it knows the kind.
    decodedOne: function (file) {
      const kind = file.endsWith(".ogg") ? "ogg" : "mp3";
      if (speakers.kept === speakers.encoding || kind !== speakers.encoding) return;
      speakers.kept = speakers.encoding;
      if (!window.isSecureContext || !navigator.serviceWorker) return;
      const tell = (worker) => worker && worker.postMessage({ keepSounds: speakers.kept });
      navigator.serviceWorker.getRegistration().then((registration) => {
        if (!registration) return;
        [registration.installing, registration.waiting, registration.active].forEach(tell);
        registration.addEventListener("updatefound", () => tell(registration.installing));
      });
    },
    // The game names the Ogg files.
    fileOf: function (file, encoding = speakers.encoding) {
      return encoding === "ogg" ? file : file.replace(/\.ogg$/, ".mp3");
    },
    fetched: function (file) {
      return fetch("assets/" + file).then((response) => {
        if (!response.ok) throw new Error(file + ": " + response.status);
        return response;
      });
    },
    // Only a loop waits on the table of loops' bounds: an effect that is in it plays whole when it cannot be had. A
    // failure says whether the file came.
    decoded: function (file, looping) {
      const bytes = speakers
        .fetched(file)
        .then((response) => response.arrayBuffer())
        .catch((failure) => Promise.reject({ unfetched: failure }));
      const buffer = bytes.then((data) =>
        speakers.context.decodeAudioData(data).then(
          (decoded) => (speakers.decodedOne(file), decoded),
          (failure) => {
            speakers.undecodable(file);
            throw failure;
          },
        ),
      );
      if (file.endsWith(".ogg")) return buffer;
      speakers.loops = speakers.loops || speakers.fetched("sounds/loops.json").then((response) => response.json());
      speakers.loops.catch(() => (speakers.loops = null));
      const loops = looping ? speakers.loops : speakers.loops.catch(() => ({}));
      return Promise.all([buffer, loops]).then(([stream, table]) => (table[file] ? speakers.joined(stream, table[file]) : stream));
    },
    // An MP3 stream holds its loop between a stretch of the loop's end and one of its start, since the encoder pads
    // both ends. The loop is cut out, and its last milliseconds fade into the stretch before it, which leads into its
    // first frame: two encodings of the same music never meet in a step.
    joined: function (stream, bounds) {
      const rate = stream.sampleRate;
      const first = Math.round(bounds[0] * rate);
      const length = Math.round((bounds[1] - bounds[0]) * rate);
      const fade = Math.round(0.01 * rate);
      const channels = stream.numberOfChannels;
      const loop = new AudioBuffer({ length, numberOfChannels: channels, sampleRate: rate });
      for (let channel = 0; channel < channels; channel++) {
        const from = stream.getChannelData(channel);
        const to = loop.getChannelData(channel);
        to.set(from.subarray(first, first + length));
        for (let i = 0; i < fade; i++) {
          const share = (i + 1) / fade;
          to[length - fade + i] = (1 - share) * to[length - fade + i] + share * from[first - fade + i];
        }
      }
      return loop;
    },
    // A sound that could not be fetched or decoded is asked for again only after a pause, unless the page has just
    // turned to MP3. An Ogg file that cannot be fetched is tried as MP3 first: offline, the service worker holds only
    // the kind that the page decoded before, and that may not be the kind that it chose this time. A loop and an
    // effect of one file are kept apart, since only the loop is cut out of an MP3.
    load: function (file, keep, looping) {
      const source = speakers.fileOf(file);
      const key = looping ? "loop " + file : file;
      if (performance.now() - speakers.failedAt[source] < speakers.retryAfter) return Promise.resolve(null);
      const other = speakers.fileOf(file, "mp3");
      const buffer =
        speakers.buffers[key] ||
        speakers
          .decoded(source, looping)
          .catch((failure) => {
            if (!(failure && failure.unfetched) || other === source) throw failure;
            return speakers.decoded(other, looping);
          })
          .catch(() => {
            delete speakers.buffers[key];
            if (speakers.fileOf(file) !== source) return speakers.load(file, keep, looping);
            speakers.failedAt[source] = performance.now();
            return null;
          });
      if (keep) speakers.buffers[key] = buffer;
      return buffer;
    },
    begin: function (voice) {
      const askedAt = performance.now();
      speakers.load(voice.file, voice.keep, voice.looping).then((buffer) => {
        const late = !voice.looping && performance.now() - askedAt > speakers.lateAfter;
        if (!speakers.voices.includes(voice)) return;
        if (!buffer && voice.looping) return void setTimeout(() => speakers.retry(voice), speakers.retryAfter);
        // An effect that cannot be heard now would come late; where sound never starts, it would never end either.
        const starting = performance.now() - speakers.openedAt < speakers.startingFor;
        const silent = !voice.looping && !starting && speakers.context.state !== "running";
        if (!buffer || late || silent) return speakers.forget(voice);
        voice.volume = new GainNode(speakers.context, { gain: voice.gain });
        voice.source = new AudioBufferSourceNode(speakers.context, { buffer, loop: voice.looping });
        voice.source.connect(voice.volume).connect(speakers.context.destination);
        voice.source.onended = () => speakers.forget(voice);
        voice.source.start();
        if (!voice.looping && speakers.context.state !== "running") {
          const started = speakers.openedAt + speakers.startingFor - performance.now();
          setTimeout(() => speakers.context.state !== "running" && speakers.silence(voice), started);
        }
      });
    },
    // A loop that is still wanted.
    retry: function (voice) {
      if (speakers.voices.includes(voice) && !voice.source) speakers.begin(voice);
    },
    // An effect begun while the context was starting, which has not started since.
    silence: function (voice) {
      voice.source.stop();
      speakers.forget(voice);
    },
    forget: function (voice) {
      speakers.voices = speakers.voices.filter((other) => other !== voice);
    },
    playing: function (file) {
      return speakers.voices.filter((voice) => voice.file === file);
    },
  },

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

  browser_start__deps: ["$page", "$gallery", "$kept", "$copies", "$speakers", "$ExceptionInfo"],
  browser_start: function (onStep, onPaint, onPointer, onKey) {
    const canvas = document.querySelector("canvas");
    page.context = canvas.getContext("2d", { alpha: false });
    gallery.entries = new Map();
    gallery.untinted = new Set();
    kept.canvases = new Map();
    copies.forget();
    speakers.choose();
    page.awaited = new Set();
    page.said = new Set();

    const wake = () => {
      speakers.wake();
      gallery.fetchPrepared();
    };
    const listen = (type, change) =>
      canvas.addEventListener(type, (event) => {
        // Of two buttons held together, only the one that is let go last reports it.
        if (page.stopped || !event.isPrimary || (change > 0 && event.button > 0)) return;
        if (change > 0) canvas.setPointerCapture(event.pointerId);
        if (change !== 0) {
          page.pointerDown = change > 0;
          page.openLink();
          // Only the end of a touch counts as the player's leave to make a sound.
          if (change < 0 || event.pointerType === "mouse") wake();
        }
        const box = canvas.getBoundingClientRect();
        const x = ((event.clientX - box.left) * page.width) / box.width;
        const y = ((event.clientY - box.top) * page.height) / box.height;
        page.run(() => wasmTable.get(onPointer)(change, x, y));
      });
    listen("pointerdown", 1);
    listen("pointermove", 0);
    listen("pointerup", -1);
    listen("pointercancel", -1);
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());

    addEventListener("keydown", (event) => {
      if (page.stopped || event.repeat || event.ctrlKey || event.metaKey || event.altKey) return;
      wake();
      const name = page.toHeap(event.key);
      page.run(() => wasmTable.get(onKey)(name));
      _free(name);
    });
    document.addEventListener("visibilitychange", () => speakers.context && !page.stopped && speakers.wake());
    // A phone's browser may discard the canvases of a page that is not shown, and clear the page's own.
    document.addEventListener("visibilitychange", () => (document.hidden ? kept.forget() : page.forget()));
    canvas.addEventListener("contextlost", page.forget);
    canvas.addEventListener("contextrestored", page.forget);

    const refresh = (time) => {
      if (page.stopped) return;
      requestAnimationFrame(refresh);
      if (page.run(() => wasmTable.get(onStep)(time))) page.run(() => wasmTable.get(onPaint)(), true);
    };
    requestAnimationFrame(refresh);
    // From here on the game's failures are its own to say, and the page's start says none: see index.html.
    Module.running = true;
  },
  browser_parameter: function (name) {
    return page.toHeap(new URLSearchParams(location.search).get(UTF8ToString(name)));
  },
  browser_random: function () {
    return Math.random();
  },
  browser_day_of_month: function () {
    return new Date().getDate();
  },
  browser_open_link: function (address) {
    page.link = UTF8ToString(address);
    page.openLink();
  },

  browser_read_file__deps: ["$saves", "$page"],
  browser_read_file: function (name) {
    try {
      return page.toHeap(saves.read(UTF8ToString(name)));
    } catch (blocked) {
      return 0;
    }
  },
  browser_write_file__deps: ["$saves", "$page"],
  // Once the game has stopped, its state may be half changed: it is not written.
  browser_write_file: function (name, content, length) {
    if (page.stopped) return false;
    try {
      const file = UTF8ToString(name);
      saves.write(file, UTF8ToString(content, length));
      if (file.endsWith(saves.character)) saves.keep();
      return true;
    } catch (blockedOrFull) {
      return false;
    }
  },
  browser_keep_aside__deps: ["$saves", "$page"],
  browser_keep_aside: function (name, aside) {
    if (page.stopped) return 0;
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

  browser_prepare_picture: function (file) {
    gallery.prepared[UTF8ToString(file)] = null;
  },
  browser_fit: function () {
    let stale = page.fit() || page.stale;
    for (const file of page.awaited) stale = stale || page.arrived(file);
    if (stale) page.awaited.clear();
    page.stale = false;
    return stale;
  },
  browser_canvas_width: function () {
    return page.context.canvas.width;
  },
  browser_canvas_height: function () {
    return page.context.canvas.height;
  },
  browser_begin_area: function (x, y, width, height, background) {
    const context = page.context;
    context.save();
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.beginPath();
    context.rect(x, y, width, height);
    context.clip();
    context.globalAlpha = 1;
    context.fillStyle = page.colour(background);
    context.fillRect(x, y, width, height);
    page.units();
  },
  browser_end_area: function () {
    page.context.restore();
  },
  // A copy is used for as long as its picture is on the screen, drawn again or not: a screen that changes only
  // every few seconds would otherwise make its copies anew at each change.
  browser_keep_picture: function (file, x, y, width, height, angle, tint) {
    const name = UTF8ToString(file);
    gallery.get(name, tint);
    if (angle !== 0) return;
    const key = copies.key(name + " " + tint, x, y, width, height);
    copies.now.add(key);
    kept.get(key);
  },
  // Only a frame that paints can leave a kept canvas unused: one that paints nothing shows what the last one did.
  browser_end_painting: function () {
    kept.sweep(null, kept.unusedFor);
    kept.paintings++;
    copies.painted();
  },
  browser_draw_picture: function (file, x, y, width, height, angle, tint, opacity) {
    const name = UTF8ToString(file);
    const image = gallery.get(name, tint);
    if (!image) return void page.awaited.add(name);
    const context = page.context;
    const copy = angle === 0 && copies.get(image, name + " " + tint, x, y, width, height);
    context.save();
    context.globalAlpha = opacity;
    if (copy) {
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.drawImage(copy, 0, 0);
    } else {
      page.place(context, image, x, y, width, height, angle);
    }
    context.restore();
  },
  browser_draw_rect: function (x, y, width, height, colour, opacity) {
    page.context.globalAlpha = opacity;
    page.context.fillStyle = page.colour(colour);
    page.context.fillRect(x, y, width, height);
  },
  browser_draw_line: function (x1, y1, x2, y2, width, colour, opacity) {
    const context = Object.assign(page.context, { globalAlpha: opacity, strokeStyle: page.colour(colour), lineWidth: width });
    context.beginPath();
    context.moveTo(x1, y1);
    context.lineTo(x2, y2);
    context.stroke();
  },
  // A font's family is named after its file.
  browser_load_font: function (file) {
    const face = new FontFace(UTF8ToString(file), "url(assets/" + UTF8ToString(file) + ")");
    face.load().then(
      () => {
        document.fonts.add(face);
        page.stale = true;
      },
      () => {},
    );
  },
  browser_set_font: function (file, size) {
    page.context.font = size + 'px "' + UTF8ToString(file) + '", sans-serif';
    page.context.textRendering = "geometricPrecision";
  },
  browser_text_width: function (text, length) {
    return length > 0 ? page.context.measureText(UTF8ToString(text, length)).width : 0;
  },
  browser_draw_text: function (text, length, x, baseline, width, colour, opacity) {
    if (length === 0) return;
    page.context.globalAlpha = opacity;
    page.context.fillStyle = page.colour(colour);
    page.context.fillText(UTF8ToString(text, length), x, baseline, width);
  },

  browser_prepare_sound: function (file) {
    speakers.prepared.push(UTF8ToString(file));
  },
  browser_play_sound: function (file, gain, looping, keep) {
    if (!speakers.context && !looping) return;
    const voice = { file: UTF8ToString(file), gain, looping: Boolean(looping), keep: Boolean(keep) };
    speakers.voices.push(voice);
    if (speakers.context) speakers.begin(voice);
  },
  browser_set_gain: function (file, gain) {
    for (const voice of speakers.playing(UTF8ToString(file))) {
      voice.gain = gain;
      if (voice.volume) voice.volume.gain.value = gain;
    }
  },
  browser_stop_sound: function (file) {
    for (const voice of speakers.playing(UTF8ToString(file))) {
      if (voice.source) voice.source.stop();
      speakers.forget(voice);
    }
  },
});
