#!/usr/bin/env python3
"""After the sentence corrector's flow: the saved list of sentences with its filters, and one "sentence" record per
run (find task, correct task, a run on the saved list) with the detail rows of what the flow tapped and typed."""
import json
import os
import sqlite3
import sys

db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
problems = []

lists = [json.loads(b) for (b,) in db.execute("SELECT body FROM saved_lists ORDER BY id")]
if len(lists) != 1:
    problems.append(f"saved lists: {len(lists)}, the flow saved one")
else:
    lista = lists[0]
    want = {"nome": "Frasi con omissioni", "contenuto": "Frasi", "tipo_contenuto": "Errori fonologici",
            "tipo_errore": "Omissione", "num_errori": "1"}
    for key, value in want.items():
        if lista.get(key) != value:
            problems.append(f"saved list {key}: {lista.get(key)!r}, want {value!r}")
    sentences = lista.get("elenco", "").split(" ")
    if len(sentences) != 3 or any("\u00a0" not in s for s in sentences):
        problems.append(f"saved list elenco: {lista.get('elenco')!r} is not three sentences with their own spaces")

records = db.execute("SELECT id, game, body FROM exercise_records ORDER BY id").fetchall()
if [r[1] for r in records] != ["sentence"] * 3:
    problems.append(f"records: {[r[1] for r in records]}, the flow ran three sentence runs")

crea = ["userId", "contenuto", "tipoErrore", "compito", "quantita", "numErrori", "grafia"]
carica = ["userId", "compito", "quantita", "numErrori", "grafia"]
want_records = [
    (crea, {"contenuto": "Errori fonologici", "tipoErrore": "Omissione", "compito": "Trova le parole"}),
    (crea, {"contenuto": "Errori fonologici", "tipoErrore": "Omissione", "compito": "Correggi le parole"}),
    (carica, {"compito": "Correggi le parole"}),
]
# Per run, per sentence: target word, found, produced word, right, wrong taps. In the find task the first
# sentence's word was found and then restored before the confirm: not found, as its white star said.
want_details = [
    [("disegnato", "False", "", "False", "0"), ("beve", "True", "beve", "True", "0"),
     ("tante", "False", "", "False", "1")],
    [("andata", "True", "andata", "True", "0"), ("bagnato", "True", "", "False", "0"),
     ("giocare", "True", "giocare", "True", "0")],
    [("cerchio", "False", "", "False", "0"), ("giornale", "False", "", "False", "0"),
     ("macchine", "False", "", "False", "0")],
]
fields = ["parolaTarget", "individuazioneParola", "parolaProdotta", "accuratezza", "numTocchiErrati", "onset", "tr"]
for (rid, _, body), (keys, values), details_want in zip(records, want_records, want_details):
    rec = json.loads(body)
    if list(rec) != keys:
        problems.append(f"record {rid}: fields {list(rec)}, want {keys}")
    if rec.get("quantita") != "3" or rec.get("numErrori") != "1" or rec.get("grafia") != "Stampato minuscolo":
        problems.append(f"record {rid}: {rec}")
    for key, value in values.items():
        if rec.get(key) != value:
            problems.append(f"record {rid} {key}: {rec.get(key)!r}, want {value!r}")
    details = [json.loads(b) for (b,) in
               db.execute("SELECT body FROM exercise_details WHERE record_id = ? ORDER BY position", (rid,))]
    got = [(d.get("parolaTarget"), d.get("individuazioneParola"), d.get("parolaProdotta"), d.get("accuratezza"),
            d.get("numTocchiErrati")) for d in details]
    if got != details_want:
        problems.append(f"record {rid} details: {got}, want {details_want}")
    for d in details:
        if list(d) != fields or int(d["tr"]) < int(d["onset"]):
            problems.append(f"record {rid} detail: {d}")

if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
print("sentence corrector check: the saved list and three runs with the details of what was tapped and typed")
