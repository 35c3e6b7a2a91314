// Lighthouse's mobile audit of the game as `make play` serves it: its default phone on a slow
// 4G link (simulated), in Debian's Chromium, three runs; prints the performance score and the
// largest contentful paint of each and their medians. Not a test: a figure to compare.
//
//     node lighthouse.mjs [RUNS]        (after make web; FR_WEB_DIR names another build)
import { spawn, execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from './helpers.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const runs = Number(process.argv[2] || 3);
const chrome = process.env.CHROME_PATH || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();

function audit(url) {
  const flags = [
    '--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
    // Nothing but the game's own server resolves: the audit never reaches outside the machine.
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
  ];
  const args = [path.join(here, 'node_modules/lighthouse/cli/index.js'), url,
    '--only-categories=performance', '--output=json', '--output-path=stdout', '--quiet',
    '--no-enable-error-reporting', `--chrome-flags=${flags.join(' ')}`];
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, args, { env: { ...process.env, CHROME_PATH: chrome }, stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    child.stdout.on('data', (chunk) => { out += chunk; });
    child.on('exit', (code) => {
      if (code !== 0) { reject(new Error(`lighthouse stopped (exit ${code})`)); return; }
      const report = JSON.parse(out);
      if (report.runtimeError) { reject(new Error(`lighthouse: ${report.runtimeError.message}`)); return; }
      resolve({
        score: report.categories.performance.score,
        lcp: report.audits['largest-contentful-paint'].numericValue,
        fcp: report.audits['first-contentful-paint'].numericValue,
      });
    });
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await startServer();
try {
  const results = [];
  for (let i = 0; i < runs; i++) {
    const r = await audit(server.url);
    results.push(r);
    console.log(`run ${i + 1}: performance ${r.score.toFixed(2)}, largest contentful paint ${(r.lcp / 1000).toFixed(2)} s ` +
      `(first contentful paint ${(r.fcp / 1000).toFixed(2)} s)`);
  }
  console.log(`Lighthouse mobile, median of ${runs}: performance ${median(results.map((r) => r.score)).toFixed(2)}, ` +
    `largest contentful paint ${(median(results.map((r) => r.lcp)) / 1000).toFixed(2)} s`);
} finally {
  server.close();
}
