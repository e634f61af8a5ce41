#!/usr/bin/env python3
"""After the counting flow: the back end holds exactly one Balloons record ("baloons") and one Token record,
each with the two detail rows of the run the flow played: the counts drawn, the outcomes, and onsets and
reaction times whose means are the ones the app's summary showed."""
import json
import os
import sqlite3
import sys

db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
students = {str(r[0]) for r in db.execute("SELECT id FROM students")}
KEYS = ["numEsercizio", "suggerimentoUsato", "stimoliPartenza", "totStimoli", "corretto", "onset", "tr"]
# game word: (first "numEsercizio", [(start count, model count, right)], mean onset, mean reaction time)
WANT = {
    "baloons": (1, [("1", "3", "True"), ("2", "3", "False")], 1316, 3641),
    "token": (0, [("1", "4", "True"), ("2", "4", "False")], 766, 1641),
}

problems = []
games = [r[0] for r in db.execute("SELECT game FROM exercise_records ORDER BY id")]
if games != ["baloons", "token"]:
    problems.append(f"records: the database holds {games}, the flow played one Balloons and one Token run")
for game, (first, trials, onset_mean, tr_mean) in WANT.items():
    rows = db.execute("SELECT id, student_id, body FROM exercise_records WHERE game = ?", (game,)).fetchall()
    if len(rows) != 1:
        problems.append(f"{game}: {len(rows)} records, not one")
        continue
    record_id, student_id, body = rows[0]
    record = json.loads(body)
    want_record = {"userId": str(student_id), "quantita": "2", "suggerimentiConcessi": "False"}
    if list(record.items()) != list(want_record.items()) or str(student_id) not in students:
        problems.append(f"{game}: the record is {record}, not {want_record} for a student of the teacher")
    details = [json.loads(b) for (b,) in db.execute(
        "SELECT body FROM exercise_details WHERE record_id = ? ORDER BY position", (record_id,))]
    if len(details) != len(trials):
        problems.append(f"{game}: {len(details)} detail rows, not {len(trials)}")
        continue
    for i, (d, (start, model, right)) in enumerate(zip(details, trials)):
        want = {"numEsercizio": str(first + i), "suggerimentoUsato": "False", "stimoliPartenza": start,
                "totStimoli": model, "corretto": right}
        if list(d.keys()) != KEYS or any(d[k] != v for k, v in want.items()):
            problems.append(f"{game}: detail {i} is {d}, the run played {want}")
        elif not (0 < int(d["onset"]) <= int(d["tr"])):
            problems.append(f"{game}: detail {i} has onset {d['onset']} and reaction time {d['tr']}")
    if len(details) == len(trials) and all(list(d.keys()) == KEYS for d in details):
        onsets = [int(d["onset"]) for d in details]
        trs = [int(d["tr"]) for d in details]
        if sum(onsets) // len(onsets) != onset_mean or sum(trs) // len(trs) != tr_mean:
            problems.append(f"{game}: onsets {onsets} and reaction times {trs} do not give the summary's means "
                            f"{onset_mean} and {tr_mean}")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
print("counting check: one Balloons and one Token record, each with the two trials the flow played")
