// A display that passes everything on to another with a delay, as a remote X server would, and counts the requests
// that its clients make. For bench/window.mjs.
import { existsSync } from "node:fs";
import { createConnection, createServer } from "node:net";

/** Counts the requests in one client's stream: after the setup, each request gives its length at bytes 2 and 3. */
function requestCounter(onRequest) {
  let pending = Buffer.alloc(0);
  let setUp = false;
  let little = true;
  return (chunk) => {
    pending = Buffer.concat([pending, chunk]);
    for (;;) {
      if (!setUp) {
        if (pending.length < 12) return;
        little = pending[0] === 0x6c; // "l"
        const read = (at) => (little ? pending.readUInt16LE(at) : pending.readUInt16BE(at));
        const padded = (length) => (length + 3) & ~3;
        const size = 12 + padded(read(6)) + padded(read(8));
        if (pending.length < size) return;
        pending = pending.subarray(size);
        setUp = true;
        continue;
      }
      if (pending.length < 4) return;
      let units = little ? pending.readUInt16LE(2) : pending.readUInt16BE(2);
      if (units === 0) {
        // A big request gives its length in the four bytes after.
        if (pending.length < 8) return;
        units = little ? pending.readUInt32LE(4) : pending.readUInt32BE(4);
      }
      if (pending.length < 4 * units) return;
      onRequest(pending[0]);
      pending = pending.subarray(4 * units);
    }
  };
}

/** Opens display :N for the first free N from 200 on, which passes each request on to `display` ":M" `delay` ms
 * late, so that every round trip takes that much longer. */
export async function delayingDisplay(display, delay) {
  const real = `/tmp/.X11-unix/X${display.slice(1)}`;
  let number = 200;
  while (existsSync(`/tmp/.X11-unix/X${number}`) || existsSync(`/tmp/.X${number}-lock`)) number++;
  const stats = { requests: 0 };
  const later = (send) => (chunk) => setTimeout(() => send(chunk), delay);
  const server = createServer((client) => {
    const upstream = createConnection(real);
    const count = requestCounter(() => stats.requests++);
    client.on("data", (chunk) => count(chunk));
    client.on("data", later((chunk) => upstream.write(chunk)));
    upstream.on("data", (chunk) => client.write(chunk));
    for (const [from, to] of [[client, upstream], [upstream, client]]) {
      from.on("error", () => to.destroy());
      from.on("close", () => setTimeout(() => to.destroy(), delay));
    }
  });
  await new Promise((resolve) => server.listen(`/tmp/.X11-unix/X${number}`, resolve));
  return { display: `:${number}`, stats, close: () => server.close() };
}
