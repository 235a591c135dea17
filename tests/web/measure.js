#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the web build in Debian's chromium, headless, served from this machine, in a phone's
// landscape view (844 x 390 at 3x): the download, compressed as a web host sends it; the time to
// the first frame; the frame times of SECONDS of autoplay (?autoplay&seed=1), as the game's own
// work in a frame (the browser's call of the frame, timed around it) and as the interval between
// frames; the page's memory (the wasm heap and the JavaScript heap). Not a test: it prints.
//
//   node tests/web/measure.js PAGE_DIR NODE_MODULES [SECONDS]
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { serve } = require('./serve');
const zlib = require('zlib');

const [pageDir, modules, secondsArg] = process.argv.slice(2);
const seconds = Number(secondsArg || 180);
const { chromium } = require(path.join(path.resolve(modules), 'playwright-core'));
const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const MB = 1024 * 1024;


function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}
function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return { median: quantile(sorted, 0.5), p99: quantile(sorted, 0.99), worst: sorted[sorted.length - 1] };
}
const ms = (v) => v.toFixed(2) + ' ms';

function download() {
  let raw = 0;
  let packed = 0;
  const rows = [];
  for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data', 'sw.js', 'manifest.webmanifest',
                      'icon-192.png', 'icon-512.png', 'icon.svg']) {
    const bytes = fs.readFileSync(path.join(pageDir, name));
    const gz = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    packed += gz;
    rows.push(`  ${name.padEnd(22)} ${(bytes.length / MB).toFixed(2).padStart(6)} MB, gzip ${(gz / MB).toFixed(2).padStart(5)} MB`);
  }
  console.log('download:');
  console.log(rows.join('\n'));
  console.log(`  all ${(raw / MB).toFixed(2)} MB, gzip ${(packed / MB).toFixed(2)} MB (target at most 2 MB)`);
}

async function context(browser) {
  // DENSITY=1 draws a ninth of the pixels: the software GPU's share of the display's interval.
  const density = Number(process.env.DENSITY || 3);
  return browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: density, hasTouch: true, isMobile: true });
}

async function firstFrame(browser, url) {
  const times = [];
  for (let i = 0; i < 5; i++) {
    const c = await context(browser);
    const page = await c.newPage();
    const drawn = new Promise((resolve) => page.on('console', (m) => {
      if (/First frame drawn/.test(m.text())) resolve(Date.now());
    }));
    const start = Date.now();
    await page.goto(url);
    times.push((await drawn) - start);
    await c.close();
  }
  const s = summary(times);
  console.log(`first frame after the page is asked for (5 fresh loads): median ${s.median} ms, worst ${s.worst} ms (target at most 1000 ms)`);
}

async function frames(browser, url) {
  const c = await context(browser);
  const page = await c.newPage();
  const drawn = new Promise((resolve) => page.on('console', (m) => {
    if (/First frame drawn/.test(m.text())) resolve();
  }));
  await page.goto(url + '?autoplay&seed=1');
  await drawn;
  // Timed around the browser's call of each frame: the game's own work, then the intervals.
  await page.evaluate(() => {
    const m = window.Module;
    const record = { work: [], starts: [] };
    window.frameRecord = record;
    let began = 0;
    m.preMainLoop = () => {
      began = performance.now();
      record.starts.push(began);
    };
    m.postMainLoop = () => record.work.push(performance.now() - began);
  });
  const session = await c.newCDPSession(page);
  await session.send('Performance.enable');
  let peakJs = 0;
  let peakWasm = 0;
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    await page.waitForTimeout(Math.min(5000, Math.max(0, end - Date.now())));
    const metrics = (await session.send('Performance.getMetrics')).metrics;
    const js = metrics.find((x) => x.name === 'JSHeapUsedSize').value;
    const wasm = await page.evaluate(() => (window.Module.HEAP8 ? window.Module.HEAP8.length : 0));
    peakJs = Math.max(peakJs, js);
    peakWasm = Math.max(peakWasm, wasm);
  }
  const record = await page.evaluate(() => {
    const r = window.frameRecord;
    window.Module.preMainLoop = window.Module.postMainLoop = undefined;
    return r;
  });
  const intervals = [];
  for (let i = 1; i < record.starts.length; i++) intervals.push(record.starts[i] - record.starts[i - 1]);
  const work = summary(record.work.slice(60));
  const interval = summary(intervals.slice(60));
  const late = intervals.filter((v) => v > 1.5 * (1000 / 60)).length;
  const rate = (intervals.length / (intervals.reduce((a, b) => a + b, 0) / 1000)).toFixed(1);
  console.log(`${seconds} s of autoplay, ${record.work.length} frames (${rate} a second):`);
  console.log(`  game work a frame: median ${ms(work.median)}, p99 ${ms(work.p99)}, worst ${ms(work.worst)} (target p99 at most 16.7 ms)`);
  console.log(`  display interval:  median ${ms(interval.median)}, p99 ${ms(interval.p99)}, worst ${ms(interval.worst)}; ` +
              `${late} frames more than 1.5 intervals late`);
  console.log(`page memory: wasm heap ${(peakWasm / MB).toFixed(1)} MB + JavaScript heap ${(peakJs / MB).toFixed(1)} MB = ` +
              `${((peakWasm + peakJs) / MB).toFixed(1)} MB at most (target at most 128 MB)`);
  await c.close();
}

(async () => {
  download();
  const { server, url } = await serve(pageDir);
  const root = typeof process.getuid === 'function' && process.getuid() === 0;
  const browser = await chromium.launch({ executablePath: chromiumPath, args: [...(root ? ['--no-sandbox'] : []), '--disable-dev-shm-usage'] });
  try {
    await firstFrame(browser, url);
    await frames(browser, url);
  } finally {
    await browser.close();
    server.kill();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
