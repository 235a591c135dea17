#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finishes the browser's page after the link: the web app's manifest, its icons drawn from the
game's SVG icon, and the service worker, whose version is the hash of the build's files (so a
new build replaces the offline copy, and the same build keeps it).

Usage: finish-page.py OUTPUT_DIR WEB_SOURCE_DIR ICON_SVG VERSION
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys


def main():
    out, web, icon, version = sys.argv[1:5]
    shutil.copyfile(os.path.join(web, 'manifest.webmanifest'), os.path.join(out, 'manifest.webmanifest'))
    shutil.copyfile(icon, os.path.join(out, 'icon.svg'))
    for size in (192, 512):
        target = os.path.join(out, 'icon-%d.png' % size)
        if os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(icon):
            continue
        subprocess.run(['rsvg-convert', '-w', str(size), '-h', str(size), '-o', target, icon], check=True)
    files = ['./', 'index.html', 'index.js', 'index.wasm', 'index.data', 'manifest.webmanifest',
             'icon.svg', 'icon-192.png', 'icon-512.png']
    digest = hashlib.sha256(version.encode())
    for name in files[1:]:
        with open(os.path.join(out, name), 'rb') as f:
            digest.update(f.read())
    with open(os.path.join(web, 'sw.js')) as f:
        worker = f.read()
    worker = worker.replace('@VERSION@', digest.hexdigest()[:16]).replace('@FILES@', json.dumps(files))
    with open(os.path.join(out, 'sw.js'), 'w') as f:
        f.write(worker)


if __name__ == '__main__':
    main()
