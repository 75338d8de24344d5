// The page's side of the services the game asks of its device: preferences in
// localStorage, the language, links, sharing and vibration. The rules are the
// desktop build's.

const PREF_PREFIX = 'brawnelle.pref.';

// Every stored preference as the module's "key<TAB>type<TAB>value" lines. Each
// preference is its own entry, written whole by the browser; an entry that does
// not read as its own key's line is left out, and the game then uses its default.
export function readPrefs(storage = localStorage) {
  const lines = [];
  for (let i = 0; i < storage.length; i++) {
    const name = storage.key(i);
    if (!name || !name.startsWith(PREF_PREFIX)) continue;
    const key = name.slice(PREF_PREFIX.length);
    const line = storage.getItem(name) || '';
    if (line.startsWith(key + '\t') && !line.includes('\n')) lines.push(line);
  }
  return lines.join('\n') + (lines.length ? '\n' : '');
}

export function writePref(key, line, storage = localStorage) {
  try {
    storage.setItem(PREF_PREFIX + key, line);
  } catch {
    // A full or refused storage keeps the old value: the game plays on.
  }
}

// ISO 639-1 codes and the names the game compares against, as on the desktop.
const LANGUAGES = {
  af: 'Afrikaans', ar: 'Arabic', be: 'Belarusian', bg: 'Bulgarian', ca: 'Catalan', cs: 'Czech', da: 'Danish',
  de: 'German', el: 'Greek', en: 'English', es: 'Spanish', et: 'Estonian', eu: 'Basque', fa: 'Persian',
  fi: 'Finnish', fo: 'Faroese', fr: 'French', he: 'Hebrew', hi: 'Hindi', hr: 'Croatian', hu: 'Hungarian',
  id: 'Indonesian', is: 'Icelandic', it: 'Italian', ja: 'Japanese', ko: 'Korean', lt: 'Lithuanian',
  lv: 'Latvian', ms: 'Malay', nb: 'Norwegian', nl: 'Dutch', nn: 'Norwegian', no: 'Norwegian', pl: 'Polish',
  pt: 'Portuguese', ro: 'Romanian', ru: 'Russian', sk: 'Slovak', sl: 'Slovenian', sr: 'Serbian',
  sv: 'Swedish', th: 'Thai', tr: 'Turkish', uk: 'Ukrainian', vi: 'Vietnamese', zh: 'Chinese',
};

// The language part of a tag: "ja" of "ja-JP", lower case.
function languagePart(tag) { return tag.split(/[-_.@]/)[0].toLowerCase(); }

// The first of the browser's languages that names one, by its English name;
// "Unknown" for a language without a name here, English when none is given.
export function languageName(tags) {
  const first = (tags || []).find(tag => tag && !['', 'c', 'posix'].includes(languagePart(tag)));
  if (!first) return 'English';
  return LANGUAGES[languagePart(first)] || 'Unknown';
}

// Links the game may open: web pages and the store pages of the phone builds, in
// plain printable ASCII. Anything else (scripts, files, other schemes) is refused.
export function isOpenableUrl(url) {
  const lower = url.toLowerCase();
  const known = ['https://', 'http://', 'market://', 'itms-apps://'].some(s => lower.startsWith(s) && url.length > s.length);
  return known && [...url].every(c => c > ' ' && c < '\x7f');
}

export function openUrl(url) {
  if (!isOpenableUrl(url)) {
    console.warn('brawnelle: not opening a link that is not a web or store page');
    return false;
  }
  window.open(url, '_blank', 'noopener');
  return true;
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
