#!/usr/bin/env node
// Reads lines "latex<TAB>markup" and "asciimath<TAB>markup" on standard input
// and checks each with an outside renderer:
//  - LaTeX is typeset by KaTeX in strict mode with throwOnError, so an
//    unknown command, a command run into a letter ("\inftyx"), a missing
//    argument or an unbalanced group fails;
//  - AsciiMath must end every text group where it means to and have
//    balanced brackets and bars; it is then translated by asciimath-parser
//    and its LaTeX typeset by KaTeX the same way.
// The markup is written for embedding in HTML, so the few entities the
// writer produces are decoded first, as a browser would (a non-breaking
// space as a plain one: KaTeX's strict mode does not know the character,
// and to TeX both are a space).
// Empty lines and lines starting with "#" are skipped. Prints every failing
// line and a closing "N passed, N failed"; exits 1 when any line failed.

import { createInterface } from 'node:readline';
import katex from 'katex';
import { AsciiMath } from 'asciimath-parser';

const asciiMath = new AsciiMath();

// AsciiMath writes second and third derivatives with the double and triple
// prime characters, which the renderers of AsciiMath show as they are but
// KaTeX's strict mode does not know; nothing else is let through.
const ASCIIMATH_PASSED_SYMBOLS = new Set(['\u2033', '\u2034']);

function isPassedSymbolNotice(code, message) {
  if (code !== 'unknownSymbol' && code !== 'symbolNotInFont') return false;
  // The character the notice is about, quoted at its start: the rest of the
  // message quotes the surrounding markup.
  const subject = message.match(/^[^"']*["']([^"']+)["']/);
  return subject !== null && ASCIIMATH_PASSED_SYMBOLS.has(subject[1]);
}

function decodeHtml(text) {
  return text
    .replaceAll('<!---->', '')
    .replaceAll('&nbsp;', ' ')
    .replaceAll('&lt;', '<')
    .replaceAll('&gt;', '>')
    .replaceAll('&amp;', '&');
}

function typeset(latex, strict = 'error') {
  katex.renderToString(latex, { strict, throwOnError: true, displayMode: false });
}

const OPENERS = ['{:', '(:', '(', '[', '{'];
const CLOSERS = [':}', ':)', ')', ']', '}'];

// AsciiMath text, in text(...) up to the first ")" or in quotes, is shown
// as it stands. The translator to LaTeX copies it into \text{} unescaped,
// so before translating, its characters are reduced to letters, digits and
// blanks: what is checked is that each text group ends where the writer
// meant it to. Returns the markup so reduced, or an error message.
function neutralizeAsciiMathText(text) {
  let result = '';
  let i = 0;
  while (i < text.length) {
    const rest = text.slice(i);
    let open = null;
    let closing = null;
    if (rest.startsWith('text(')) {
      open = 'text(';
      closing = ')';
    } else if (rest.startsWith('"')) {
      open = '"';
      closing = '"';
    }
    if (open === null) {
      result += text[i];
      ++i;
      continue;
    }
    const close = text.indexOf(closing, i + open.length);
    if (close < 0) return { error: `${open} without its ${closing}` };
    const content = text.slice(i + open.length, close).replace(/[^A-Za-z0-9 ]/g, 'x');
    result += `text(${content})`;
    i = close + 1;
  }
  return { markup: result };
}

// Brackets of AsciiMath pair up (an unmatched one would silently become a
// plain character), and absolute-value bars come in pairs. Text groups have
// been reduced to letters by then.
function checkAsciiMathGrouping(text) {
  let depth = 0;
  let bars = 0;
  let i = 0;
  while (i < text.length) {
    const rest = text.slice(i);
    if (rest.startsWith('|__') || rest.startsWith('__|')) {
      i += 3;
      continue;
    }
    const opener = OPENERS.find((token) => rest.startsWith(token));
    const closer = CLOSERS.find((token) => rest.startsWith(token));
    if (closer && (!opener || closer.length >= opener.length)) {
      if (--depth < 0) return `unmatched "${closer}" at ${i}`;
      i += closer.length;
      continue;
    }
    if (opener) {
      ++depth;
      i += opener.length;
      continue;
    }
    if (text[i] === '|') ++bars;
    ++i;
  }
  if (depth !== 0) return `${depth} unclosed bracket(s)`;
  if (bars % 2 !== 0) return 'an odd number of bars';
  return null;
}

function checkLine(line) {
  const tab = line.indexOf('\t');
  if (tab < 0) return 'no tab after the format';
  const format = line.slice(0, tab);
  const markup = decodeHtml(line.slice(tab + 1));
  if (markup.length === 0) return 'empty markup';
  try {
    if (format === 'latex') {
      typeset(markup);
      return null;
    }
    if (format === 'asciimath') {
      const neutral = neutralizeAsciiMathText(markup);
      if (neutral.error) return neutral.error;
      const grouping = checkAsciiMathGrouping(neutral.markup);
      if (grouping) return grouping;
      const latex = asciiMath.toTex(neutral.markup);
      typeset(latex, (code, message) => (isPassedSymbolNotice(code, message) ? 'ignore' : 'error'));
      return null;
    }
  } catch (error) {
    return String(error.message || error).split('\n')[0];
  }
  return `unknown format "${format}"`;
}

const input = createInterface({ input: process.stdin, crlfDelay: Infinity });
let passed = 0;
let failed = 0;
let lineNumber = 0;
for await (const line of input) {
  ++lineNumber;
  if (line.trim() === '' || line.startsWith('#')) continue;
  const problem = checkLine(line);
  if (problem) {
    ++failed;
    console.log(`line ${lineNumber}: ${line}\n    ${problem}`);
  } else {
    ++passed;
  }
}
console.log(`${passed} passed, ${failed} failed`);
process.exitCode = failed > 0 || passed === 0 ? 1 : 0;
