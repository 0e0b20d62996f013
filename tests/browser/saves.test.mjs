// The saves of the browser version: two copies of the game on one site, a save from before they were kept apart, and
// a local storage that refuses to write.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serveFolders } from "../../tools/serve.mjs";
import { browser, createCharacter, openPhone, phoneSize, site } from "../support/phone.mjs";
import { continueGame } from "../support/playing.mjs";
import { until } from "../support/waiting.mjs";

async function siteOfTwoCopies(t) {
  const own = await serveFolders({ "/one/": site, "/two/": site }, 0);
  t.after(() => own.close());
  const context = await browser.newContext(phoneSize);
  t.after(() => context.close());
  const { port } = own.address();
  const open = (folder) => openPhone(t, () => {}, port, () => context.newPage(), folder);
  const storage = async () => {
    const page = await context.newPage();
    const held = await page.goto(`http://127.0.0.1:${port}/one/CREDITS.md`).then(() => page.evaluate(() => ({ ...localStorage })));
    await page.close();
    return held;
  };
  // Rewrites what the site holds, from a page that plays no game.
  const rewrite = async (change) => {
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${port}/one/CREDITS.md`);
    await page.evaluate(change);
    await page.close();
  };
  return { open, storage, rewrite };
}

// Its own files, and the files of builds that kept one set for the whole site.
const ownFiles = (held, folder) => Object.keys(held).filter((name) => name.startsWith(`${folder}orvane/`));
const olderFiles = (held) => Object.fromEntries(Object.entries(held).filter(([name]) => name.startsWith("orvane/")));

test("two copies in two folders keep their own games, and a game from before goes on where it was played", async (t) => {
  const site = await siteOfTwoCopies(t);
  const one = await site.open("/one/");
  await createCharacter(one);
  await one.page.close();
  // As a build before this one left it: the same files under the bare names.
  await site.rewrite(() => {
    for (const name of Object.keys(localStorage)) {
      const bare = name.replace(/^\/one\//, "");
      if (bare !== name) localStorage.setItem(bare, localStorage.getItem(name));
      if (bare !== name || name === "orvane taken by") localStorage.removeItem(name);
    }
  });
  const older = olderFiles(await site.storage());
  assert.ok(Object.keys(older).length >= 5, Object.keys(older).join(" "));

  const again = await site.open("/one/");
  await continueGame(again);
  await until("the game", () => again.shows("Day.1"));
  // Reading takes nothing: the first write does.
  assert.equal((await site.storage())["orvane taken by"], undefined);
  await again.press(200, 470); // talk, which saves
  const card = await again.texts();
  await again.page.close();

  const two = await site.open("/two/");
  await two.settle();
  assert.equal(await two.shows("CONTINUE"), false, "the second copy offers the first one's game");
  const taken = await site.storage();
  assert.equal(taken["orvane taken by"], "/one/");
  assert.ok(ownFiles(taken, "/one/").length >= 5);
  await createCharacter(two);
  await two.page.close();

  const back = await site.open("/one/");
  await continueGame(back);
  await until("the game", () => back.shows("Day.1"));
  assert.deepEqual(await back.texts(), card);
  const held = await site.storage();
  assert.deepEqual(olderFiles(held), older, "an older build's files changed");
  assert.ok(ownFiles(held, "/two/").length >= 5);
  assert.deepEqual([...one.crashes, ...two.crashes, ...back.crashes], []);
});

// Runs in the page: local storage refuses every write while `window.full` is set, as a full quota does.
function refuseWhenFull() {
  const { setItem } = Storage.prototype;
  Storage.prototype.setItem = function (...entry) {
    if (window.full) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    setItem.apply(this, entry);
  };
}

test("a save that the browser refuses is said on the screen, and so is saving again", async (t) => {
  const phone = await openPhone(t, (page) => page.addInitScript(refuseWhenFull));
  await createCharacter(phone);
  await phone.page.evaluate(() => (window.full = true));
  await phone.press(200, 470); // talk, which saves
  await until("the news", () => phone.shows("- NOT SAVING -"));
  await phone.press(90, 17); // the menu
  assert.ok(await phone.shows("Progress is NOT being saved now.."), (await phone.texts()).join("|"));
  await phone.page.evaluate(() => (window.full = false));
  await phone.press(50, 20); // back to the game, which saves
  await until("the news", () => phone.shows("- SAVING AGAIN -"));
  assert.deepEqual(phone.crashes, []);
});
