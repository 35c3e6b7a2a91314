// Gives the JavaScript host's own names (the functions and variables inside the one scope its
// parts share) short ones, as the Emscripten glue's already are: the host is a third of the
// script the page downloads. What it shares with the glue, the page and the tests (the heap
// views, the game's exports, FR, every property) is a free name or a property, and keeps its
// name. Emscripten's own terser does the work, over a tree Debian's acorn parses.
//   node shorten.cjs TERSER IN OUT
'use strict';
const fs = require('fs');
const acorn = require('acorn');
const [terserPath, input, output] = process.argv.slice(2);
const terser = require(terserPath);

const ast = terser.AST_Node.from_mozilla_ast(acorn.parse(fs.readFileSync(input, 'utf8'), { ecmaVersion: 2020 }));
ast.figure_out_scope({});
ast.compute_char_frequency({});
ast.mangle_names({});
fs.writeFileSync(output, ast.print_to_string({}) + '\n');
