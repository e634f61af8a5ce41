"""All primary-school sheets, in table order."""

import quesiti_primaria_a
import quesiti_primaria_b


def schede():
    return quesiti_primaria_a.schede() + quesiti_primaria_b.schede()
