#!/usr/bin/env python3
"""After the working-memory flow: one Ninja and one Plane record for the chosen student, each with the two detail
rows of its trials (the first right, the second wrong), the record's fields as the game sends them; Plane's
details carry its reaction time as their onset."""
import json
import os
import sqlite3
import sys

db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
records = db.execute("SELECT id, game, student_id, body FROM exercise_records ORDER BY id").fetchall()
problems = []
if [r[1] for r in records] != ["ninja", "plane"]:
    problems.append(f"records: the database holds {[r[1] for r in records]}, the flow played ninja and plane")
want_length = {"ninja": "2", "plane": "3"}
for rid, game, student, body in records:
    rec = json.loads(body)
    if list(rec) != ["userId", "quantita", "lunghezzaSequenza", "suggerimentiConcessi"]:
        problems.append(f"{game} record fields in the wrong order: {list(rec)}")
    if rec.get("quantita") != "2" or rec.get("lunghezzaSequenza") != want_length.get(game) or \
            rec.get("suggerimentiConcessi") != "False":
        problems.append(f"{game} record: {rec}")
    details = [json.loads(b) for (b,) in
               db.execute("SELECT body FROM exercise_details WHERE record_id = ? ORDER BY position", (rid,))]
    if [d.get("corretto") for d in details] != ["True", "False"]:
        problems.append(f"{game} details: {details}")
    for i, d in enumerate(details):
        if list(d) != ["numEsercizio", "suggerimentoUsato", "corretto", "onset", "tr"] or \
                d["numEsercizio"] != str(i + 1) or d["suggerimentoUsato"] != "False":
            problems.append(f"{game} detail {i + 1}: {d}")
        elif game == "plane" and d["onset"] != d["tr"]:
            problems.append(f"plane detail {i + 1}: onset {d['onset']} is not its reaction time {d['tr']}")
        elif game == "ninja" and int(d["tr"]) < int(d["onset"]):
            problems.append(f"ninja detail {i + 1}: reaction time {d['tr']} below the onset {d['onset']}")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
print("working-memory check: one record per game with its two detail rows")
