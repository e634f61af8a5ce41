#!/usr/bin/env python3
"""After the saved-lists flow: the back end's database holds exactly the five lists the screen showed."""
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
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
print("saved-lists check: the database holds exactly the five lists of the screen")
