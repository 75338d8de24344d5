// The designer's report: built from a small grid, it opens in headless Chromium
// with every picture loaded and a chart and heat maps for every mode; a cell whose
// win rate moved by more than chance since the previous CSV is marked, and one
// that moved by chance is not.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { root, startBrowser } from '../web/harness.mjs';

const build = path.join(root, process.env.BRAWNELLE_BUILD || 'build');

async function open(page) {
  const { context, close } = await startBrowser();
  const tab = await context.newPage();
  await tab.goto(pathToFileURL(page).href, { waitUntil: 'load' });
  return { tab, close };
}

test('a small grid\'s report opens with every picture loaded', async () => {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'brawnelle-report-'));
  try {
    execFileSync('sh', [path.join(root, 'tools/report/make-report.sh')], {
      env: { ...process.env, BUILD: build, OUT: out, FIGHTS: '2', JOBS: '2', SHAPES: '9x16' },
      stdio: ['ignore', 'inherit', 'inherit'],
    });
    const { tab, close } = await open(path.join(out, 'index.html'));
    try {
      const images = await tab.evaluate(() => [...document.images].map(i => ({ src: i.src, ok: i.complete && i.naturalWidth > 0 })));
      const broken = images.filter(i => !i.ok).map(i => i.src);
      assert.deepEqual(broken, [], 'pictures that did not load');
      // Every scene, popup, tutorial page, chapter and battle moment in three languages.
      assert.ok(images.length >= 3 * 100, `${images.length} pictures`);
      assert.equal(await tab.locator('table.heat').count(), 6, 'two heat maps a mode');
      assert.equal(await tab.locator('svg.chart polyline').count(), 3 * (7 + 4), 'a line a reaction mean and error rate');
      assert.equal(await tab.locator('table.degenerate').count(), 3);
      assert.equal(await tab.locator('table.fit tr').count(), 21, 'the twenty tightest text boxes');
      // Links from the thumbnails reach the full pictures beside the page.
      const link = await tab.locator('#gallery a').first().getAttribute('href');
      assert.ok(fs.existsSync(path.join(out, link)), link);
    } finally {
      await close();
    }
  } finally {
    fs.rmSync(out, { recursive: true, force: true });
  }
});

test('cells that moved by more than chance since the previous CSV are marked', async () => {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'brawnelle-report-'));
  try {
    const header = 'battle,mode,player,reaction_ms,error_pct,seed,result,seconds,hp,hp_max,enemy_hp,enemy_hp_max,' +
      'strikes_taken,guards,counters,counters_landed,punches';
    // 200 fights in each of three cells, with `wins` of them won.
    const csv = (file, cells) => {
      const rows = [header];
      for (const [battle, wins] of cells)
        for (let i = 0; i < 200; ++i)
          rows.push(`${battle},Normal,model,400,5,${i + 1},${i < wins ? 'win' : 'loss'},60,100,350,0,240,0,0,0,0,0`);
      fs.writeFileSync(path.join(out, file), rows.join('\n') + '\n');
    };
    csv('before.csv', [[1, 180], [2, 100], [3, 100]]);
    // Battle 1 falls from 90 % to 60 % (far beyond chance), battle 2 moves by 5 % (within it),
    // battle 3 rises from 50 % to 80 %.
    csv('after.csv', [[1, 120], [2, 110], [3, 160]]);
    execFileSync('python3', [path.join(root, 'tools/report/report.py'), '--csv', path.join(out, 'after.csv'),
      '--previous', path.join(out, 'before.csv'), '--out', out]);
    const { tab, close } = await open(path.join(out, 'index.html'));
    try {
      const marked = await tab.evaluate(() => [...document.querySelectorAll('table.heat')[0].rows].slice(1)
        .map(row => row.cells[1]?.className ?? ''));
      assert.deepEqual(marked, ['down', '', 'up']);
    } finally {
      await close();
    }
  } finally {
    fs.rmSync(out, { recursive: true, force: true });
  }
});
