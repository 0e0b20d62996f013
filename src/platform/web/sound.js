// Sound by Web Audio: effects and loops, fetched as Ogg Vorbis or MP3, whichever the browser decodes. See browser.h.
mergeInto(LibraryManager.library, {
  $speakers__deps: ["$workers"],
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
    loops: null,

    // A page may make no sound before the first press. Loops that were asked for until then begin now.
    wake: function () {
      if (!speakers.context && window.AudioContext) {
        speakers.context = speakers.open();
        speakers.openedAt = performance.now();
        speakers.voices.forEach(speakers.begin);
        for (let begun = 0; begun < speakers.preparedAtOnce; begun++) speakers.prepareNext();
      }
      if (speakers.context) document.hidden ? speakers.context.suspend() : speakers.context.resume();
    },
    // The effects to have at hand are fetched a few at a time once sound starts, each as one before it has come or
    // failed: an effect that is asked for meanwhile is fetched at once, and does not wait behind all of them. A first
    // visit's worker answers them beside its keeping, and a first tap asks for its effect just as they begin.
    preparedAtOnce: 4,
    prepareNext: function () {
      const file = speakers.prepared.shift();
      if (file !== undefined) speakers.load(file, true).then(speakers.prepareNext, speakers.prepareNext);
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
    //
    // The kind that a start in this folder decoded before is remembered too, and told to the service workers at once:
    // a player may have cleared the caches, which took the workers' note of the kind with them, and a newer build that
    // installs before this page makes a sound would otherwise keep none, and have none without a network.
    choose: function () {
      let remembered = null;
      try {
        remembered = localStorage.getItem(speakers.rememberedAs());
      } catch (blocked) {}
      const ogg = remembered !== "mp3" && new Audio().canPlayType('audio/ogg; codecs="vorbis"');
      speakers.encoding = ogg ? "ogg" : "mp3";
      if (remembered === speakers.encoding) workers.keepSounds(remembered);
    },
    // A key of its own, which no save file's name takes. Builds before this one wrote only "mp3" there, and read any
    // other value as none.
    rememberedAs: function () {
      return "orvane sounds in " + new URL(".", location.href).pathname;
    },
    remember: function (kind) {
      try {
        if (localStorage.getItem(speakers.rememberedAs()) !== kind) localStorage.setItem(speakers.rememberedAs(), kind);
      } catch (blockedOrFull) {}
    },
    undecodable: function (file) {
      if (!file.endsWith(".ogg") || speakers.encoding !== "ogg") return;
      speakers.encoding = "mp3";
      speakers.remember("mp3");
    },
    // A file of the kind that the page plays has decoded: that kind is kept for offline play. A file of the other
    // kind, decoded since its own could not be fetched, changes nothing.
    decodedKind: function (file) {
      const kind = file.endsWith(".ogg") ? "ogg" : "mp3";
      if (kind !== speakers.encoding) return;
      speakers.remember(kind);
      workers.keepSounds(kind);
    },
    // The game names the Ogg files.
    fileOf: function (file, encoding = speakers.encoding) {
      return encoding === "ogg" ? file : file.replace(/\.ogg$/, ".mp3");
    },
    // As a picture is, a sound is asked for only once a worker that has just taken the page over has heard its build.
    fetched: function (file) {
      return Promise.resolve(window.orvaneHeld).then(() => fetch("assets/" + file)).then((response) => {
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
          (decoded) => (speakers.decodedKind(file), decoded),
          (failure) => {
            speakers.undecodable(file);
            throw failure;
          },
        ),
      );
      if (file.endsWith(".ogg")) return buffer;
      const table = speakers.loopBounds();
      const loops = looping ? table : table.catch(() => ({}));
      return Promise.all([buffer, loops]).then(([stream, table]) => (table[file] ? speakers.joined(stream, table[file]) : stream));
    },
    // Every MP3 sound shares the table, so a table that failed waits out the same pause as a sound that failed.
    loopBounds: function () {
      const path = "sounds/loops.json";
      if (speakers.loops) return speakers.loops;
      if (performance.now() - speakers.failedAt[path] < speakers.retryAfter)
        return Promise.reject(new Error(path + ": failed lately"));
      speakers.loops = speakers.fetched(path).then((response) => response.json());
      speakers.loops.catch(() => {
        speakers.loops = null;
        speakers.failedAt[path] = performance.now();
      });
      return speakers.loops;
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

  browser_prepare_sound__deps: ["$speakers"],
  browser_prepare_sound: function (file) {
    speakers.prepared.push(UTF8ToString(file));
  },
  browser_play_sound__deps: ["$speakers"],
  browser_play_sound: function (file, gain, looping, keep) {
    if (!speakers.context && !looping) return;
    const voice = { file: UTF8ToString(file), gain, looping: Boolean(looping), keep: Boolean(keep) };
    speakers.voices.push(voice);
    if (speakers.context) speakers.begin(voice);
  },
  browser_set_gain__deps: ["$speakers"],
  browser_set_gain: function (file, gain) {
    for (const voice of speakers.playing(UTF8ToString(file))) {
      voice.gain = gain;
      if (voice.volume) voice.volume.gain.value = gain;
    }
  },
  browser_stop_sound__deps: ["$speakers"],
  browser_stop_sound: function (file) {
    for (const voice of speakers.playing(UTF8ToString(file))) {
      if (voice.source) voice.source.stop();
      speakers.forget(voice);
    }
  },
});
