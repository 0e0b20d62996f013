// The pictures: fetched once and kept in order of use, tinted, and copied as they stand on the canvas, in the canvases
// that the page keeps besides its own. See browser.h.
mergeInto(LibraryManager.library, {
  $gallery__deps: ["$page", "$kept"],
  $gallery: {
    entries: null,
    prepared: {},
    most: 60,
    retryAfter: 5000,
    // Tinted pictures drawn without their tint, since no canvas could be had for them.
    untinted: null,
    // Pictures that drew nothing because they had not come, and for which the canvas is painted anew once they have.
    awaited: null,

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
      // A worker that has just taken the page over is asked for nothing until it has heard the page's build.
      Promise.resolve(window.orvaneHeld)
        .then(() => {
          image.src = "assets/" + file;
          return image.decode();
        })
        .then(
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
    // A picture that drew nothing because it had not come, and is there now.
    arrived: function (file) {
      return Boolean((gallery.entries.get(file) || gallery.prepared[file] || {}).image);
    },
  },

  // Every canvas that the page keeps besides its own: the copies of large pictures, and the tinted pictures. They
  // share one budget, since a phone's browser counts every canvas against one limit of memory and gives a canvas no
  // context once it is spent; so a canvas is not asked for again for a while after one was refused. A canvas unused
  // for a second of painting goes, with the screen it was for: time counts only in frames that paint, since one
  // that paints nothing shows what the last one did, and a screen that changes every few seconds must keep what it
  // will draw again. A canvas dropped is shrunk to nothing, so that its pixels go at once, and not whenever it is
  // collected.
  $kept__deps: ["$page"],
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
  $copies__deps: ["$page", "$kept"],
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

  browser_prepare_picture__deps: ["$gallery"],
  browser_prepare_picture: function (file) {
    gallery.prepared[UTF8ToString(file)] = null;
  },
  // A copy is used for as long as its picture is on the screen, drawn again or not: a screen that changes only
  // every few seconds would otherwise make its copies anew at each change.
  browser_keep_picture__deps: ["$gallery", "$kept", "$copies"],
  browser_keep_picture: function (file, x, y, width, height, angle, tint) {
    const name = UTF8ToString(file);
    gallery.get(name, tint);
    if (angle !== 0) return;
    const key = copies.key(name + " " + tint, x, y, width, height);
    copies.now.add(key);
    kept.get(key);
  },
  // Only a frame that paints can leave a kept canvas unused: one that paints nothing shows what the last one did.
  browser_end_painting__deps: ["$kept", "$copies"],
  browser_end_painting: function () {
    kept.sweep(null, kept.unusedFor);
    kept.paintings++;
    copies.painted();
  },
  browser_draw_picture__deps: ["$page", "$gallery", "$copies"],
  browser_draw_picture: function (file, x, y, width, height, angle, tint, opacity) {
    const name = UTF8ToString(file);
    const image = gallery.get(name, tint);
    if (!image) return void gallery.awaited.add(name);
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
});
