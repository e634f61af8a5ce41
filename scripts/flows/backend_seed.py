#!/usr/bin/env python3
"""Logs in to the local back end as the flow's teacher and creates the students of a seed file.

The seed file is JSON: {"students": [{"firstName": ..., "lastName": ..., "gender": "true"|"false"|"",
"birthDate": "yyyy-mm-dd" or ""}, ...]}. Used by flow_with_backend.sh before a flow starts.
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
    auth = login["token"] + "user" + str(login["op"]["id"])
    for s in seed.get("students", []):
        call(base, "POST", "/rua/user", s, auth)
    call(base, "POST", "/rua/session/logout", {"token": auth})
    print(f"seed: {len(seed.get('students', []))} students for {email}")


if __name__ == "__main__":
    main()
