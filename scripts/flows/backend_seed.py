#!/usr/bin/env python3
"""Logs in to the local back end as the flow's teacher and creates the students and classes of a seed file.

The seed file is JSON: {"students": [{"firstName": ..., "lastName": ..., "gender": "true"|"false"|"",
"birthDate": "yyyy-mm-dd" or ""}, ...], "classes": [{"scuola": ..., "anno": ..., "ordinamento": ...,
"sezione": ..., "students": "all" or [indices into "students", from 0]}, ...]} ("classes" is optional).
Used by flow_with_backend.sh before a flow starts.
"""
import json
import sys
import urllib.request


def call(base, method, path, body=None, auth=None):
    data = None if body is None else json.dumps(body).encode("utf-8")
    req = urllib.request.Request(base + path, data=data, method=method)
    req.add_header("Content-Type", "application/json")
    if auth:
        req.add_header("Authorization", auth)
    with urllib.request.urlopen(req, timeout=10) as answer:
        return json.loads(answer.read().decode("utf-8") or "{}")


def main():
    base, email, password, seed_file = sys.argv[1:5]
    with open(seed_file, encoding="utf-8") as f:
        seed = json.load(f)
    login = call(base, "POST", "/rua/session/loginNubio", {"mail": email, "password": password})
    teacher = str(login["op"]["id"])
    auth = login["token"] + "user" + teacher
    ids = []
    for s in seed.get("students", []):
        ids.append(call(base, "POST", "/rua/user", s, auth)["user"]["id"])
    for c in seed.get("classes", []):
        members = ids if c["students"] == "all" else [ids[i] for i in c["students"]]
        body = {"operator_id": teacher, "scuola": c["scuola"], "anno": c["anno"],
                "ordinamento": c["ordinamento"], "sezione": c["sezione"], "users": members}
        call(base, "POST", "/rua/classe/autism", body, auth)
    call(base, "POST", "/rua/session/logout", {"token": auth})
    print(f"seed: {len(ids)} students and {len(seed.get('classes', []))} classes for {email}")


if __name__ == "__main__":
    main()
