#!/usr/bin/env python3
"""A draw-results server on this machine for Numora's internet update.

Serves the lottery operator's published history files (by default
../shared/data/fdj/*.csv beside the project) in the form the update asks for:

    GET /zahlen/numora.asp?Programm=Numora&Datum=yyyymmdd

answers one line "n1,n2,n3,n4,n5,chance,ddddddd" per draw of that day (the
numbers in drawing order, the Joker+ number where the file has one, else seven
zeros), or an empty body when there was no draw. Any other path is a 404.

It listens on 127.0.0.1 only; the port is Numora's default (8080) unless
--port says otherwise, and --port 0 takes a free one. The chosen port is
printed as the first line on standard output.
"""

import argparse
import csv
import glob
import http.server
import os
import sys
import urllib.parse

DRAW_PATH = "/zahlen/numora.asp"


def read_history(folder):
    draws = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.csv"))):
        with open(path, encoding="latin-1", newline="") as stream:
            for row in csv.DictReader(stream, delimiter=";"):
                day, month, year = row["date_de_tirage"].split("/")
                numbers = [row["boule_%d" % i].strip() for i in range(1, 6)]
                digits = (row.get("numero_jokerplus") or "").replace(" ", "")
                if len(digits) != 7 or not digits.isdigit():
                    digits = "0000000"
                line = ",".join(numbers + [row["numero_chance"].strip(), digits])
                draws.setdefault(year + month + day, []).append(line)
    return draws


def handler_for(draws):
    class DrawHandler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            url = urllib.parse.urlsplit(self.path)
            query = urllib.parse.parse_qs(url.query)
            if url.path != DRAW_PATH or query.get("Programm") != ["Numora"]:
                self.send_error(404)
                return
            datum = query.get("Datum", [""])[0]
            body = "".join(line + "\r\n" for line in draws.get(datum, []))
            payload = body.encode("ascii")
            self.send_response(200)
            self.send_header("Content-Type", "text/plain; charset=us-ascii")
            self.send_header("Content-Length", str(len(payload)))
            self.end_headers()
            self.wfile.write(payload)

        def log_message(self, *args):
            pass

    return DrawHandler


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--history", default=os.path.join(here, "..", "..", "shared", "data", "fdj"))
    args = parser.parse_args()
    server = http.server.HTTPServer(("127.0.0.1", args.port), handler_for(read_history(args.history)))
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
