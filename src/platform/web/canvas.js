// The page's canvas and what paints on it: its size, areas, rectangles, lines and text. See browser.h. The pictures
// drawn on it are pictures.js's.
mergeInto(LibraryManager.library, {
  $page__deps: ["$kept", "$copies"],
  $page: {
    context: null,
    width: 400,
    height: 600,
    stale: true,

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
  },

  browser_fit__deps: ["$page", "$gallery"],
  browser_fit: function () {
    let stale = page.fit() || page.stale;
    for (const file of gallery.awaited) stale = stale || gallery.arrived(file);
    if (stale) gallery.awaited.clear();
    page.stale = false;
    return stale;
  },
  browser_canvas_width__deps: ["$page"],
  browser_canvas_width: function () {
    return page.context.canvas.width;
  },
  browser_canvas_height__deps: ["$page"],
  browser_canvas_height: function () {
    return page.context.canvas.height;
  },
  browser_begin_area__deps: ["$page"],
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
  browser_end_area__deps: ["$page"],
  browser_end_area: function () {
    page.context.restore();
  },
  browser_draw_rect__deps: ["$page"],
  browser_draw_rect: function (x, y, width, height, colour, opacity) {
    page.context.globalAlpha = opacity;
    page.context.fillStyle = page.colour(colour);
    page.context.fillRect(x, y, width, height);
  },
  browser_draw_line__deps: ["$page"],
  browser_draw_line: function (x1, y1, x2, y2, width, colour, opacity) {
    const context = Object.assign(page.context, { globalAlpha: opacity, strokeStyle: page.colour(colour), lineWidth: width });
    context.beginPath();
    context.moveTo(x1, y1);
    context.lineTo(x2, y2);
    context.stroke();
  },
  // A font's family is named after its file.
  browser_load_font__deps: ["$page"],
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
  browser_set_font__deps: ["$page"],
  browser_set_font: function (file, size) {
    page.context.font = size + 'px "' + UTF8ToString(file) + '", sans-serif';
    page.context.textRendering = "geometricPrecision";
  },
  browser_text_width__deps: ["$page"],
  browser_text_width: function (text, length) {
    return length > 0 ? page.context.measureText(UTF8ToString(text, length)).width : 0;
  },
  browser_draw_text__deps: ["$page"],
  browser_draw_text: function (text, length, x, baseline, width, colour, opacity) {
    if (length === 0) return;
    page.context.globalAlpha = opacity;
    page.context.fillStyle = page.colour(colour);
    page.context.fillText(UTF8ToString(text, length), x, baseline, width);
  },
});
