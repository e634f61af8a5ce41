#!/usr/bin/env python3
"""After the registry flow: the back end's database holds exactly what the screen showed."""
import os
import sqlite3
import sys

db = sqlite3.connect(os.environ["NUBIO_FLOW_DB"])
students = db.execute(
    "SELECT id, first_name, last_name, female, birth_date FROM students ORDER BY id").fetchall()
classes = db.execute("SELECT id, scuola, anno, ordinamento, sezione FROM classes ORDER BY id").fetchall()
members = db.execute("SELECT class_id, student_id FROM class_users ORDER BY class_id, position").fetchall()

want_students = [(1, "Chiara", "Fontana", 1, "2016-03-12"), (2, "Tommaso", "Gallo", 0, "2015-09-05")]
want_classes = [(1, "Scuola Primaria Collodi", "III", "Primaria", "B")]
want_members = [(1, 1), (1, 2)]

problems = []
for what, got, want in (("students", students, want_students), ("classes", classes, want_classes),
                        ("class members", members, want_members)):
    got = [tuple(str(v)[:10] if isinstance(v, str) and k == 4 and what == "students" else v
                 for k, v in enumerate(row)) for row in got]
    if got != want:
        problems.append(f"{what}: the database holds {got}, the screen showed {want}")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
print("registry check: the database holds exactly the two students and the class of the screen")
