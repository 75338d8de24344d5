// A folder made whole before anyone sees it: filled beside its place, then put
// in place of the old one in two renames, so that a build that fails or is
// stopped leaves the last good folder as it was and nothing half made beside it.
//
//   const folder = freshFolder(out);   ... fill folder ...   putInPlace(folder);

import fs from 'node:fs';
import path from 'node:path';

const targets = new Map();  // fresh folder -> where it goes
process.on('exit', () => {
  for (const fresh of targets.keys()) fs.rmSync(fresh, { recursive: true, force: true });
});

export function freshFolder(out) {
  out = path.resolve(out);
  const base = path.basename(out), parent = path.dirname(out);
  fs.mkdirSync(parent, { recursive: true });
  // What a build killed outright left behind.
  for (const name of fs.readdirSync(parent))
    if (name.startsWith(`${base}.part-`) || name.startsWith(`${base}.old-`)) fs.rmSync(path.join(parent, name), { recursive: true, force: true });
  const fresh = `${out}.part-${process.pid}`;
  fs.mkdirSync(fresh);
  targets.set(fresh, out);
  return fresh;
}

export function putInPlace(fresh) {
  const out = targets.get(fresh), old = `${out}.old-${process.pid}`;
  try {
    fs.renameSync(out, old);
  } catch (error) {
    if (error.code !== 'ENOENT') throw error;
  }
  fs.renameSync(fresh, out);
  targets.delete(fresh);
  fs.rmSync(old, { recursive: true, force: true });
  return out;
}
