// The web tools' options, `--name value` each; a missing required one stops the tool.
export function toolArgs(required) {
  const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, arg, i, all) =>
    (arg.startsWith('--') ? [...pairs, [arg.slice(2), all[i + 1]]] : pairs), []));
  for (const name of required) if (!args[name]) throw new Error(`missing --${name}`);
  return args;
}
