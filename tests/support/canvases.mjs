// What the page holds in canvases of its own making, besides the one in the document. Both functions run in the page.

/** To be added before the page's scripts: remembers every canvas that the page makes, without keeping it alive. */
export function watchCanvases() {
  const { createElement } = Document.prototype;
  window.madeCanvases = [];
  Document.prototype.createElement = function (name, ...options) {
    const made = createElement.call(this, name, ...options);
    if (String(name).toLowerCase() === "canvas") window.madeCanvases.push(new WeakRef(made));
    return made;
  };
}

/** The canvases made that are still there and hold pixels, and how many pixels they hold. */
export function keptCanvases() {
  const holding = window.madeCanvases.map((made) => made.deref()).filter((canvas) => canvas && canvas.width * canvas.height > 0);
  return { canvases: holding.length, pixels: holding.reduce((sum, { width, height }) => sum + width * height, 0) };
}
