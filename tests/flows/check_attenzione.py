#!/usr/bin/env python3
"""After the attention flow: one Snowman and one Sweets record for the chosen student, each with the two detail
rows of its trials (the first right, the second wrong), the record's fields as the game sends them."""
import json
import os
import sqlite3
import sys

db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
records = db.execute("SELECT id, game, student_id, body FROM exercise_records ORDER BY id").fetchall()
problems = []
if [r[1] for r in records] != ["snowman", "sweets"]:
    problems.append(f"records: the database holds {[r[1] for r in records]}, the flow played snowman and sweets")
want_fields = {"snowman": ("distrattori", "20"), "sweets": ("stimoli", "70")}
for rid, game, student, body in records:
    rec = json.loads(body)
    key, value = want_fields.get(game, ("", ""))
    if rec.get("quantita") != "2" or rec.get(key) != value or rec.get("suggerimentiConcessi") != "False":
        problems.append(f"{game} record: {rec}")
    if list(rec) != ["userId", "quantita", key, "suggerimentiConcessi"]:
        problems.append(f"{game} record fields in the wrong order: {list(rec)}")
    details = [json.loads(b) for (b,) in
               db.execute("SELECT body FROM exercise_details WHERE record_id = ? ORDER BY position", (rid,))]
    if [d.get("corretto") for d in details] != ["True", "False"]:
        problems.append(f"{game} details: {details}")
    for i, d in enumerate(details):
        if list(d) != ["numEsercizio", "suggerimentoUsato", "corretto", "onset", "tr"] or \
                d["numEsercizio"] != str(i + 1) or int(d["tr"]) <= int(d["onset"]):
            problems.append(f"{game} detail {i + 1}: {d}")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
print("attention check: one record per game with its two detail rows")
