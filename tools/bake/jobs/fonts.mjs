// The typefaces, copied from their packages as they are, each with its licence.
import { copyFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";

const require = createRequire(import.meta.url);

const faces = [
  ["text", "roboto-condensed", 500],
  ["bold", "roboto-condensed", 700],
  ["title", "bebas-neue", 400],
  ["mono", "share-tech-mono", 400],
];

export function jobs() {
  return faces.flatMap(([name, family, weight]) => {
    const manifest = require.resolve(`@fontsource/${family}/package.json`);
    const copy = (source, file) => ({
      file,
      recipe: `${family} ${source} ${require(manifest).version}`,
      make: (path) => copyFile(join(dirname(manifest), source), path),
    });
    return [copy(`files/${family}-latin-${weight}-normal.woff`, `fonts/${name}.woff`), copy("LICENSE", `fonts/${name}.LICENSE`)];
  });
}
