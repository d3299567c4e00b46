#!/usr/bin/env python3
"""A lottery portal on this machine to try the online submission with.

Numora fills the click-script template Script/Demoportal.qks with a slip and
starts Klickrun with it; Klickrun logs in here and enters the slip:

    GET  /            the login form "login" (fields user, password, button send)
    POST /login       checks the login; on success the slip form "tipp" with
                      the five number fields z1_r .. z5_r and the chance field
                      chance_r for each row r = 1..12 and the button abgeben
    POST /tipp        the confirmation page listing the received rows

Logins and received slips are appended to the log file (--log, default
demoportal.log beside this file) as JSON lines, one object a line, so no
text a user types (a line feed in a user name) can make up a line of its own:
    {"event": "login", "user": "<user>", "ok": true}    (false when refused)
    {"event": "row", "user": "<user>", "numbers": ["n1", ..., "n5"], "chance": "c"}
one "row" per filled row, its fields as typed. The password itself is never
written anywhere.

Any user name is accepted. The password is accepted when it equals the
content of the file named by --password-file (read once at start; the file
keeps it off the command line), or any password when no file is given.

It listens on 127.0.0.1 only, on --port (default 8642; 0 takes a free one).
The chosen port is printed as the first line on standard output.
"""

import argparse
import html
import hmac
import http.server
import json
import os
import secrets
import sys
import urllib.parse

ROWS = 12
MAX_BODY = 64 * 1024


def page(title, body):
    return (
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%s</title></head>\n"
        "<body><h1>%s</h1>\n%s\n</body></html>\n" % (title, title, body)
    ).encode("utf-8")


def login_page(message=""):
    note = "<p id=\"meldung\">%s</p>\n" % html.escape(message) if message else ""
    return page(
        "Demo-Lottoportal",
        note
        + "<form name=\"login\" action=\"/login\" method=\"post\" accept-charset=\"utf-8\">\n"
        "<label>Benutzer <input type=\"text\" name=\"user\"></label>\n"
        "<label>Passwort <input type=\"password\" name=\"password\"></label>\n"
        "<input type=\"submit\" name=\"send\" value=\"Anmelden\">\n</form>",
    )


def slip_page(token, user):
    rows = []
    for r in range(1, ROWS + 1):
        cells = "".join(
            "<td><input type=\"text\" size=\"2\" name=\"z%d_%d\"></td>" % (k, r)
            for k in range(1, 6)
        )
        rows.append(
            "<tr><th>Reihe %d</th>%s<td><input type=\"text\" size=\"2\" name=\"chance_%d\"></td></tr>"
            % (r, cells, r)
        )
    return page(
        "Ihr Tipp",
        "<p>Angemeldet: %s</p>\n" % html.escape(user)
        + "<form name=\"tipp\" action=\"/tipp\" method=\"post\">\n"
        "<input type=\"hidden\" name=\"token\" value=\"%s\">\n" % token
        + "<table><tr><th></th><th colspan=\"5\">Zahlen</th><th>n&deg; CHANCE</th></tr>\n"
        + "\n".join(rows)
        + "\n</table>\n<input type=\"submit\" name=\"abgeben\" value=\"Tipp abgeben\">\n</form>",
    )


def received_rows(fields):
    rows = []
    for r in range(1, ROWS + 1):
        numbers = [fields.get("z%d_%d" % (k, r), "").strip() for k in range(1, 6)]
        chance = fields.get("chance_%d" % r, "").strip()
        if any(numbers) or chance:
            rows.append((numbers, chance))
    return rows


def confirmation_page(rows):
    items = "\n".join(
        "<li class=\"reihe\">%s &ndash; n&deg; CHANCE %s</li>" % (html.escape(",".join(n)), html.escape(c))
        for n, c in rows
    )
    return page("Tipp erhalten", "<ol id=\"reihen\">\n%s\n</ol>" % items)


class Portal(http.server.BaseHTTPRequestHandler):
    server_version = "Demoportal/1"

    def log_message(self, format, *args):  # keep the terminal quiet
        pass

    def send_page(self, body, status=200):
        self.send_response(status)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)

    def form_fields(self):
        length = int(self.headers.get("Content-Length") or 0)
        if length < 0 or length > MAX_BODY:
            return None
        raw = self.rfile.read(length).decode("utf-8", "replace")
        return {k: v[0] for k, v in urllib.parse.parse_qs(raw, keep_blank_values=True).items()}

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        if path in ("/", "/index.html", "/login"):
            self.send_page(login_page())
        else:
            self.send_page(page("Nicht gefunden", ""), 404)

    def do_POST(self):
        path = urllib.parse.urlsplit(self.path).path
        fields = self.form_fields()
        if fields is None:
            self.send_page(page("Zu groß", ""), 413)
        elif path == "/login":
            self.login(fields)
        elif path == "/tipp":
            self.slip(fields)
        else:
            self.send_page(page("Nicht gefunden", ""), 404)

    def login(self, fields):
        user = fields.get("user", "")
        expected = self.server.password
        ok = expected is None or hmac.compare_digest(
            fields.get("password", "").encode("utf-8"), expected.encode("utf-8")
        )
        self.server.write_log({"event": "login", "user": user, "ok": ok})
        if not ok:
            self.send_page(login_page("Anmeldung fehlgeschlagen"))
            return
        token = secrets.token_hex(16)
        self.server.sessions[token] = user
        self.send_page(slip_page(token, user))

    def slip(self, fields):
        user = self.server.sessions.get(fields.get("token", ""))
        if user is None:
            self.send_page(login_page("Bitte melden Sie sich an"), 403)
            return
        rows = received_rows(fields)
        for numbers, chance in rows:
            self.server.write_log({"event": "row", "user": user, "numbers": numbers, "chance": chance})
        self.send_page(confirmation_page(rows))


class PortalServer(http.server.HTTPServer):
    def __init__(self, address, log, password):
        super().__init__(address, Portal)
        self.log = log
        self.password = password
        self.sessions = {}

    def write_log(self, record):
        # json escapes every control character: one record is always one line.
        with open(self.log, "a", encoding="utf-8") as stream:
            stream.write(json.dumps(record, ensure_ascii=False) + "\n")


def main():
    parser = argparse.ArgumentParser(description="Demo lottery portal on 127.0.0.1")
    parser.add_argument("--port", type=int, default=8642)
    parser.add_argument("--log", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                      "demoportal.log"))
    parser.add_argument("--password-file")
    options = parser.parse_args()
    password = None
    if options.password_file:
        with open(options.password_file, encoding="utf-8") as stream:
            password = stream.read()
    server = PortalServer(("127.0.0.1", options.port), options.log, password)
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
