// SPDX-License-Identifier: GPL-3.0-or-later
// Serves a web build's folder on a free port of loopback, as ./web.sh does, for the browser's
// tests: resolves with the server's process and the page's address once it listens.
const { spawn } = require('child_process');
const path = require('path');

function serve(pageDir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(__dirname, '../../scripts/serve-web.py'), pageDir, '--port', '0', '--quiet'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (line) => {
      const m = /serving (http:\/\/\S+)/.exec(line);
      if (m) resolve({ server, url: m[1] });
      else reject(new Error('the server said ' + line));
    });
    server.once('exit', (code) => reject(new Error('the server stopped with ' + code)));
  });
}

module.exports = { serve };
