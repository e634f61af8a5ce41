#!/usr/bin/env python3
"""After the preverbal flow: one Cards and one Battery record for the chosen student, each with the three detail
rows of its trials (right, wrong, timed out), the record's fields as the game sends them and the seeded run's
target counts; a timed-out trial records exactly the window."""
import json
import os
import sqlite3
import sys

db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
records = db.execute("SELECT id, game, student_id, body FROM exercise_records ORDER BY id").fetchall()
problems = []
if [r[1] for r in records] != ["cards", "battery"]:
    problems.append(f"records: the database holds {[r[1] for r in records]}, the flow played cards and battery")
want = {
    "cards": ({"quantita": "3", "numCarte": "3", "tempo": "2000", "suggerimentiConcessi": "False"},
              ["userId", "quantita", "numCarte", "tempo", "suggerimentiConcessi"], ["4", "5", "5"]),
    "battery": ({"quantita": "3", "differenza": "2", "tempo": "2000", "dimensioneStimoliUguale": "False",
                 "suggerimentiConcessi": "False"},
                ["userId", "quantita", "differenza", "tempo", "dimensioneStimoliUguale", "suggerimentiConcessi"],
                ["9", "7", "9"]),
}
students = {r[2] for r in records}
if len(students) != 1 or not all(students):
    problems.append(f"records of students {students}, the flow chose one")
for rid, game, student, body in records:
    if game not in want:
        continue
    fields, order, targets = want[game]
    rec = json.loads(body)
    if list(rec) != order:
        problems.append(f"{game} record fields in the wrong order: {list(rec)}")
    if any(rec.get(k) != v for k, v in fields.items()) or rec.get("userId") != str(student):
        problems.append(f"{game} record: {rec}")
    details = [json.loads(b) for (b,) in
               db.execute("SELECT body FROM exercise_details WHERE record_id = ? ORDER BY position", (rid,))]
    if [d.get("corretto") for d in details] != ["True", "False", "False"]:
        problems.append(f"{game} details: {details}")
        continue
    for i, d in enumerate(details):
        if list(d) != ["numEsercizio", "suggerimentoUsato", "numStimoliTarget", "corretto", "tr"] or \
                d["numEsercizio"] != str(i + 1) or d["suggerimentoUsato"] != "False" or \
                d["numStimoliTarget"] != targets[i]:
            problems.append(f"{game} detail {i + 1}: {d}")
    tr = [int(d["tr"]) for d in details]
    if not (0 < tr[0] < 2000 and 0 < tr[1] < 2000 and tr[2] == 2000):
        problems.append(f"{game} times: {tr} (the third trial timed out at 2000 ms)")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
print("preverbal check: one record per game with its three detail rows")
