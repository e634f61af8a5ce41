#!/usr/bin/env python3
"""After a reading flow (comprehension, the passage quizzes): reading exercises post and store nothing, so the
back end holds no exercise record and no detail row."""
import os
import sqlite3
import sys

db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
records = db.execute("SELECT COUNT(*) FROM exercise_records").fetchone()[0]
details = db.execute("SELECT COUNT(*) FROM exercise_details").fetchone()[0]
if records or details:
    print(f"reading posted {records} records and {details} detail rows; it posts nothing", file=sys.stderr)
    sys.exit(1)
print("reading check: no exercise record, no detail row")
