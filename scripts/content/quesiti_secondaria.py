"""All secondary-school sheets, in table order."""

import quesiti_secondaria_a
import quesiti_secondaria_b


def schede():
    return quesiti_secondaria_a.schede() + quesiti_secondaria_b.schede()
