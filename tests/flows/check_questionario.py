#!/usr/bin/env python3
"""After the questionnaire flow: one record for the student, updated by the second questionnaire (statement
5 on its second option), with the shares the screen showed and the area totals."""
import json
import os
import sqlite3
import sys

db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
rows = db.execute("SELECT id, student_id, body FROM questionnaires").fetchall()
problems = []
if len(rows) != 1:
    problems.append(f"{len(rows)} questionnaire records; the flow made one and then updated it")
else:
    _, student, body = rows[0]
    rec = json.loads(body)
    want = {"stile_visivo_verbale": "2857", "stile_visivo_non_verbale": "2381", "stile_uditivo": "2381",
            "stile_cinestetico": "2381", "stile_analitico": "5000", "stile_globale": "5000",
            "stile_individuale": "5000", "stile_di_gruppo": "5000", "area_a": "21", "area_b": "10", "area_c": "10"}
    if rec != want:
        problems.append(f"the record holds {rec}, the screen showed {want}")
    name = db.execute("SELECT first_name, last_name FROM students WHERE id = ?", (student,)).fetchone()
    if name != ("Luca", "Esposito"):
        problems.append(f"the record belongs to {name}, the flow picked Luca Esposito")
seq = db.execute("SELECT seq FROM sqlite_sequence WHERE name = 'questionnaires'").fetchone()
if not seq or seq[0] != 1:
    problems.append(f"the id sequence stands at {seq}: the second questionnaire must update, not create")
if problems:
    print("check_questionario: " + "; ".join(problems), file=sys.stderr)
    sys.exit(1)
print("check_questionario: one record, updated with the second questionnaire's shares")
