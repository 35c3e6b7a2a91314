// Gives the script's local names one or two letters, after the link: Emscripten's optimiser
// strips the spaces but keeps every name, and the names are most of what is left. Done with the
// parser and the terser build that Emscripten itself runs, so the build needs no package of its
// own. Only names inside functions change: the page's globals, property names and the strings
// the game looks things up by stay as they are.
//   node mangle.js TERSER_JS SCRIPT   (NODE_PATH must reach acorn, as for Emscripten)
'use strict';
const fs = require('fs');
const acorn = require('acorn');
const [terserPath, script] = process.argv.slice(2);
const terser = require(terserPath);

const tree = terser.AST_Node.from_mozilla_ast(acorn.parse(fs.readFileSync(script, 'utf8'), { ecmaVersion: 2021 }));
tree.figure_out_scope({});
tree.compute_char_frequency({});  // also readies the alphabet the short names come from
tree.mangle_names({});
fs.writeFileSync(script, tree.print_to_string({ beautify: false }) + '\n');
