#!/usr/bin/env python3
"""After the hangman flow: the back end holds exactly one "impiccato" record, for a student of the teacher,
with the run's settings, and three detail rows that match the keys the flow pressed: "cerca" guessed after
a wrong O, "fiume" lost after Z and Q, "guerra" guessed after a hint on U; reaction times in whole
milliseconds, the lost word's holding the 1.6 s of its closing steps."""
import json
import os
import sqlite3
import sys

db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
students = {str(r[0]) for r in db.execute("SELECT id FROM students")}
problems = []
rows = db.execute("SELECT id, game, student_id, body FROM exercise_records ORDER BY id").fetchall()
if [r[1] for r in rows] != ["impiccato"]:
    problems.append(f"records: the database holds {[r[1] for r in rows]}, the flow played one hangman run")
else:
    record_id, _, student_id, body = rows[0]
    record = json.loads(body)
    want = {"userId": str(student_id), "quantita": "3", "erroriConcessi": "2", "riempimento": "Nessuna",
            "suggerimentiConcessi": "3", "classeGrammaticale": "Tutte", "frequenza": "Alta", "minLettere": "4",
            "maxLettere": "8"}
    if list(record.items()) != list(want.items()) or str(student_id) not in students:
        problems.append(f"the record is {record}, not {want} for a student of the teacher")
    details = [json.loads(b) for (b,) in db.execute(
        "SELECT body FROM exercise_details WHERE record_id = ? ORDER BY position", (record_id,))]
    want_details = [
        {"parola": "cerca", "accuratezza": "True", "lettereErrate": ["o"],
         "tastiScelti": ["o", "c", "e", "r", "a"]},
        {"parola": "fiume", "accuratezza": "False", "lettereErrate": ["z", "q"], "tastiScelti": ["z", "q"]},
        {"parola": "guerra", "accuratezza": "True", "lettereSuggerite": ["u"],
         "tastiScelti": ["g", "e", "r", "a"]},
    ]
    if len(details) != 3:
        problems.append(f"{len(details)} detail rows, not 3")
    for i, (d, w) in enumerate(zip(details, want_details)):
        keys = list(w.keys()) + ["tempoReazione"]
        keys = [k for k in ["parola", "accuratezza", "lettereErrate", "lettereSuggerite", "riempimento",
                            "tastiScelti", "tempoReazione"] if k in keys]
        if list(d.keys()) != keys or any(d[k] != v for k, v in w.items()):
            problems.append(f"detail {i} is {d}, the flow played {w}")
        elif not d["tempoReazione"].isdigit():
            problems.append(f"detail {i}: reaction time {d['tempoReazione']!r} is not whole milliseconds")
    if len(details) == 3 and details[1].get("tempoReazione", "").isdigit() and int(details[1]["tempoReazione"]) < 1600:
        problems.append(f"the lost word's reaction time {details[1]['tempoReazione']} misses its closing steps")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
print("hangman check: one record with the three words as played")
