// The web game as each server gives it, the dev server of `make web` and Debian's
// nginx with the static host's folder (make web-dist): it boots to the menu
// within the page's security policy, starts offline after a first visit, and a
// new build put in place of the old one reaches a player who has the old, by the
// menu's Reload.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { SERVERS, makeDist, openGame, startBrowser, startServer, webFolder } from './harness.mjs';

const MENU = '02.Menu';

// Another build of the game: its page changed, and its service worker with it,
// as a rebuild stamps a new version into the worker.
function anotherBuild(to, name) {
  execFileSync('cp', ['-R', webFolder, to]);
  const page = path.join(to, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<head>', `<head>\n<meta name="brawnelle-build" content="${name}">`));
  const worker = path.join(to, 'sw.js');
  const source = fs.readFileSync(worker, 'utf8');
  const stamped = source.replace(/'[0-9a-f]{16}'/, `'${Buffer.from(name.padEnd(8, '-')).toString('hex').slice(0, 16)}'`);
  fs.writeFileSync(worker, stamped === source ? `${source}\n// ${name}\n` : stamped);
  return to;
}

const atMenu = page => page.waitForFunction(scene => window.brawnelle?.game.activeScene() === scene, MENU, { timeout: 30000 });

for (const server of SERVERS) {
  describe(`served by ${server}`, () => {
    let scratch, site, served, browser;
    before(async () => {
      scratch = fs.mkdtempSync(path.join(os.tmpdir(), `brawnelle-serving-${server}-`));
      site = makeDist(webFolder, path.join(scratch, 'site'));
      served = await startServer({ server, folder: site });
      browser = await startBrowser();
      // What the page's security policy refused, for the test to see.
      await browser.context.addInitScript(() => {
        window.refused = [];
        document.addEventListener('securitypolicyviolation', event => window.refused.push(`${event.violatedDirective} ${event.blockedURI}`));
      });
    });
    after(async () => {
      await browser?.close();
      await served?.stop();
      fs.rmSync(scratch, { recursive: true, force: true });
    });

    test('the game boots to the menu', async () => {
      const game = await openGame(browser.context, served.url);
      for (let i = 0; i < 10 && (await game.scene()) !== MENU; i++) await game.frames(60);
      assert.equal(await game.scene(), MENU);
      assert.deepEqual(game.errors, []);
      assert.deepEqual(await game.page.evaluate(() => window.refused), []);
      await game.page.close();
    });

    test('after a first visit the game starts offline', async () => {
      const page = await browser.context.newPage();
      await page.goto(`${served.url}?lang=English`);
      await atMenu(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await browser.context.setOffline(true);
      try {
        await page.reload();
        await atMenu(page);
        const pictures = await page.evaluate(async () => {
          await window.brawnelle.painter.settled();
          return [...window.brawnelle.painter.pictures.values()].filter(entry => entry.image).length;
        });
        assert.ok(pictures > 0, 'the menu has no pictures offline');
        assert.deepEqual(await page.evaluate(() => window.refused), []);
      } finally {
        await browser.context.setOffline(false);
        await page.close();
      }
    });

    test('a new build put in place reaches a player who has the old one', async () => {
      const page = await browser.context.newPage();
      await page.goto(`${served.url}?lang=English`);
      await atMenu(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const build = () => page.evaluate(() => document.querySelector('meta[name="brawnelle-build"]')?.content ?? null);
      assert.equal(await build(), null);

      makeDist(anotherBuild(path.join(scratch, 'second'), 'second'), site);
      // The new build's worker waits beside the running game and is offered at
      // the menu; the player's Reload lets it take over.
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update();
        for (let i = 0; i < 200 && !registration.waiting; i++) await new Promise(resolve => setTimeout(resolve, 100));
      });
      const reload = page.locator('#update button');
      await reload.waitFor({ state: 'visible', timeout: 10000 });
      await Promise.all([page.waitForEvent('load'), reload.click()]);
      await atMenu(page);
      assert.equal(await build(), 'second', 'the page is the old build\'s');
      assert.deepEqual(await page.evaluate(() => window.refused), []);
      await page.close();
    });
  });
}
