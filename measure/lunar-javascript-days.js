#!/usr/bin/node
// Reads civil dates, YYYY-MM-DD one a line, and prints for each the lunar
// date and the solar term that lunar-javascript (an npm package, installed
// apart from the project) gives it:
//
//   YYYY-MM-DD <TAB> lunar year <TAB> month (negative: leap) <TAB> day <TAB> term or -
//
// Its dates are Julian up to 4 October 1582, as the calendar's are. See
// MeasureLunarDates.cpp for the whole measurement.
const { Solar } = require('lunar-javascript');
const readline = require('readline');

const out = [];
const flush = () => {
  process.stdout.write(out.join(''));
  out.length = 0;
};
readline.createInterface({ input: process.stdin }).on('line', (line) => {
  const match = /^(-?\d+)-(\d+)-(\d+)$/.exec(line.trim());
  if (!match) return;
  const lunar = Solar.fromYmd(Number(match[1]), Number(match[2]), Number(match[3])).getLunar();
  out.push(`${line.trim()}\t${lunar.getYear()}\t${lunar.getMonth()}\t${lunar.getDay()}\t${lunar.getJieQi() || '-'}\n`);
  if (out.length >= 10000) flush();
}).on('close', flush);
