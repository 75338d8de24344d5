// The painter paints only what changed: a frame like the one shown is skipped, a
// change is painted within its rectangle, and what the canvas then shows is what
// painting the whole frame shows, pixel for pixel.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openGame, startBrowser, startServer } from './harness.mjs';

let server, browser;
before(async () => {
  server = await startServer();
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

// Frames run with the painter's counts before and after, and the canvas's pixels
// as painted, then as painted whole again.
async function paintedAndWhole(game, frames) {
  return game.page.evaluate(async n => {
    const b = window.brawnelle, p = b.painter;
    await b.settle();
    const before = { skipped: p.skipped, partial: p.partial, full: p.full };
    await b.frames(n);
    const counts = { skipped: p.skipped - before.skipped, partial: p.partial - before.partial, full: p.full - before.full };
    const canvas = document.getElementById('game');
    const pixels = () => canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const painted = pixels();
    p.serial = -2;  // as after a lost canvas: the next paint is whole
    await b.settle();
    const whole = pixels();
    let differing = 0;
    for (let i = 0; i < painted.length; i++) if (painted[i] !== whole[i]) differing++;
    return { counts, differing };
  }, frames);
}

test('a still screen is not painted again, and a story line\'s bobbing arrow is painted in its rectangle as a whole paint shows it', async () => {
  const game = await openGame(browser.context, server.url);
  await game.frames(300);
  assert.equal(await game.scene(), '02.Menu');
  await game.frames(120);  // the menu's entrance ends
  const menu = await paintedAndWhole(game, 60);
  assert.ok(menu.counts.skipped >= 50, `a still menu was painted ${60 - menu.counts.skipped} times in 60 frames`);
  assert.equal(menu.differing, 0);

  await game.enter(11, '01.Ch1');
  await game.frames(300);
  await game.tap('OnClickScreen');
  await game.frames(120);  // the line is written out; the arrow moves on
  const story = await paintedAndWhole(game, 120);
  assert.ok(story.counts.partial > 0, `the arrow's steps were painted in part: ${JSON.stringify(story.counts)}`);
  assert.equal(story.counts.full, 0, 'nothing of the story line repainted it whole');
  assert.equal(story.differing, 0, 'the canvas painted in parts shows what a whole paint shows');
  assert.deepEqual(game.errors, []);
  await game.page.close();
});
