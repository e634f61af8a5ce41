#!/usr/bin/env python3
"""After the QR-code flow: the code was stored for the flow's teacher and deleted again (the table is empty
and no id was ever handed out twice), and the print address the app opened is the local back end's QR
picture page, whose PNG decodes (zbarimg) to the saved link."""
import os
import sqlite3
import subprocess
import sys
import tempfile
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from flow_checks import saved_once_then_deleted  # noqa: E402

LINK = "https://www.youtube.com/watch?v=strade-romane"
problems = []

db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
problems += saved_once_then_deleted(db, "qr_codes", "QR code")

log = os.path.join(os.environ["NUBIO_STATE_DIR"], "nubio.log")
with open(log, encoding="utf-8", errors="replace") as f:
    prints = [line.split("QR code print: ", 1)[1].strip() for line in f if "QR code print: " in line]
base = os.environ["NUBIO_FLOW_BACKEND_URL"]
if len(prints) != 1:
    problems.append(f"the log shows {len(prints)} print addresses, the flow printed once")
elif not prints[0].startswith(base + "/qr?text=") or not prints[0].endswith("&size=150"):
    problems.append(f"the print address {prints[0]!r} is not the back end's QR page")
else:
    with urllib.request.urlopen(prints[0], timeout=10) as answer:
        png = answer.read()
        kind = answer.headers.get("Content-Type")
    if kind != "image/png":
        problems.append(f"the QR page answered {kind!r}")
    with tempfile.NamedTemporaryFile(suffix=".png") as tmp:
        tmp.write(png)
        tmp.flush()
        decoded = subprocess.run(["zbarimg", "--quiet", "--raw", "-Sbinary", tmp.name],
                                 capture_output=True).stdout.decode("utf-8").strip()
    if decoded != LINK:
        problems.append(f"the printed code reads {decoded!r}, not the saved link")

if problems:
    print("check_codici_qr: " + "; ".join(problems), file=sys.stderr)
    sys.exit(1)
print("check_codici_qr: the code was saved, printed as its link and deleted")
