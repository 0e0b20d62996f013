// The name that a build's page says it is of, for a worker of another build to tell it apart: made from the build's
// other files, each as its listing gives it ([path, hash, size], and a program file's kept size after), sorted by path,
// as JSON, with SHA-256 in base64. The build writes it into its page (tools/offline.mjs), and a worker makes it again
// from the listing in another build's worker script, which it takes as that build's only where the two agree
// (worker/serving.mjs): both make it here, so that the two cannot come apart.
export async function stampOfFiles(files) {
  const named = files.filter(([path]) => path !== "index.html").sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", new TextEncoder().encode(JSON.stringify(named))));
  return btoa(String.fromCharCode(...digest));
}
