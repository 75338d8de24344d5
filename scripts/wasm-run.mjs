// Runs a wasm32-wasi program under node's built-in WASI, as a native program
// would run: its arguments, standard streams and exit status pass through.
//
//   node scripts/wasm-run.mjs [--dir HOST[=GUEST]]... [--tmp] MODULE.wasm [ARG]...
//
// The program sees the current folder (relative paths), the whole file system by
// its own absolute paths, and the folders given with --dir. --tmp gives it a fresh
// scratch folder as TMPDIR, removed afterwards: a folder of the host's temporary
// folder, seen at its own path, so that it hides nothing (a checkout under /tmp
// stays in view).
import { WASI } from 'node:wasi';
import { readFile, readdir, mkdtemp, realpath, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

// Each top-level folder is its own pre-opened folder rather than "/" as one: with
// "/" pre-opened, wasi-libc would resolve relative paths against it instead of
// against the current folder.
const preopens = { '.': process.cwd() };
for (const entry of await readdir('/', { withFileTypes: true }))
  if (entry.isDirectory() && !['proc', 'sys', 'dev'].includes(entry.name)) preopens[`/${entry.name}`] = `/${entry.name}`;
let args = process.argv.slice(2);
let scratch = null;
while (args.length && args[0].startsWith('--')) {
  const option = args.shift();
  if (option === '--dir') {
    const [host, guest] = args.shift().split('=');
    preopens[guest ?? resolve(host)] = resolve(host);
  } else if (option === '--tmp') {
    // By its real path, whose top folder is pre-opened like every other.
    scratch = await realpath(await mkdtemp(join(tmpdir(), 'brawnelle-wasm-')));
  } else {
    console.error(`wasm-run: unknown option ${option}`);
    process.exit(2);
  }
}
if (!args.length) {
  console.error('usage: wasm-run.mjs [--dir HOST[=GUEST]]... [--tmp] MODULE.wasm [ARG]...');
  process.exit(2);
}

const [module, ...programArgs] = args;
const env = { ...process.env };
if (scratch) env.TMPDIR = scratch;
const wasi = new WASI({
  version: 'preview1',
  args: [module, ...programArgs],
  env,
  preopens,
  returnOnExit: true,
});
let status;
try {
  const compiled = await WebAssembly.compile(await readFile(module));
  const instance = await WebAssembly.instantiate(compiled, wasi.getImportObject());
  status = wasi.start(instance);
} catch (error) {
  // A trap (an abort, an overflowed stack) ends the program like a crash.
  console.error(`wasm-run: ${module}: ${error.message}`);
  status = 134;
} finally {
  if (scratch) await rm(scratch, { recursive: true, force: true });
}
process.exitCode = status;
