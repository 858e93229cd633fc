#!/usr/bin/python3
"""After a render: writes each sound's length (from its file) into data/sounds.json, marks the
scored ones as music, and lists the CRC-32 of every source in data/sounds/sources.txt.

Usage: stamp.py ROOT
"""
import json
import os
import subprocess
import sys
import zlib

root = sys.argv[1]
here = os.path.join(root, "tools", "sounds")
table_path = os.path.join(root, "data", "sounds.json")
with open(table_path, encoding="utf-8") as f:
    table = json.load(f)

sources = ["tools/sounds/render", "tools/sounds/score.py", "tools/sounds/stamp.py"]
for folder in ("music", "effects"):
    for name in sorted(os.listdir(os.path.join(here, folder))):
        sources.append(f"tools/sounds/{folder}/{name}")
scored = {os.path.splitext(n)[0] for n in os.listdir(os.path.join(here, "music"))}

lines = []
for name, entry in table["sounds"].items():
    ogg = os.path.join(root, "data", "sounds", name + ".ogg")
    samples = int(subprocess.run(["soxi", "-s", ogg], check=True, capture_output=True, text=True).stdout)
    rate = int(subprocess.run(["soxi", "-r", ogg], check=True, capture_output=True, text=True).stdout)
    fields = {"durationMs": round(samples * 1000 / rate)}
    if "loops" in entry:
        fields["loops"] = entry["loops"]
    if name in scored:
        fields["music"] = True
    lines.append(f'    "{name}": {json.dumps(fields, separators=(", ", ": "))}'.replace('{"', '{ "').replace("}", " }"))
with open(table_path, "w", encoding="utf-8") as f:
    f.write('{\n  "sounds": {\n' + ",\n".join(lines) + "\n  }\n}\n")

with open(os.path.join(root, "data", "sounds", "sources.txt"), "w", encoding="utf-8") as f:
    f.write("# The CRC-32 of each source the sounds here were rendered from (tools/sounds/render writes it).\n")
    for path in sources:
        with open(os.path.join(root, path), "rb") as src:
            f.write(f"{path} {zlib.crc32(src.read()):08x}\n")
