// The typefaces, copied from their packages as they are.
import { copyFile } from "node:fs/promises";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);

const faces = [
  ["text", "roboto-condensed", 500],
  ["bold", "roboto-condensed", 700],
  ["title", "bebas-neue", 400],
  ["mono", "share-tech-mono", 400],
];

export function jobs() {
  return faces.map(([name, family, weight]) => {
    const source = `@fontsource/${family}/files/${family}-latin-${weight}-normal.woff`;
    return {
      file: `fonts/${name}.woff`,
      recipe: `${source} ${require(`@fontsource/${family}/package.json`).version}`,
      make: (path) => copyFile(require.resolve(source), path),
    };
  });
}
