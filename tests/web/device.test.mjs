// The page's device rules, which must be the desktop build's: which links open,
// which language the browser's list names, and how stored preferences read back.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { isOpenableUrl, languageName, readPrefs } from '../../platform/web/host/device.js';

test('links open only for web and store pages in plain ASCII', () => {
  const cases = [
    ['https://example.org/game', true], ['HTTP://example.org', true], ['market://details?id=x', true],
    ['itms-apps://itunes.example/app', true], ['https://', false], ['javascript:alert(1)', false],
    ['file:///etc/passwd', false], ['data:text/html,hi', false], ['https://example.org/a b', false],
    ['https://example.org/\u00e9', false], ['  https://example.org', false],
  ];
  for (const [url, open] of cases) assert.equal(isOpenableUrl(url), open, url);
});

test('the first of the browser\'s languages that names one decides, by its English name', () => {
  const cases = [
    [['ko-KR', 'en-US'], 'Korean'], [['ja'], 'Japanese'], [['en-GB'], 'English'], [['pt-BR'], 'Portuguese'],
    [['C', 'fr-FR'], 'French'], [['xx-YY'], 'Unknown'], [[], 'English'], [undefined, 'English'],
  ];
  for (const [tags, name] of cases) assert.equal(languageName(tags), name, JSON.stringify(tags));
});

test('stored preferences read back as the module\'s lines; entries that are not their own key\'s line are left out', () => {
  const entries = new Map([
    ['brawnelle.pref.Mode', 'Mode\tint\t2'],
    ['brawnelle.pref.MusicVolume', 'MusicVolume\tfloat\t0.5'],
    ['brawnelle.pref.First', 'Mode\tint\t0'],          // another key's line
    ['brawnelle.pref.Review', 'Review\tint\t1\nMode\tint\t0'],  // more than one line
    ['other.setting', 'Mode\tint\t1'],                // not ours
  ]);
  const storage = { length: entries.size, key: i => [...entries.keys()][i], getItem: key => entries.get(key) ?? null };
  assert.equal(readPrefs(storage), 'Mode\tint\t2\nMusicVolume\tfloat\t0.5\n');
  assert.equal(readPrefs({ length: 0, key: () => null, getItem: () => null }), '');
});
