"""Checks that several flow check scripts share."""


def saved_once_then_deleted(db, table, what):
    """Problems found when a flow saved one row of `table` and deleted it again: the table must be empty
    and its id sequence must stand at 1 (one id ever handed out)."""
    problems = []
    left = db.execute(f"SELECT COUNT(*) FROM {table}").fetchone()[0]
    if left != 0:
        problems.append(f"{left} {what}(s) left in the database after the delete; the screen lists none")
    seq = db.execute("SELECT seq FROM sqlite_sequence WHERE name = ?", (table,)).fetchone()
    if not seq or seq[0] != 1:
        problems.append(f"the flow saved one {what}; the id sequence stands at {seq}")
    return problems
