#!/usr/bin/env python3
"""After the tachistoscope flow: four "tachi" records for the student, one detail row per item of the saved
list, the items as shown (in the list's order, or shuffled but the same items), the presses where the flow made
them, the syllable counts of the words as the word table has them (a saved list's too, as the writing
exercise sends them)."""
import json
import os
import sqlite3
import sys
from pathlib import Path

db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
tabella = Path(__file__).resolve().parents[2] / "assets" / "tables" / "Tabella.txt"
sillabe = {}
with tabella.open(encoding="utf-8") as f:
    header = f.readline().rstrip("\n").split("|")
    ip, isy = header.index("parola"), header.index("numero_sillabe")
    for line in f:
        cols = line.rstrip("\n").split("|")
        if len(cols) > isy:
            sillabe.setdefault(cols[ip], cols[isy])

problems = []
lists = db.execute("SELECT student_id, body FROM saved_lists ORDER BY id").fetchall()
if len(lists) != 1:
    problems.append(f"saved lists: {len(lists)}, the flow saved one")
student, body = lists[0]
items = json.loads(body)["elenco"].split(" ")
if len(items) != 5:
    problems.append(f"the saved list holds {items}, the flow saved five words")

common_head = ["userId", "quantita", "contenuto"]
common_tail = ["tempo", "intertempo", "presentazione", "metronomoAbilitato", "grafia", "prestimoloAbilitato",
               "verifica"]
built_fields = ["frequenza", "classeGrammaticale", "sillabaAccentata", "minSillabe", "maxSillabe"]
saved_fields = ["frequenza", "classeGrammaticale", "sillabaAccentata", "inizialeParola", "minSillabe",
                "maxSillabe"]
# Per run: presentation, verification, fields, whether the order is the list's, the accuracy expected.
runs = [
    ("Tradizionale", "True", built_fields, True, ["True", "False", "True", "True", "True"]),
    ("Manuale", "False", built_fields, True, None),
    ("Tradizionale", "True", saved_fields, False, ["False", "True", "True", "True", "True"]),
    ("Manuale", "False", saved_fields, False, None),  # the shuffle chosen for run 3 stays on
]
records = db.execute("SELECT id, game, student_id, body FROM exercise_records ORDER BY id").fetchall()
if [r[1] for r in records] != ["tachi"] * 4:
    problems.append(f"records: the database holds {[r[1] for r in records]}, the flow made four tachi runs")
for n, ((rid, game, sid, body), (modo, verifica, fields, ordered, accuracy)) in enumerate(zip(records, runs), 1):
    rec = json.loads(body)
    if list(rec) != common_head + fields + common_tail:
        problems.append(f"run {n}: record fields {list(rec)}")
    want = {"userId": str(student), "quantita": "5", "contenuto": "Parole", "presentazione": modo,
            "verifica": verifica, "tempo": "1000", "intertempo": "500", "metronomoAbilitato": "False"}
    for k, v in want.items():
        if rec.get(k) != v:
            problems.append(f"run {n}: {k} is {rec.get(k)!r}, not {v!r}")
    if fields is saved_fields and rec.get("inizialeParola") != "":
        problems.append(f"run {n}: a saved list's record carries inizialeParola {rec.get('inizialeParola')!r}")
    details = [json.loads(b) for (b,) in
               db.execute("SELECT body FROM exercise_details WHERE record_id = ? ORDER BY position", (rid,))]
    words = [d.get("parola") for d in details]
    if (words != items) if ordered else (sorted(words) != sorted(items)):
        problems.append(f"run {n}: details {words}, the list {items}")
    if ordered is False and words == items:
        print(f"note: run {n} was shuffled into the list's own order")
    for i, d in enumerate(details):
        keys = (["numSillabe"] if d.get("parola") in sillabe else []) + (["accuratezza"] if accuracy else []) + ["parola"]
        if list(d) != keys:
            problems.append(f"run {n}, item {i + 1}: detail fields {list(d)}, not {keys}")
        if "numSillabe" in d and d["numSillabe"] != sillabe.get(d["parola"]):
            problems.append(f"run {n}: {d['parola']} has {d['numSillabe']} syllables, the table says "
                            f"{sillabe.get(d['parola'])}")
    if accuracy and [d.get("accuratezza") for d in details] != accuracy:
        problems.append(f"run {n}: accuracy {[d.get('accuratezza') for d in details]}, the presses gave {accuracy}")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
print("tachistoscope check: four records, five detail rows each, matching what the runs showed")
