#!/usr/bin/env python3
"""After the writing flow: two "dorurir" records for the chosen student (the copy, then the dictation), each
with the record's fields in their order and three detail rows whose produced words and accuracy are what the
flow typed."""
import json
import os
import sqlite3
import sys

db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
records = db.execute("SELECT id, game, body FROM exercise_records ORDER BY id").fetchall()
problems = []
if [r[1] for r in records] != ["dorurir", "dorurir"]:
    problems.append(f"records: the database holds {[r[1] for r in records]}, the flow ran two writing runs")
want = [
    ("Copia", "Stampato minuscolo", [("lesione", "lesione", "True"), ("sbarra", "sbar", "False"),
                                     ("caos", "caos", "True")]),
    ("Dettato", "Stampato maiuscolo", [("lesione", "LESIONE", "True"), ("sbarra", "SBARRA", "True"),
                                       ("caos", "CAOT", "False")]),
]
for (rid, _, body), (compito, grafia, righe) in zip(records, want):
    rec = json.loads(body)
    order = ["userId", "quantita", "contenuto", "classeGrammaticale", "sillabaAccentata", "inizialeParola",
             "minSillabe", "maxSillabe", "grafia", "compito"]
    if list(rec) != order:
        problems.append(f"{compito} record fields: {list(rec)}")
    if rec.get("quantita") != "3" or rec.get("contenuto") != "Parole" or rec.get("compito") != compito or \
            rec.get("grafia") != grafia:
        problems.append(f"{compito} record: {rec}")
    details = [json.loads(b) for (b,) in
               db.execute("SELECT body FROM exercise_details WHERE record_id = ? ORDER BY position", (rid,))]
    got = [(d.get("parola"), d.get("parolaProdotta"), d.get("accuratezza")) for d in details]
    if got != righe:
        problems.append(f"{compito} details: {got}, the flow typed {righe}")
    for d in details:
        if list(d) != ["parola", "numSillabe", "onset", "tr", "parolaProdotta", "accuratezza"] or \
                int(d["tr"]) < int(d["onset"]) or int(d["onset"]) <= 0:
            problems.append(f"{compito} detail: {d}")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
print("writing check: one dorurir record per run with the three words as typed")
