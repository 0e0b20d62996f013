// The program and its wasm are kept gzip-compressed where the browser can undo that: the wasm is most of what a start
// needs, and a site may be given little more room than a start. A packed copy is kept under its file's cache key, put
// by a request with a header that its answer varies by: a look-up without that header, as an older build's worker
// makes, never finds it, and so never serves it as it is stored, while the cache's listing still names the file for
// that worker to guard. A look-up with the header finds the file in either form.
const header = "x-orvane-kept";
export const packs = typeof CompressionStream === "function" && typeof DecompressionStream === "function";

// The bytes that a file of the listing, [path, hash, size, packed size], takes once kept: the packed size where the
// listing gives one and this browser packs.
export const keptSize = ([, , size, packed]) => (packs && packed < size ? packed : size);

export const packedKey = (key) => new Request(key, { headers: { [header]: "gzip" } });
// The kept copy of the file at `key`, in either form, or nothing.
export const lookUpKept = (cache, key) => cache.match(packedKey(key)).catch(() => null);
// Those of `keys` that are kept, in either form: a look-up of each, where the browser refuses the cache's listing.
export const keptAmong = async (cache, keys) =>
  (await Promise.all(keys.map(async (key) => (await lookUpKept(cache, key)) && key))).filter(Boolean);

// What keeps a fetched body, { bytes, init }, at `key`: the request and the answer to put, packed where `packed` says so
// and that makes it smaller.
export async function keptForm(key, { bytes, init }, packed) {
  if (packed) {
    const zipped = new Blob([bytes]).stream().pipeThrough(new CompressionStream("gzip"));
    const smaller = await new Response(zipped).arrayBuffer();
    if (smaller.byteLength < bytes.byteLength) {
      const headers = new Headers(init.headers);
      headers.delete("content-length");
      headers.set(header, "gzip");
      headers.set("vary", header);
      return [packedKey(key), new Response(smaller, { ...init, headers })];
    }
  }
  return [key, new Response(bytes.slice(0), init)];
}

// A kept copy as it was fetched: its bytes and the headers that it came with. Fails where a packed copy cannot be
// undone, as one cut short cannot.
export async function unpacked(response) {
  if (response.headers.get(header) !== "gzip") return { bytes: await response.arrayBuffer(), headers: response.headers };
  const bytes = await new Response(response.body.pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
  const headers = new Headers(response.headers);
  headers.delete(header);
  headers.delete("vary");
  return { bytes, headers };
}
// A kept copy as an answer as it was fetched: unpacked where it was packed, and nothing where that cannot be undone.
export async function asFetched(response) {
  if (response.headers.get(header) !== "gzip") return response;
  const plain = await unpacked(response).catch(() => null);
  const { status, statusText } = response;
  return plain && new Response(plain.bytes, { status, statusText, headers: plain.headers });
}
