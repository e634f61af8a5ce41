#!/usr/bin/env python3
"""After the attention flow: one Snowman and one Sweets record for the chosen student, each with the two detail
rows of its trials (the first right, the second wrong), the record's fields as the game sends them; each
reaction time longer than its onset (it covers the drag too)."""
from giochi_db import check

check("attention", {"snowman": ("distrattori", "20"), "sweets": ("stimoli", "70")},
      lambda game, d: int(d["tr"]) > int(d["onset"]))
