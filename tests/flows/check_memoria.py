#!/usr/bin/env python3
"""After the working-memory flow: one Ninja and one Plane record for the chosen student, each with the two detail
rows of its trials (the first right, the second wrong), the record's fields as the game sends them; Plane's
details carry its reaction time as their onset, Ninja's reaction time is never below its onset."""
from giochi_db import check

check("working-memory", {"ninja": ("lunghezzaSequenza", "2"), "plane": ("lunghezzaSequenza", "3")},
      lambda game, d: d["onset"] == d["tr"] if game == "plane" else int(d["tr"]) >= int(d["onset"]))
