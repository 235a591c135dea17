# SPDX-License-Identifier: GPL-3.0-or-later
# The software centre's entry says what the tree holds: a licence for the code and one for the art
# that LICENSE names, screenshots that dist/screenshots ships at the sizes it states (and no
# other), the project's addresses, its developer, this version's release and a content rating.
# Usage: python3 MetainfoShipped.py METAINFO SOURCE_DIR VERSION
import struct
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

metainfo, source, version = sys.argv[1], Path(sys.argv[2]), sys.argv[3]
root = ET.parse(metainfo).getroot()
problems = []

def need(condition, what):
    if not condition:
        problems.append(what)

licence = root.findtext("project_license") or ""
ids = [word for word in licence.replace("(", " ").replace(")", " ").split() if word not in ("AND", "OR", "WITH")]
need(len(ids) >= 2, f"project_license names {ids}: one for the code and one for the art")
stated = (source / "LICENSE").read_text(encoding="utf-8")
for spdx in ids:
    need(f"SPDX-License-Identifier: {spdx}" in stated, f"LICENSE does not state {spdx}")
need((source / "LICENSES" / "CC-BY-SA-4.0.txt").is_file() or "CC-BY-SA-4.0" not in ids,
     "LICENSES/CC-BY-SA-4.0.txt is missing")
need(root.findtext("metadata_license") == "CC0-1.0", "metadata_license is not CC0-1.0")

for kind in ("homepage", "bugtracker"):
    need(any(u.get("type") == kind and (u.text or "").startswith("https://") for u in root.iter("url")),
         f"no {kind} address")
need((root.findtext("developer_name") or "").strip(), "no developer")
need(any(r.get("version") == version and r.get("date") for r in root.iter("release")),
     f"no release {version} with a date")
need(root.find("content_rating") is not None and root.find("content_rating").get("type", "").startswith("oars"),
     "no OARS content rating")

shots = source / "dist" / "screenshots"
named = set()
for image in root.iter("image"):
    name = (image.text or "").rsplit("/", 1)[-1]
    named.add(name)
    png = shots / name
    if not png.is_file():
        problems.append(f"the screenshot {name} is not in dist/screenshots")
        continue
    head = png.read_bytes()[:24]
    need(head[:8] == b"\x89PNG\r\n\x1a\n", f"{name} is not a PNG")
    width, height = struct.unpack(">II", head[16:24])
    need((str(width), str(height)) == (image.get("width"), image.get("height")),
         f"{name} is {width} x {height}, the entry says {image.get('width')} x {image.get('height')}")
need(len(named) >= 3, f"only {len(named)} screenshots")
shipped = {p.name for p in shots.glob("*.png")}
need(shipped == named, f"dist/screenshots holds {sorted(shipped - named)} that the entry does not name")

if problems:
    sys.exit("The metainfo does not say what the tree holds:\n  " + "\n  ".join(problems))
print(f"{metainfo}: licences {ids}, {len(named)} screenshots shipped, release {version}")
