#!/usr/bin/env python3
"""After the autonomy and planning flow: one Riordina ("autonomie") and one Cars record for the chosen student,
each with the two detail rows of its trials (the first right, the second wrong), the record's fields as the
game sends them; Riordina's reaction time is never below its onset, and Cars at one fork has one time for both
(the first press is the last)."""
from giochi_db import check

check("autonomy", {"autonomie": ("stimoli", "8"), "cars": ("lunghezzaSequenza", "1")},
      lambda game, d: d["onset"] == d["tr"] if game == "cars" else int(d["tr"]) >= int(d["onset"]))
