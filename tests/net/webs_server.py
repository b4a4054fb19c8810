"""A stand-in for the club web service on 127.0.0.1, for the tests. Every POST to
/cgi-bin/bwx/api.cgi is stored in the folder given (request-N.json: the query and the
form fields in order). The club code chooses the reply: "refuse" fails, "crlf" puts a
carriage return after the success message; a download ("type" = "download") returns
the member list of the file given, line breaks as "~". Prints its port."""
import json
import os
import sys
import urllib.parse

from loopback_server import QuietHandler, serve

folder, members_file = sys.argv[1], sys.argv[2]
count = 0


class Service(QuietHandler):
    protocol_version = "HTTP/1.1"

    def do_POST(self):
        global count
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length).decode("latin-1")
        fields = urllib.parse.parse_qsl(body, keep_blank_values=True, encoding="latin-1")
        count += 1
        with open(os.path.join(folder, "request-%d.json" % count), "w") as out:
            json.dump({"path": self.path, "fields": fields}, out)
        form = dict(fields)
        club = form.get("club", "")
        if not self.path.startswith("/cgi-bin/bwx/api.cgi?club="):
            reply = "message = Unknown script\n"
        elif club == "refuse":
            reply = "message = Invalid password for club\n"
        elif form.get("type") == "download":
            with open(members_file, encoding="latin-1") as data:
                members = data.read().replace("\r\n", "~").replace("\n", "~")
            reply = "status = 1\ndata = " + members + "message = Download Successful\n"
        elif form.get("type") == "upload":
            reply = "message = Player database received\n"
        elif club == "crlf":
            reply = "message = Upload Successful\r\n"
        else:
            reply = "status = 1\nmessage = Upload Successful\n"
        data = reply.encode("latin-1")
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


serve(Service)
