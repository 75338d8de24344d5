// How the page's stored preferences read back. Which links open and which
// language the browser's list names are the module's rules, tested with the
// desktop's (tests/platform).

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readPrefs } from '../../platform/web/host/device.js';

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
