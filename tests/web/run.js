#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser test of the web build: Debian's chromium, headless, driven by playwright-core,
// in a phone's landscape view (844 x 390 CSS pixels at 3x, touch), on the build served from
// this machine. Any error on the browser's console fails a case.
//
//   node tests/web/run.js PAGE_DIR NODE_MODULES [SHOTS_DIR]
//
// Cases:
//   play    taps Start, skips the tutorial, runs with the stick while jumping with another
//           finger, dies, types a name through the page's text input (a phone's keyboard),
//           reloads and finds the name on the leaderboard, kept in the browser's storage;
//   rotate  turns the phone to portrait (the "turn your phone" notice) and back;
//   offline starts again without a network, and Exit stops it with a word on the page;
//   newerSave a newer version's save is left as it is;
//   lacking no storage and no audio are said on the page while the game plays; no tail calls;
//   tabs    a second tab of the game says it will not save, and plays.
// Prints "N passed, N failed" and exits 1 when any case failed; skips (exit 77, with the
// reason) when the page or chromium is not there. WEB_TEST_CASE=NAME runs one case.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { serve } = require('./serve');

const [pageDir, modules, shotsDir] = process.argv.slice(2);
const skip = (why) => {
  console.log('web test skipped: ' + why);
  process.exit(77);
};
if (!pageDir || !modules) {
  console.error('usage: run.js PAGE_DIR NODE_MODULES [SHOTS_DIR]');
  process.exit(2);
}
if (!fs.existsSync(path.join(pageDir, 'index.html'))) skip('no web build in ' + pageDir + ' (make web)');
let chromiumPath = '';
try {
  chromiumPath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
} catch (e) {
  skip('chromium is not on the PATH (scripts/setup.sh installs it)');
}
const { chromium } = require(path.join(path.resolve(modules), 'playwright-core'));
if (shotsDir) fs.mkdirSync(shotsDir, { recursive: true });

// The game's design area is 1920 x 1080, letterboxed into the canvas; positions below are in it.
const VIEW = { width: 844, height: 390 };
function designToPage(box, x, y) {
  const scale = Math.min(box.width / 1920, box.height / 1080);
  return {
    x: box.x + (box.width - 1920 * scale) / 2 + x * scale,
    y: box.y + (box.height - 1080 * scale) / 2 + y * scale,
  };
}
const AT = {
  start: [1260, 430],
  tutorialSkip: [670, 790],
  stick: [300, 920],
  jump: [1780, 930],
  noThanks: [960, 795],
  restart: [960, 730],
  nameField: [960, 530],
  confirm: [1250, 825],
  leaderboard: [980, 750],
  exit: [1540, 750],
};


// A page of the game with its console read: the game's log lines, and every error.
class GamePage {
  constructor(context, page, name) {
    this.context = context;
    this.page = page;
    this.name = name;
    this.lines = [];
    this.errors = [];
    this.waiters = [];
    page.on('console', (m) => {
      const text = m.text();
      if (m.type() === 'error') this.errors.push(text);
      this.lines.push(text);
      this.waiters = this.waiters.filter((w) => !(w.pattern.test(text) && (w.resolve(text), true)));
    });
    page.on('pageerror', (e) => this.errors.push('page error: ' + e.message));
  }
  static async open(context, url, name) {
    const page = await context.newPage();
    const game = new GamePage(context, page, name);
    await game.goto(url);
    return game;
  }
  async goto(url) {
    const first = this.waitFor(/First frame drawn/, 20000);
    await this.page.goto(url);
    await first;
    this.canvas = await this.page.locator('#canvas').boundingBox();
  }
  async reload() {
    this.lines = [];
    const first = this.waitFor(/First frame drawn/, 20000);
    await this.page.reload();
    await first;
  }
  seen(pattern) {
    return this.lines.find((l) => pattern.test(l));
  }
  waitFor(pattern, ms = 15000) {
    const found = this.seen(pattern);
    if (found) return Promise.resolve(found);
    return new Promise((resolve, reject) => {
      const waiter = { pattern, resolve };
      this.waiters.push(waiter);
      setTimeout(() => {
        if (this.waiters.includes(waiter))
          reject(new Error(this.name + ': no log line ' + pattern + ' within ' + ms + ' ms; the last lines:\n    ' +
                           this.lines.slice(-25).join('\n    ')));
      }, ms);
    });
  }
  async cdp() {
    if (!this.session) this.session = await this.context.newCDPSession(this.page);
    return this.session;
  }
  point(name) {
    return designToPage(this.canvas, AT[name][0], AT[name][1]);
  }
  // Touches through the browser's own touch events, several fingers at once as a phone has them:
  // each call lists the fingers down after it (touchEnd: none).
  async touch(type, fingers) {
    const session = await this.cdp();
    await session.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: fingers.map((f) => ({ x: f.x, y: f.y, id: f.id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }
  async tap(name) {
    const p = this.point(name);
    await this.touch('touchStart', [{ ...p, id: 9 }]);
    await this.page.waitForTimeout(80);
    await this.touch('touchEnd', []);
    await this.page.waitForTimeout(150);
  }
  async shot(name) {
    if (shotsDir) await this.page.screenshot({ path: path.join(shotsDir, name + '.png') });
  }
  check() {
    if (this.errors.length) throw new Error(this.name + ': errors on the console:\n  ' + this.errors.join('\n  '));
  }
}

async function newContext(browser) {
  return browser.newContext({ viewport: VIEW, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
}

const cases = {
  async play(browser, url) {
    const context = await newContext(browser);
    // The phone's vibration, as the browser offers it: each call kept for the check below.
    await context.addInitScript(() => {
      window.vibrations = [];
      navigator.vibrate = (ms) => { window.vibrations.push(ms); return true; };
    });
    const game = await GamePage.open(context, url + '?trace-game&seed=3', 'play');
    await game.shot('menu');
    // On the main menu the browser's back does nothing, and the page stays.
    const address = game.page.url();
    await game.page.evaluate(() => history.back());
    await game.page.waitForTimeout(800);
    if (game.page.url() !== address) throw new Error('play: the back gesture left the page');
    if (game.seen(/screen MainMenu hidden|stopped after/)) throw new Error('play: the back gesture left the main menu');
    await game.tap('start');
    await game.waitFor(/screen Tutorial\S* shown|tutorial/i);
    await game.tap('tutorialSkip');
    await game.waitFor(/run started/);
    // The stick held right by one finger while another taps Jump: both at once.
    const stick = game.point('stick');
    const jump = game.point('jump');
    await game.touch('touchStart', [{ ...stick, id: 1 }]);
    for (let i = 1; i <= 6; i++) {
      await game.touch('touchMove', [{ x: stick.x + 12 * i, y: stick.y, id: 1 }]);
      await game.page.waitForTimeout(30);
    }
    const held = { x: stick.x + 72, y: stick.y, id: 1 };
    // On along the street, jumping now and then with the other hand, until the street's
    // blows have taken the runner's three hearts.
    let jumps = 0;
    let paused = false;
    const deadline = Date.now() + 90000;
    while (!game.seen(/screen (AdvertisingWindow|DeadMenu) shown/) && Date.now() < deadline) {
      await game.page.waitForTimeout(600);
      await game.touch('touchStart', [held, { ...jump, id: 2 }]);
      await game.page.waitForTimeout(90);
      // The jump finger lifts; the stick's stays (the browser compares with the points before).
      await game.touch('touchMove', [held]);
      if (paused && ++jumps === 3) await game.shot('run');
      if (!paused && game.seen(/dialog Start ends/)) {
        // The browser's back in a run opens the pause menu, and again goes back out of it.
        paused = true;
        await game.page.evaluate(() => history.back());
        await game.waitFor(/screen GameMenu shown/, 5000);
        await game.page.waitForTimeout(300);
        await game.page.evaluate(() => history.back());
        await game.waitFor(/screen GameMenu hidden/, 5000);
      }
    }
    if (!paused) throw new Error('play: the run never got going');
    await game.touch('touchEnd', []);
    await game.waitFor(/screen (AdvertisingWindow|DeadMenu) shown/, 1000);
    if (!game.seen(/blow \d+ on Player/)) throw new Error('play: the runner died without a blow');
    // A blow the runner lived through buzzed the phone.
    if (game.seen(/rumble for/)) {
      const buzzed = await game.page.evaluate(() => window.vibrations.length);
      if (buzzed === 0) throw new Error('play: a blow asked for a rumble, and the phone never vibrated');
    } else {
      throw new Error('play: no blow asked for a rumble');
    }
    if (game.seen(/screen AdvertisingWindow shown/)) {
      await game.page.waitForTimeout(400);
      await game.tap('noThanks');
    }
    await game.waitFor(/screen DeadMenu shown/);
    await game.page.waitForTimeout(400);
    await game.tap('restart');
    await game.waitFor(/screen NameForm shown/);
    // The field takes the typing as the form shows: the page's text input opens a phone's keyboard.
    await game.page.waitForSelector('#entry', { state: 'visible', timeout: 5000 });
    const name = 'Zoë Web';
    await game.page.keyboard.type(name, { delay: 40 });
    await game.page.waitForTimeout(300);
    await game.shot('name-keyboard');
    await game.page.keyboard.press('Enter');
    await game.page.waitForTimeout(300);
    await game.tap('confirm');
    await game.waitFor(new RegExp('leaderboard: ' + name + ' enters with [0-9]+'));
    await game.waitFor(/screen MainMenu shown/);
    await game.page.waitForTimeout(500);
    game.check();
    // Kept by the browser: a reload reads it back from its storage.
    await game.reload();
    await game.page.waitForTimeout(500);
    await game.tap('leaderboard');
    await game.waitFor(/screen LeaderBoard shown/);
    await game.waitFor(new RegExp('leaderboard row 1: ' + name + ' [0-9]+'));
    await game.page.waitForTimeout(400);
    await game.shot('leaderboard-after-reload');
    game.check();
    await context.close();
  },

  async rotate(browser, url) {
    const context = await newContext(browser);
    const game = await GamePage.open(context, url + '?trace-game', 'rotate');
    const notice = game.page.locator('#turn');
    if (await notice.isVisible()) throw new Error('rotate: the turn-your-phone notice shows in landscape');
    await game.page.setViewportSize({ width: VIEW.height, height: VIEW.width });
    await game.page.waitForTimeout(500);
    if (!(await notice.isVisible())) throw new Error('rotate: no turn-your-phone notice in portrait');
    await game.shot('portrait-notice');
    await game.waitFor(/Game suspended: the phone was turned upright/, 5000);
    await game.page.setViewportSize(VIEW);
    await game.page.waitForTimeout(500);
    if (await notice.isVisible()) throw new Error('rotate: the notice stays after turning back');
    game.canvas = await game.page.locator('#canvas').boundingBox();
    // The game stood still while covered: a tap brings it back, and the next one plays.
    await game.tap('start');
    await game.waitFor(/Game resumed/, 5000);
    await game.tap('start');
    await game.waitFor(/screen Tutorial\S* shown|tutorial/i);
    game.check();
    await context.close();
  },

  // Started once with a network, the page starts again without one: the service worker's copy.
  async offline(browser, url) {
    const context = await newContext(browser);
    const game = await GamePage.open(context, url, 'offline');
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
    await context.setOffline(true);
    await game.reload();
    // Exit stops the game, saved, and the page says so: a page cannot close its tab.
    await game.tap('exit');
    await game.waitFor(/stopped after [0-9]+ frames/);
    await game.page.waitForSelector('#stopped', { state: 'visible', timeout: 5000 });
    await game.page.waitForTimeout(500);
    const notes = await game.page.locator('#notes').innerText();
    if (notes) throw new Error('offline: the page said: ' + notes);
    game.check();
    await context.close();
  },

  // A save made by a newer version is left as it is, and the game plays on without saving.
  async newerSave(browser, url) {
    const context = await newContext(browser);
    const game = await GamePage.open(context, url + '?trace-game', 'newer save');
    const newer = JSON.stringify({ format: 'preferences', version: 99, values: { Coins: { int: 7 } } });
    await game.page.evaluate((text) => {
      const folder = '/libsdl/Laserline/Laserline';
      Module.FS.writeFile(folder + '/preferences.json', text);
      Module.syncStorage();
    }, newer);
    await game.page.waitForTimeout(800);
    await game.reload();
    await game.waitFor(/written by a newer version of the game/);
    await game.tap('start');
    await game.waitFor(/screen TutorialWindow shown/);
    await game.page.waitForTimeout(500);
    const kept = await game.page.evaluate(() =>
      Module.FS.readFile('/libsdl/Laserline/Laserline/preferences.json', { encoding: 'utf8' }));
    if (kept !== newer) throw new Error('newer save: the file was changed: ' + kept);
    // The warning about the file is the game's own, on its log; nothing else went wrong.
    game.errors = game.errors.filter((e) => !/newer version/.test(e));
    game.check();
    await context.close();
  },

  // What a browser lacks is said once on the page, and the game runs where it can.
  async lacking(browser, url) {
    const context = await newContext(browser);
    await context.addInitScript(() => {
      // A private window without storage, and a browser without audio.
      Object.defineProperty(window, 'indexedDB', { value: undefined });
      delete window.AudioContext;
      delete window.webkitAudioContext;
    });
    const game = await GamePage.open(context, url + '?trace-game', 'no storage, no audio');
    const notes = await game.page.locator('#notes').innerText();
    if (!/keeps no storage/.test(notes)) throw new Error('lacking: no word of the missing storage: ' + notes);
    if (!/plays no sound/.test(notes)) throw new Error('lacking: no word of the missing sound: ' + notes);
    await game.tap('start');
    await game.waitFor(/screen TutorialWindow shown/);
    game.check();
    await context.close();
    // Without tail calls (Safari before 18.2) the game cannot run: the page says so, and which
    // browsers it needs.
    const old = await newContext(browser);
    await old.addInitScript(() => { WebAssembly.validate = () => false; });
    const page = await old.newPage();
    await page.goto(url);
    await page.waitForTimeout(500);
    const said = await page.locator('#notes').innerText();
    if (!/cannot run Laserline: it needs WebAssembly with tail calls/.test(said))
      throw new Error('lacking: no word of the missing tail calls: ' + said);
    await old.close();
  },

  async tabs(browser, url) {
    const context = await newContext(browser);
    const first = await GamePage.open(context, url, 'first tab');
    const second = await GamePage.open(context, url, 'second tab');
    await second.waitFor(/open in another tab: this one will not save/);
    await second.waitFor(/in use by another running copy/);
    if (first.seen(/another tab/)) throw new Error('tabs: the first tab says it does not save');
    first.check();
    second.check();
    await context.close();
  },
};

(async () => {
  const { server, url } = await serve(pageDir);
  const root = typeof process.getuid === 'function' && process.getuid() === 0;
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    // Chromium's sandbox refuses to run as root; anyone else keeps it. Its shared memory goes to
    // /tmp, for a machine without /dev/shm (a container, a chroot).
    args: [...(root ? ['--no-sandbox'] : []), '--disable-dev-shm-usage'],
  });
  let passed = 0;
  let failed = 0;
  const only = process.env.WEB_TEST_CASE;
  for (const [name, run] of Object.entries(cases)) {
    if (only && only !== name) continue;
    try {
      await run(browser, url);
      console.log('PASS ' + name);
      passed++;
    } catch (e) {
      console.log('FAIL ' + name + ': ' + e.message);
      failed++;
    }
  }
  await browser.close();
  server.kill();
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exit(failed ? 1 : 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
