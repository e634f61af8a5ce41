#!/usr/bin/env python3
"""After the stored concept-map flow: the map was saved once, overwritten once and deleted, so the database
holds no map and handed out one id; the app's log shows each request once with its success; and the PDF
address the app opened is the local back end's page, an A4 landscape PDF whose page (read back with
pdftoppm) shows the map: the sheet's white with the nodes' outlines and the blue links on it."""
import os
import sqlite3
import subprocess
import sys
import tempfile
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from flow_checks import saved_once_then_deleted  # noqa: E402

problems = []
summary = "no page read"

db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
problems += saved_once_then_deleted(db, "concept_maps", "map")

log = os.path.join(os.environ["NUBIO_STATE_DIR"], "nubio.log")
with open(log, encoding="utf-8", errors="replace") as f:
    lines = f.read().splitlines()


def count(text):
    return sum(1 for line in lines if text in line)


for text, expected in [("POST /rua/mappa/new: 201", 1), ("PATCH /rua/mappa/1: 200", 1),
                       ("DELETE /rua/mappa/1: 200", 1), ("Concept map 1: saved", 1),
                       ("Concept map 1: overwritten", 1), ("Concept map 1: deleted", 1)]:
    if count(text) != expected:
        problems.append(f"the log shows {count(text)} line(s) with {text!r}, expected {expected}")
if count("/rua/mappa/1/Primaria/Scienze: 200") < 1:
    problems.append("the science list was never fetched")

opened = [line.split("[Stampa] Apertura URL: ", 1)[1].strip() for line in lines if "[Stampa] Apertura URL: " in line]
base = os.environ["NUBIO_FLOW_BACKEND_URL"]
if len(opened) != 1:
    problems.append(f"the log shows {len(opened)} opened PDF addresses, the flow printed once")
elif not opened[0].startswith(base + "/"):
    problems.append(f"the opened address {opened[0]!r} is not the local back end's")
else:
    with urllib.request.urlopen(opened[0], timeout=10) as answer:
        pdf = answer.read()
        kind = answer.headers.get("Content-Type")
    if kind != "application/pdf":
        problems.append(f"the PDF page answered {kind!r}")
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "mappa.pdf")
        with open(path, "wb") as out:
            out.write(pdf)
        info = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
        size = next((line for line in info.splitlines() if line.startswith("Page size:")), "")
        try:
            w, h = (float(v) for v in size.split(":", 1)[1].split("pts")[0].split("x"))
        except ValueError:
            w = h = 0
        if abs(w - 841.89) > 1 or abs(h - 595.28) > 1:
            problems.append(f"the page is not A4 landscape: {size!r}")
        shots = os.environ.get("NUBIO_FLOW_SCREENSHOTS")
        if shots:
            # The page as a picture beside the flow's screenshots, to be looked at.
            subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", path,
                            os.path.join(shots, "mappe_archivio_pdf")], check=False)
        subprocess.run(["pdftoppm", "-r", "30", "-f", "1", "-l", "1", path, os.path.join(work, "p")], check=True)
        ppm = [n for n in os.listdir(work) if n.endswith(".ppm")]
        with open(os.path.join(work, ppm[0]), "rb") as f:
            data = f.read()
        # P6 header: magic, width, height, maximum, then RGB bytes.
        fields = data.split(maxsplit=4)
        width, height = int(fields[1]), int(fields[2])
        pixels = fields[4]
        white = dark = blue = 0
        for i in range(0, width * height * 3, 3):
            r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
            if r > 240 and g > 240 and b > 240:
                white += 1
            elif r < 90 and g < 110 and b < 140:
                dark += 1
            if b > 150 and r < 90 and 80 < g < 150:
                blue += 1
        total = width * height
        summary = f"page {width} x {height}: {white} white, {dark} dark, {blue} blue pixels"
        if white < total // 2:
            problems.append(f"the page is not mostly the white sheet ({white} of {total} pixels)")
        if dark < 20:
            problems.append(f"no node outlines or texts on the page ({dark} dark pixels)")
        if blue < 5:
            problems.append(f"no blue link on the page ({blue} blue pixels)")

if problems:
    print("check_mappe_archivio: " + "; ".join(problems), file=sys.stderr)
    sys.exit(1)
print("check_mappe_archivio: the map was saved, found, overwritten, printed as a PDF that shows it, and deleted"
      f" ({summary})")
