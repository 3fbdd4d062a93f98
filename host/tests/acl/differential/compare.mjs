// Runs every case of the table through urlpattern-polyfill and through our matcher (the probe
// executable) and requires the same answers. A row's mark states a known difference:
//   adjusted     the permission set's reading differs from the standard; the standard agrees
//   refused      our URL parser refuses the URL (so nothing matches); the polyfill matches
//   unsupported  our pattern parser rejects the pattern (regular-expression groups, a lone
//                trailing "\\" that the polyfill drops)
// Marks are checked too: a marked row that shows no difference fails.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

let URLPattern;
try {
  ({ URLPattern } = await import('urlpattern-polyfill'));
} catch (error) {
  console.error(`urlpattern-polyfill is not installed (run npm ci at the repository root): ${error}`);
  process.exit(1);
}

const [probe, casesPath] = process.argv.slice(2);
if (!probe || !casesPath) {
  console.error('usage: node compare.mjs PROBE CASES.tsv');
  process.exit(2);
}

const rows = readFileSync(casesPath, 'utf8')
  .split('\n')
  .map((text, index) => ({ text, line: index + 1 }))
  .filter(({ text }) => text !== '' && !text.startsWith('#'))
  .map(({ text, line }) => {
    const [pattern, url, mark = ''] = text.split('\t');
    return { line, pattern, url, mark };
  });

const ours = new Map(
  execFileSync(probe, [casesPath], { encoding: 'utf8' })
    .trim()
    .split('\n')
    .map((text) => JSON.parse(text))
    .map((answer) => [answer.line, answer]),
);

function polyfillAnswer(pattern, url) {
  let compiled;
  try {
    compiled = new URLPattern(pattern);
  } catch {
    return 'error';
  }
  try {
    return compiled.test(url);
  } catch {
    return false;
  }
}

function problem(row, theirs, answer) {
  const { standard, adjusted } = answer;
  switch (row.mark) {
    case '':
      return standard === theirs && adjusted === theirs ? null : 'answers differ';
    case 'adjusted':
      if (standard !== theirs) return 'standard answer differs';
      return adjusted !== theirs ? null : 'marked adjusted but the adjustment changes nothing';
    case 'refused':
      if (standard !== false || adjusted !== false) return 'marked refused but we match';
      return theirs === true ? null : 'marked refused but the polyfill does not match either';
    case 'unsupported':
      if (standard !== 'error') return 'marked unsupported but we accept the pattern';
      return theirs !== 'error' ? null : 'marked unsupported but the polyfill rejects it too';
    default:
      return `unknown mark "${row.mark}"`;
  }
}

let failures = 0;
for (const row of rows) {
  const answer = ours.get(row.line);
  const theirs = polyfillAnswer(row.pattern, row.url);
  const why = answer ? problem(row, theirs, answer) : 'no answer from the probe';
  if (why) {
    failures += 1;
    console.error(
      `line ${row.line}: ${why}: ${JSON.stringify(row.pattern)} vs ${JSON.stringify(row.url)}` +
        ` polyfill=${theirs} ours=${JSON.stringify(answer)}${row.mark ? ` [${row.mark}]` : ''}`,
    );
  }
}
console.log(`url pattern differential: ${rows.length - failures} of ${rows.length} cases agree`);
process.exit(failures === 0 ? 0 : 1);
