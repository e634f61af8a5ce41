"""What the game flows' database checks share: the records the back end holds after a flow that played two
trials of each of its games (the first right, the second wrong, no hints), each with its own record field and
its two detail rows in the games' member order."""
import json
import os
import sqlite3
import sys


def check(name, fields, detail_ok):
    """fields: game word -> (record field, value), in the order the flow played the games; detail_ok(game, d)
    says whether a detail row's times are as that game keeps them. Exits 1 naming every problem."""
    db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
    records = db.execute("SELECT id, game, student_id, body FROM exercise_records ORDER BY id").fetchall()
    games = list(fields)
    problems = []
    if [r[1] for r in records] != games:
        problems.append(f"records: the database holds {[r[1] for r in records]}, the flow played {games}")
    for rid, game, student, body in records:
        rec = json.loads(body)
        key, value = fields.get(game, ("", ""))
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
                    d["numEsercizio"] != str(i + 1) or d["suggerimentoUsato"] != "False" or not detail_ok(game, d):
                problems.append(f"{game} detail {i + 1}: {d}")
    if problems:
        print("\n".join(problems), file=sys.stderr)
        sys.exit(1)
    print(f"{name} check: one record per game with its two detail rows")
