#!/usr/bin/env python3
"""After the saved-lists flow: the back end's database holds exactly the five lists the screen showed, the
tachistoscope's run of the writing exercise's pair list, then the writing exercise's own run of it: a record
without list fields and a detail row per item, in the list's order, each ended with nothing written."""
import json
import os
import sqlite3
import sys

db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
rows = db.execute("SELECT id, student_id, body FROM saved_lists ORDER BY id").fetchall()

want = [(2, "Coppie del tachistoscopio", "Coppie minime"),
        (3, "Sillabe del tachistoscopio", "Sillabe"),
        (4, "Parole da scrivere", "Parole"),
        (5, "Coppie da scrivere", "Coppie minime"),
        (6, "Sillabe da scrivere", "Sillabe")]
got = []
problems = []
for list_id, student_id, body in rows:
    lista = json.loads(body)
    got.append((list_id, lista.get("nome"), lista.get("contenuto")))
    if lista.get("paziente_id") != str(student_id):
        problems.append(f"list {list_id}: paziente_id {lista.get('paziente_id')!r} is not student {student_id}")
    if not lista.get("elenco"):
        problems.append(f"list {list_id}: no items")
if got != want:
    problems.append(f"the database holds {got}, the screen showed {want}")

coppie = next((json.loads(b) for (i, _, b) in rows if i == 5), {})
elenco = coppie.get("elenco", "").split(" ")
records = db.execute("SELECT id, game, body FROM exercise_records ORDER BY id").fetchall()
if [r[1] for r in records] != ["tachi", "dorurir"]:
    problems.append(f"records: {[r[1] for r in records]}, the flow ran the tachistoscope, then the writing exercise")
else:
    rid, _, body = records[1]
    rec = json.loads(body)
    if list(rec) != ["userId", "quantita", "grafia", "compito"] or rec["quantita"] != str(len(elenco)):
        problems.append(f"the saved list's record: {rec}")
    details = [json.loads(b) for (b,) in
               db.execute("SELECT body FROM exercise_details WHERE record_id = ? ORDER BY position", (rid,))]
    if [d.get("parola") for d in details] != elenco:
        problems.append(f"the run's items {[d.get('parola') for d in details]} are not the list's {elenco}")
    if any(d.get("parolaProdotta") != "" or d.get("accuratezza") != "False" or d.get("onset") != d.get("tr")
           for d in details):
        problems.append(f"details of the saved pairs: {details}")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
print("saved-lists check: the database holds exactly the five lists of the screen and the run of the saved pairs")
