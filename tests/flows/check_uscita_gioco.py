#!/usr/bin/env python3
"""After the flow that leaves a Ninja run by the adult's hidden button: the back end holds no exercise record and
no detail row (leaving that way posts nothing)."""
import os
import sqlite3
import sys

db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
records = db.execute("SELECT game FROM exercise_records").fetchall()
details = db.execute("SELECT COUNT(*) FROM exercise_details").fetchone()[0]
if records or details:
    print(f"a run left by the hidden button posted: records {records}, {details} detail rows", file=sys.stderr)
    sys.exit(1)
print("hidden-button check: nothing posted")
