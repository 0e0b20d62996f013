// Serves folders of static files on localhost:  node tools/serve.mjs FOLDER PORT
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join } from "node:path";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".webp": "image/webp",
  ".woff": "font/woff",
  ".ogg": "audio/ogg",
  ".mp3": "audio/mpeg",
  ".png": "image/png",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
};

// Serves a folder for each path in `folders`, which ends with "/"; the longest that an address begins with serves it.
// `folders` is read at each request, so a folder may be put in another's place while it serves.
export function serveFolders(folders, port) {
  const server = createServer(async (request, response) => {
    try {
      // Parsing resolves every "..", and the path is not decoded afterwards, so it cannot leave the folder.
      // A folder's address without its slash is given the folder's page, as a plain host does, without a redirect.
      let path = new URL(request.url, "http://localhost").pathname;
      if (`${path}/` in folders) path += "/";
      path = path.replace(/\/$/, "/index.html");
      const at = Object.keys(folders)
        .filter((start) => path.startsWith(start))
        .sort((a, b) => b.length - a.length)[0];
      const content = await readFile(join(folders[at], path.slice(at.length)));
      response.writeHead(200, { "content-type": types[extname(path)] ?? "text/plain" }).end(content);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve, reject) => server.once("error", reject).listen(port, "127.0.0.1", () => resolve(server)));
}

export function serve(folder, port) {
  return serveFolders({ "/": folder }, port);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  try {
    const server = await serve(folder, Number(port));
    console.log(`Orvane is at http://localhost:${server.address().port}/  (Ctrl+C ends it)`);
  } catch (failure) {
    console.error(`cannot serve on port ${port}: ${failure.message}`);
    process.exit(1);
  }
}
