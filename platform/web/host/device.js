// The page's side of the services the game asks of its device: preferences in
// localStorage, links, sharing and vibration. Which links open and which
// language the browser names are the module's rules, the desktop build's.

const PREF_PREFIX = 'brawnelle.pref.';

// The game's entries by name, read from the storage once (as the game starts)
// and then kept as the game writes them and as other tabs do (the storage
// event), so that no save walks the origin's other entries, however many.
const entriesOf = new WeakMap();

function entries(storage) {
  let found = entriesOf.get(storage);
  if (!found) {
    found = new Map();
    for (let i = 0; i < storage.length; i++) {
      const name = storage.key(i);
      if (name && name.startsWith(PREF_PREFIX)) found.set(name, storage.getItem(name) || '');
    }
    entriesOf.set(storage, found);
  }
  return found;
}

// Every stored preference as the module's "key<TAB>type<TAB>value" lines. Each
// preference is its own entry, written whole by the browser; an entry that does
// not read as its own key's line is left out, and the game then uses its default.
export function readPrefs(storage = localStorage) {
  const lines = [];
  for (const [name, line] of entries(storage)) {
    const key = name.slice(PREF_PREFIX.length);
    if (line.startsWith(key + '\t') && !line.includes('\n')) lines.push(line);
  }
  return lines.join('\n') + (lines.length ? '\n' : '');
}

// Whether the browser stored the line. A full or refused storage keeps the old
// value; the module then reports the save as failed, and the reason goes to the
// console.
export function writePref(key, line, storage = localStorage) {
  try {
    storage.setItem(PREF_PREFIX + key, line);
    entries(storage).set(PREF_PREFIX + key, line);
    return true;
  } catch (error) {
    console.warn(`brawnelle: progress could not be saved (${error.name}: ${error.message})`);
    return false;
  }
}

// Calls `changed` when another tab of the game stores a preference (the browser
// tells every other page of the origin, never the writer), so that this one
// takes it in. Other entries of the origin are not the game's business.
export function watchPrefs(changed, target = window, storage = localStorage) {
  target.addEventListener('storage', event => {
    if (event.storageArea !== storage) return;
    if (event.key === null) {
      entriesOf.delete(storage);  // cleared: read afresh
    } else if (event.key.startsWith(PREF_PREFIX)) {
      if (event.newValue === null) entries(storage).delete(event.key);
      else entries(storage).set(event.key, event.newValue);
    } else {
      return;
    }
    changed();
  });
}

// The module has checked the link already (only web and store pages open).
export function openUrl(url) {
  window.open(url, '_blank', 'noopener');
}

// The text goes on the clipboard (the game then says it was copied), and the
// share sheet opens where the browser has one.
export async function share(text) {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    // Without the clipboard API (an insecure page): the old way.
    const area = Object.assign(document.createElement('textarea'), { value: text });
    document.body.append(area);
    area.select();
    document.execCommand('copy');
    area.remove();
  }
  if (!navigator.share) return 'copied';
  try {
    await navigator.share({ text });
    return 'shared';
  } catch {
    return 'copied';  // cancelled or refused: it is still on the clipboard
  }
}

export function vibrate() { navigator.vibrate?.(250); }
